#include "kit/ge/OdGeLineSeg2d.h"

#include <algorithm>
#include <limits>

namespace {

// Whether the vector is no longer than the limit, as its length would tell. The square decides unless the two
// lie within rounding of each other, so the root is taken only there.
bool isWithin(const OdGeVector3d& vector, double limit) {
  constexpr double kRounding = 1e-12;
  const double squared = vector.dotProduct(vector), bound = limit * limit;
  if (limit > 0 && bound >= std::numeric_limits<double>::min()) {
    if (squared < bound * (1 - kRounding)) return true;
    if (squared > bound * (1 + kRounding)) return false;
  }
  return vector.length() <= limit;
}

// Whether the coordinate lies further from the span than the tolerance, by more than the rounding of the
// distance to the segment, which grows with the coordinates.
bool liesBeyond(double coordinate, double start, double end, double tolerance) {
  constexpr double kRounding = 1e-12;
  const double margin = tolerance + kRounding * (std::abs(coordinate) + std::abs(start) + std::abs(end));
  return coordinate < std::min(start, end) - margin || coordinate > std::max(start, end) + margin;
}

}  // namespace

bool OdGeLineSeg2d::isOn(const OdGePoint2d& point, double tolerance) const {
  if (liesBeyond(point.x, start_.x, end_.x, tolerance) || liesBeyond(point.y, start_.y, end_.y, tolerance)) {
    return false;
  }
  const OdGeVector3d along = to3d(end_) - to3d(start_);
  const OdGeVector3d toPoint = to3d(point) - to3d(start_);
  const double share =
      isWithin(along, OdGeContext::gTol) ? 0 : toPoint.dotProduct(along) / along.dotProduct(along);
  return isWithin(toPoint - along * std::clamp(share, 0.0, 1.0), tolerance);
}
