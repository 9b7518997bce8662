// Which objects of the working drawing's current space a pick or a window means. Private to the SDK.
#pragma once

#include <optional>

#include "sdk/Selection.h"

// Answers the picks of one prompt. It looks at the drawing once for all of them, so it must not outlive a
// change.
class Picker {
 public:
  // What a point in the current UCS or a name stands for. A miss is reported to the user and gives null.
  OdDbObjectId pick(const OdString& answer);

 private:
  struct Candidate {
    OdDbObjectId id;
    OdGeExtents3d bounds;
  };

  const OdArray<Candidate>& candidates();
  double drawingSize();
  OdDbObjectId nearestObject(const OdGePoint3d& point);

  std::optional<OdArray<Candidate>> candidates_;  // back to front
  std::optional<double> drawingSize_;
};

// Visible or not, but none on a frozen layer.
SelectionSet allObjects();

enum class WindowKind { kEnclosing, kCrossing };
SelectionSet objectsInWindow(const OdGePoint3d& corner, const OdGePoint3d& opposite, WindowKind kind);

bool isOnLockedLayer(OdDbObjectId id);
