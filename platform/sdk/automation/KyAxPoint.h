// Points as automation carries them: flat arrays of numbers.
//
// Reading honours the array's own bounds and type, and gives nothing for any other shape or for a number that
// is not finite. Writing replaces what the variant held.
#pragma once

#include "kit/ge/Geometry.h"
#include "ole/Variant.h"

// A single point is read from two numbers or from three.
struct KyAxPoint3d {
  static std::optional<OdGePoint3d> fromVariant(const VARIANT& value);
  static void setVariant(VARIANT& value, const OdGePoint3d& point);
};

struct KyAxPoint2d {
  static std::optional<OdGePoint2d> fromVariant(const VARIANT& value);
  static void setVariant(VARIANT& value, const OdGePoint2d& point);
};

// Three numbers to a point.
struct KyAxPoint3dArray {
  static std::optional<OdArray<OdGePoint3d>> fromVariant(const VARIANT& value);
};

// Two numbers to a point.
struct KyAxPoint2dArray {
  static void setVariant(VARIANT& value, const OdArray<OdGePoint2d>& points);
};

// Four rows of four numbers, in two dimensions or in one. The last row is 0, 0, 0, 1.
struct KyAxMatrix3d {
  static std::optional<OdGeMatrix3d> fromVariant(const VARIANT& value);
};
