/*
 * Builds, measures and maps arcs through a centre, a radius and two angles. extents() and
 * samplePoints() both rest on pointAt(), and transformedBy() needs a uniform scale from
 * planarScale() first.
 */
#include "kit/ge/OdGeCircArc.h"

std::optional<double> planarScale(const OdGeMatrix3d& matrix) {
  constexpr double kRelativeRounding = 1e-9;
  const double scale = std::hypot(matrix.xAxis.x, matrix.xAxis.y);
  // The Y axis must land a quarter turn from the X axis, to the right when mirrored. Images (2, 0,
  // 0) and (0, 3, 0) give a distortion of 1, and so nothing.
  const OdGeVector3d expectedY = matrix.xAxis.perpVector() * (mirrorsPlane(matrix) ? -1 : 1);
  const double distortion = std::abs(matrix.xAxis.z) + (matrix.yAxis - expectedY).length();
  if (scale > 0 && std::isfinite(scale) && distortion <= scale * kRelativeRounding) return scale;
  return std::nullopt;
}

std::optional<OdGeCircArc> OdGeCircArc::overChord(const OdGePoint3d& start, const OdGePoint3d& end,
                                                  double height) {
  const OdGeVector3d chord{end.x - start.x, end.y - start.y};
  if (chord.isZeroLength() || height <= OdGeContext::gTol) return std::nullopt;
  const double halfChord = chord.length() / 2;
  // For ends (0, 0) and (8, 0) and height 2, the radius is (16 + 4) / 4 = 5 and the centre (4, 3),
  // so the arc bulges to the right of the chord.
  const double radius = (halfChord * halfChord + height * height) / (2 * height);
  const OdGePoint3d centre = midpoint(start, end) + chord.normal().perpVector() * (radius - height);
  if (!centre.isFinite()) return std::nullopt;
  return OdGeCircArc{centre, radius, (start - centre).angle(), 4 * std::atan2(height, halfChord)};
}

OdGePoint3d OdGeCircArc::pointAt(double fraction) const {
  return centre + OdGeVector3d::polar(radius, startAngle + sweep * fraction);
}

OdGeExtents3d OdGeCircArc::extents() const {
  OdGeExtents3d box;
  box.addPoint(pointAt(0));
  box.addPoint(pointAt(1));
  OdGeVector3d axis = OdGeVector3d::kXAxis;
  for (int quadrant = 0; quadrant < 4; ++quadrant, axis = axis.perpVector()) {
    // An arc from π/4 to 3π/4 rises above both its ends, so the top of the circle must count too.
    if (covers(quadrant * kHalfPi)) box.addPoint(centre + axis * radius);
  }
  return box;
}

OdArray<OdGePoint3d> OdGeCircArc::samplePoints() const {
  constexpr int kSegments = 180;
  OdArray<OdGePoint3d> points;
  for (int i = 0; i <= kSegments; ++i) points.push_back(pointAt(static_cast<double>(i) / kSegments));
  return points;
}

std::optional<OdGeCircArc> OdGeCircArc::transformedBy(const OdGeMatrix3d& matrix) const {
  const auto scale = planarScale(matrix);
  if (!scale) return std::nullopt;
  const double turn = matrix.xAxis.angle();
  // Mirroring turns angle a into turn - a and so swaps the ends: start 0, sweep π/2 and turn 0
  // give -π/2, stored as 3π/2.
  const double newStart = mirrorsPlane(matrix) ? turn - startAngle - sweep : turn + startAngle;
  const OdGeCircArc image{matrix * centre, radius * *scale, withinOneTurn(newStart), sweep};
  if (!image.centre.isFinite() || !std::isfinite(image.radius) || image.radius <= 0) return std::nullopt;
  return image;
}
