/*
 * Builds and inverts transformations, measures angles and grows bounding boxes. A matrix is held
 * as the images of the three axes plus an origin, so rotation, scaling and mirroring each supply
 * only a rule for vectors, and about() makes the matrix from it.
 */
#include "kit/ge/Geometry.h"

#include <algorithm>

namespace {

// The transformation that keeps `centre` and does to every vector what `map` does.
template <class Map>
OdGeMatrix3d about(const OdGePoint3d& centre, Map map) {
  // The origin makes up for what the map does to the centre. Scaling by 2 about x = 3 gives 3 - 6
  // = -3, and so 3 goes to 6 - 3 = 3. The map has to be linear.
  return {centre - map(centre.asVector()), map(OdGeVector3d::kXAxis), map(OdGeVector3d::kYAxis),
          map(OdGeVector3d::kZAxis)};
}

}  // namespace

double withinOneTurn(double angle) {
  const double rest = std::fmod(angle, kTwoPi);
  if (rest >= 0) return rest + 0.0;  // never a negative zero
  // A tiny negative rest, such as -1e-20, rounds to a whole turn when added to it. It becomes 0,
  // which keeps the result below kTwoPi.
  return rest + kTwoPi < kTwoPi ? rest + kTwoPi : 0;
}

OdGeVector3d OdGeVector3d::normal() const {
  const double size = length();
  return size > 0 ? *this / size : *this;
}

OdGeVector3d OdGeVector3d::rotatedBy(double angle) const {
  const double cos = std::cos(angle);
  const double sin = std::sin(angle);
  return {x * cos - y * sin, x * sin + y * cos, z};
}

double OdGeVector3d::angleTo(const OdGeVector3d& v, const OdGeVector3d& reference) const {
  const OdGeVector3d axis = reference.normal();
  const double sine = crossProduct(v).dotProduct(axis);
  // Leaves out the parts along the axis, so the angle is that between the projections. Both terms
  // carry the same factor of lengths, which atan2 cancels. From X to Y is 90 degrees about Z, but
  // 270 about -Z.
  const double cosine = dotProduct(v) - dotProduct(axis) * v.dotProduct(axis);
  // What is only rounding must not turn no angle into a whole turn.
  constexpr double kRounding = 1e-14;
  if (cosine >= 0 && std::abs(sine) <= kRounding * cosine) return 0;
  return withinOneTurn(std::atan2(sine, cosine));
}

OdGeMatrix3d OdGeMatrix3d::rotation(double angle, const OdGePoint3d& centre, const OdGeVector3d& axis) {
  const OdGeVector3d unit = axis.normal();
  return about(centre, [&](const OdGeVector3d& v) {
    // The part along the axis stays, and only the rest turns.
    const OdGeVector3d along = unit * unit.dotProduct(v);
    return along + (v - along) * std::cos(angle) + unit.crossProduct(v) * std::sin(angle);
  });
}

OdGeMatrix3d OdGeMatrix3d::scaling(double factor, const OdGePoint3d& centre) {
  return about(centre, [&](const OdGeVector3d& v) { return v * factor; });
}

OdGeMatrix3d OdGeMatrix3d::mirroring(const OdGePoint3d& point, const OdGeVector3d& normal) {
  const OdGeVector3d unit = normal.normal();
  return about(point, [&](const OdGeVector3d& v) { return v - unit * (2 * unit.dotProduct(v)); });
}

OdGeMatrix3d OdGeMatrix3d::inverse() const {
  const double determinant = det();
  // A matrix that flattens space has no inverse; the default one is answered instead of dividing
  // by zero.
  if (determinant == 0) return {};
  const OdGeVector3d row0 = yAxis.crossProduct(zAxis) / determinant;
  const OdGeVector3d row1 = zAxis.crossProduct(xAxis) / determinant;
  const OdGeVector3d row2 = xAxis.crossProduct(yAxis) / determinant;
  // The rows are handed over as columns, because the matrix stores its axes that way.
  OdGeMatrix3d result{{}, {row0.x, row1.x, row2.x}, {row0.y, row1.y, row2.y}, {row0.z, row1.z, row2.z}};
  result.origin = OdGePoint3d::kOrigin - result * origin.asVector();
  return result;
}

void OdGeExtents3d::addPoint(const OdGePoint3d& point) {
  min_ = {std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z)};
  max_ = {std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z)};
}

void OdGeExtents3d::addExt(const OdGeExtents3d& other) {
  // The corners of an invalid box are no real points and would spoil this one.
  if (!other.isValid()) return;
  addPoint(other.min_);
  addPoint(other.max_);
}
