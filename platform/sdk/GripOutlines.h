// The outlines of the glyphs of dynamic-block grips. Each is closed: its last point repeats the first.
// `size` is about half the glyph's width. A direction may have any length; without one the glyph points along
// X.
#pragma once

#include "base/Types.h"
#include "kit/ge/Geometry.h"

// A square with a pointed front; 6 points.
OdArray<OdGePoint3d> tzdbBlockAlignmentGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                              const OdGeVector3d& direction, double size);
// An arrow across the direction, which is that of the reflection line; 8 points.
OdArray<OdGePoint3d> tzdbBlockFlipGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                         const OdGeVector3d& direction, double size);
// A triangle; 4 points.
OdArray<OdGePoint3d> tzdbBlockLinearGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                           const OdGeVector3d& direction, double size);
// A square; 5 points.
OdArray<OdGePoint3d> tzdbBlockXYGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                       const OdGeVector3d& direction, double size);
