// Which points a stretch frame holds.
#pragma once

#include <span>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbEntity.h"
#include "kit/ge/OdGeLineSeg2d.h"

// Two corners span a rectangle, and more are a polygon themselves. Fewer give none.
OdArray<OdGePoint2d> stretchFramePolygon(const OdArray<OdGePoint2d>& frame);

// A point on an edge counts as inside, and so does one that the polygon winds round more than once. Made once
// for many points: most of those outside are told by the polygon's box alone, and in a rectangle those well
// inside by its inner box.
class PolygonTest {
 public:
  explicit PolygonTest(const OdArray<OdGePoint2d>& polygon);

  bool holds(const OdGePoint2d& point) const;

 private:
  bool liesOutsideBox(const OdGePoint2d& point) const;
  bool liesInsideRectangle(const OdGePoint2d& point) const;

  OdArray<OdGePoint2d> polygon_;
  OdArray<OdGeLineSeg2d> edges_;
  // Widened by the tolerance of an edge and by rounding; unused when it could tell a point wrongly.
  bool hasBox_ = false;
  OdGePoint2d low_, high_;
  bool isRectangle_ = false;
  OdGePoint2d innerLow_, innerHigh_;
};

inline bool pointInPolygon(const OdArray<OdGePoint2d>& polygon, const OdGePoint2d& point) {
  return PolygonTest(polygon).holds(point);
}

// Points as frames see them: in the plane of the display. The stretch points of an entity among the geometry
// are asked of it once, however many frames test them.
class FramePoints {
 public:
  explicit FramePoints(const OdDbObjectIdArray& geometryIds);

  // The place of an entity among the geometry.
  std::optional<std::size_t> indexOf(OdDbObjectId entityId) const { return indices_.find(entityId); }
  OdArray<OdGePoint2d> seen(const OdGePoint3dArray& points) const;
  // None for an entity that cannot be opened. Valid until the next call.
  std::span<const OdGePoint2d> stretchPointsOf(OdDbObjectId entityId);

 private:
  // Those of an entity in `points_`.
  struct Range {
    std::uint32_t begin = 0;
    std::uint32_t end = 0;
    bool asked = false;
  };

  OdGePoint2d seen(const OdGePoint3d& point) const { return to2d(inPlan_ ? point : toDisplay_ * point); }
  void appendStretchPoints(OdDbObjectId entityId, OdArray<OdGePoint2d>& points) const;

  OdGeMatrix3d toDisplay_;
  // The display is the plan of the world, as it mostly is, and its points need no transforming.
  bool inPlan_;
  ObjectIdIndex indices_;
  // By the index of the entity among the geometry.
  OdArray<Range> ranges_;
  OdArray<OdGePoint2d> points_;
  // Of the last entity that is no part of the geometry.
  OdArray<OdGePoint2d> otherPoints_;
  // Of the entity in hand; kept from one to the next for its room.
  mutable OdGePoint3dArray entityPoints_;
};
