// The tests with which commands begin. They look at the working drawing.
#pragma once

#include "base/Types.h"

bool isInBlockEditor();
// The same, but outside the editor it tells the user that the command is not allowed there.
bool checkInBlockEditor(std::wstring_view commandName);

// Whether BLOCKEDITLOCK forbids the editor; if so, the user is told.
bool isBlockEditorLocked();
// Whether a reference is being edited in place.
bool isRefEditActive();
bool isXrefBlock(std::wstring_view blockName);
