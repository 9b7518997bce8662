#include "kit/ge/OdGeLineSeg2d.h"

#include <algorithm>

bool OdGeLineSeg2d::isOn(const OdGePoint2d& point, double tolerance) const {
  const OdGeVector3d along = to3d(end_) - to3d(start_);
  const OdGeVector3d toPoint = to3d(point) - to3d(start_);
  const double share = along.isZeroLength() ? 0 : toPoint.dotProduct(along) / along.dotProduct(along);
  return (toPoint - along * std::clamp(share, 0.0, 1.0)).length() <= tolerance;
}
