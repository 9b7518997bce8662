// Bounded curves of the XY plane.
#pragma once

#include "kit/ge/Geometry.h"

class OdGeEntity2d {
 public:
  virtual ~OdGeEntity2d() = default;

  // Whether the point lies on it, no further off than the tolerance.
  virtual bool isOn(const OdGePoint2d& point, double tolerance = OdGeContext::gTol) const = 0;
};

// A line segment; with its two ends equal, a single point.
class OdGeLineSeg2d : public OdGeEntity2d {
 public:
  OdGeLineSeg2d(const OdGePoint2d& start, const OdGePoint2d& end) : start_(start), end_(end) {}

  bool isOn(const OdGePoint2d& point, double tolerance = OdGeContext::gTol) const override;

 private:
  OdGePoint2d start_;
  OdGePoint2d end_;
};
