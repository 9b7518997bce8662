// A counter-clockwise arc, or a whole circle, parallel to the XY plane.
#pragma once

#include <optional>

#include "base/Types.h"
#include "kit/ge/Geometry.h"

// The factor by which a transformation scales the XY plane, when it keeps the plane level and its circles
// round.
std::optional<double> planarScale(const OdGeMatrix3d& matrix);
// Whether a transformation turns the XY plane over.
inline bool mirrorsPlane(const OdGeMatrix3d& matrix) { return matrix.xAxis.crossProduct(matrix.yAxis).z < 0; }

struct OdGeCircArc {
  OdGePoint3d centre;
  double radius = 1;
  double startAngle = 0;
  double sweep = kTwoPi;

  bool isFinite() const { return areFinite(centre, radius, startAngle, sweep); }

  // From one point to the other, its middle `height` away from the chord; nothing when that is no arc.
  static std::optional<OdGeCircArc> overChord(const OdGePoint3d& start, const OdGePoint3d& end,
                                              double height);

  // From 0 at the start to 1 at the end.
  OdGePoint3d pointAt(double fraction) const;
  // Whether the arc passes that direction from its centre.
  bool covers(double angle) const { return withinOneTurn(angle - startAngle) <= sweep; }
  double heightOverChord() const { return radius * (1 - std::cos(sweep / 2)); }
  OdGeExtents3d extents() const;
  // A polyline that is close enough to be taken for the arc.
  OdArray<OdGePoint3d> samplePoints() const;
  // Nothing when the image is no arc. A mirror image starts at the image of the end.
  std::optional<OdGeCircArc> transformedBy(const OdGeMatrix3d& matrix) const;
};
