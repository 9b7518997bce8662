#include "bedit/graph/StretchFrame.h"

#include <algorithm>

#include "common/Tolerance.h"
#include "kit/ge/OdGeLineSeg2d.h"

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

bool pointInPolygon(const OdArray<OdGePoint2d>& polygon, const OdGePoint2d& point) {
  int winding = 0;
  for (std::size_t index = 0; index < polygon.size(); ++index) {
    const OdGePoint2d& from = polygon[index];
    const OdGePoint2d& to = polygon[(index + 1) % polygon.size()];
    if (OdGeLineSeg2d(from, to).isOn(point, OdGeContext::gTol)) return true;
    winding += crossingAbove(point, from, to);
  }
  return winding != 0;
}
