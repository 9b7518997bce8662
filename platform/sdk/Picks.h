// Which objects of the working drawing's current space a pick or a window means. Private to the SDK.
#pragma once

#include "sdk/Selection.h"

// What a point in the current UCS or a name stands for. A miss is reported to the user and gives null.
OdDbObjectId pickObject(const OdString& answer);

// Visible or not, but none on a frozen layer.
SelectionSet allObjects();

enum class WindowKind { kEnclosing, kCrossing };
SelectionSet objectsInWindow(const OdGePoint3d& corner, const OdGePoint3d& opposite, WindowKind kind);

bool isOnLockedLayer(OdDbObjectId id);
