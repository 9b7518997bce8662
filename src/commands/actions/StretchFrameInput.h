// Asking for the frame of a stretch action: a rectangle by two corners, or a crossing polygon.
#pragma once

#include <optional>

#include "base/Types.h"
#include "kit/ge/Geometry.h"

// In display coordinates; nothing when the user cancels. A polygon may have any number of corners, even none.
std::optional<OdArray<OdGePoint2d>> getStretchFrame();
