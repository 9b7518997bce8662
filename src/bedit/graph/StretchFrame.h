// Which points a stretch frame holds.
#pragma once

#include "kit/db/OdDbEntity.h"

// Two corners span a rectangle, and more are a polygon themselves. Fewer give none.
OdArray<OdGePoint2d> stretchFramePolygon(const OdArray<OdGePoint2d>& frame);

// A point on an edge counts as inside, and so does one that the polygon winds round more than once.
bool pointInPolygon(const OdArray<OdGePoint2d>& polygon, const OdGePoint2d& point);
