#include "sdk/GripOutlines.h"

namespace {

// The corners are in multiples of the size, along the direction and to its left.
OdArray<OdGePoint3d> outline(const OdGePoint3d& centre, const OdGeVector3d& direction, double size,
                             std::initializer_list<OdGePoint2d> corners) {
  const OdGeVector3d along = OdGeVector3d::polar(size, direction.angle());
  OdArray<OdGePoint3d> points;
  for (const auto& [x, y] : corners) points.push_back(centre + along * x + along.perpVector() * y);
  points.push_back(points.front());
  return points;
}

}  // namespace

OdArray<OdGePoint3d> tzdbBlockAlignmentGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                              const OdGeVector3d& direction, double size) {
  return outline(centre, direction, size, {{1.5, 0}, {0.5, 1}, {-1, 1}, {-1, -1}, {0.5, -1}});
}

OdArray<OdGePoint3d> tzdbBlockFlipGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                         const OdGeVector3d& direction, double size) {
  return outline(centre, direction, size,
                 {{0, 1.5}, {-1.25, 0}, {-0.5, 0}, {-0.5, -1.5}, {0.5, -1.5}, {0.5, 0}, {1.25, 0}});
}

OdArray<OdGePoint3d> tzdbBlockLinearGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                           const OdGeVector3d& direction, double size) {
  return outline(centre, direction, size, {{1.5, 0}, {-1, 1}, {-1, -1}});
}

OdArray<OdGePoint3d> tzdbBlockXYGripEntityGetPointCtrl(const OdGePoint3d& centre,
                                                       const OdGeVector3d& direction, double size) {
  return outline(centre, direction, size, {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}});
}
