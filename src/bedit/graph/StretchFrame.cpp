#include "bedit/graph/StretchFrame.h"

#include <algorithm>

#include "common/Tolerance.h"
#include "sdk/View.h"

namespace {

// 1 or -1, by its direction, for an edge that passes above the point.
int crossingAbove(const OdGePoint2d& point, const OdGePoint2d& from, const OdGePoint2d& to) {
  const double dx = to.x - from.x;
  if (std::abs(dx) < kTolerance || point.x < std::min(from.x, to.x) || point.x >= std::max(from.x, to.x)) {
    return 0;
  }
  const double y = from.y + (to.y - from.y) * (point.x - from.x) / dx;
  if (y < point.y) return 0;
  return dx > 0 ? 1 : -1;
}

}  // namespace

OdArray<OdGePoint2d> stretchFramePolygon(const OdArray<OdGePoint2d>& frame) {
  if (frame.size() < 2) return {};
  if (frame.size() > 2) return frame;
  const auto [left, right] = std::minmax(frame[0].x, frame[1].x);
  const auto [bottom, top] = std::minmax(frame[0].y, frame[1].y);
  return {{left, bottom}, {left, top}, {right, top}, {right, bottom}};
}

// A point beside the box or above it meets no edge from above. One below it meets every edge that it crosses,
// and those cancel out unless an edge too steep to count is among them.
PolygonTest::PolygonTest(const OdArray<OdGePoint2d>& polygon) : polygon_(polygon) {
  if (polygon_.empty()) return;
  hasBox_ = true;
  double largest = 0;
  low_ = high_ = polygon_.front();
  for (std::size_t index = 0; index < polygon_.size(); ++index) {
    const OdGePoint2d& from = polygon_[index];
    const OdGePoint2d& to = polygon_[(index + 1) % polygon_.size()];
    edges_.push_back({from, to});
    const double dx = std::abs(to.x - from.x);
    hasBox_ = hasBox_ && std::isfinite(from.x) && std::isfinite(from.y) && (dx == 0 || dx >= kTolerance);
    low_ = {std::min(low_.x, from.x), std::min(low_.y, from.y)};
    high_ = {std::max(high_.x, from.x), std::max(high_.y, from.y)};
    largest = std::max({largest, std::abs(from.x), std::abs(from.y)});
  }
  // Far more than the rounding of the distance to an edge, which grows with the coordinates.
  const double margin = OdGeContext::gTol + largest * 1e-9;
  // The top edge of one that two corners make passes above every point inside.
  isRectangle_ = hasBox_ && polygon_ == stretchFramePolygon({low_, high_});
  innerLow_ = {low_.x + margin, low_.y + margin};
  innerHigh_ = {high_.x - margin, high_.y - margin};
  low_ = {low_.x - margin, low_.y - margin};
  high_ = {high_.x + margin, high_.y + margin};
}

bool PolygonTest::liesOutsideBox(const OdGePoint2d& point) const {
  return hasBox_ && (point.x < low_.x || point.x > high_.x || point.y < low_.y || point.y > high_.y);
}

bool PolygonTest::liesInsideRectangle(const OdGePoint2d& point) const {
  return isRectangle_ && point.x > innerLow_.x && point.x < innerHigh_.x && point.y > innerLow_.y &&
         point.y < innerHigh_.y;
}

bool PolygonTest::holds(const OdGePoint2d& point) const {
  if (liesOutsideBox(point)) return false;
  if (liesInsideRectangle(point)) return true;
  int winding = 0;
  for (std::size_t index = 0; index < edges_.size(); ++index) {
    if (edges_[index].isOn(point, OdGeContext::gTol)) return true;
    winding += crossingAbove(point, polygon_[index], polygon_[(index + 1) % polygon_.size()]);
  }
  return winding != 0;
}

FramePoints::FramePoints(const OdDbObjectIdArray& geometryIds)
    : toDisplay_(tztfWcs2Dcs()),
      inPlan_(toDisplay_.isIdentity()),
      indices_(geometryIds),
      ranges_(geometryIds.size()) {}

OdArray<OdGePoint2d> FramePoints::seen(const OdGePoint3dArray& points) const {
  OdArray<OdGePoint2d> seenPoints;
  seenPoints.reserve(points.size());
  for (const OdGePoint3d& point : points) seenPoints.push_back(seen(point));
  return seenPoints;
}

std::span<const OdGePoint2d> FramePoints::stretchPointsOf(OdDbObjectId entityId) {
  const std::optional<std::size_t> index = indexOf(entityId);
  if (!index) {
    otherPoints_.clear();
    appendStretchPoints(entityId, otherPoints_);
    return otherPoints_;
  }
  Range& range = ranges_[*index];
  // Room for two points for each entity, as a line has, once rather than growing with them.
  if (points_.empty()) points_.reserve(2 * ranges_.size());
  if (!range.asked) {
    range.begin = static_cast<std::uint32_t>(points_.size());
    appendStretchPoints(entityId, points_);
    range.end = static_cast<std::uint32_t>(points_.size());
    range.asked = true;
  }
  return std::span(points_).subspan(range.begin, range.end - range.begin);
}

// The runtime class tells an entity at less cost than the language's cast, which the geometry of a large
// block would spend much of the time in.
void FramePoints::appendStretchPoints(OdDbObjectId entityId, OdArray<OdGePoint2d>& points) const {
  entityPoints_.clear();
  const auto object = entityId.openObject();
  if (const auto* entity = OdDbEntity::cast(object.get())) entity->getStretchPoints(entityPoints_);
  for (const OdGePoint3d& point : entityPoints_) points.push_back(seen(point));
}
