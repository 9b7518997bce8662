// A picture of a drawing's model space.
#pragma once

#include <string>

#include "kit/gi/OdGiDrawable.h"

// Zoomed to the extents, with the transient drawables on top. The active viewport shows the picture's view
// while it is drawn, so that what follows the zoom comes out in proportion; no change or undo record is left.
std::string toSvg(OdDbDatabase& database, const OdArray<const OdGiDrawable*>& transients = {});
