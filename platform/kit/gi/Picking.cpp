/*
 * Answers picking questions by drawing an entity into a probe that keeps only the answer.
 * ShapeProbe turns primitives into strokes, curves and areas, which the distance and window probes
 * judge by x and y alone; BoundsProbe gathers a box instead. Each probe draws in its own
 * constructor, so its result is ready once it exists.
 */
#include "kit/gi/Picking.h"

#include <algorithm>
#include <limits>

#include "kit/db/OdDbHostAppServices.h"
#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/Extents.h"
#include "kit/gi/TextLayout.h"
#include "kit/gi/Traversal.h"

namespace {

using Points = std::span<const OdGePoint3d>;

OdGeVector3d planVector(const OdGePoint3d& from, const OdGePoint3d& to) {
  return {to.x - from.x, to.y - from.y};
}

// Counts the edges to the right of the point; an odd number means inside. In a square from 0 to 2,
// the point (1, 1) has only the edge at x = 2 on its right.
bool encloses(Points polygon, const OdGePoint3d& point) {
  bool inside = false;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const OdGePoint3d& a = polygon[i];
    const OdGePoint3d& b = polygon[(i + 1) % polygon.size()];
    // Treating the ends unequally counts a shared corner once, and skips level edges, which would
    // divide by zero below.
    if ((a.y > point.y) == (b.y > point.y)) continue;
    if (point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

OdDbDatabase* databaseOf(const OdDbEntity& entity) {
  return entity.isDBResident() ? entity.database() : workingDatabase();
}

// Reduces what an entity draws to strokes and filled areas.
class ShapeProbe : public OdGiCollector {
 public:
  // Drawing must wait for the derived constructors, because stroke(), curve() and area() are still
  // pure here.
  explicit ShapeProbe(const OdDbEntity& entity) : OdGiCollector(databaseOf(entity)) {}

  bool polyline(Points points) final {
    for (std::size_t i = 1; i < points.size(); ++i) {
      stroke(points[i - 1], planVector(points[i - 1], points[i]), 1);
    }
    return true;
  }
  bool polygon(Points points) final { return closedShape(points, isFilling()); }
  bool circle(const OdGePoint3d& centre, double radius) final {
    if (isFilling()) area(OdGeCircArc{centre, radius}.samplePoints());
    return circularArc(centre, radius, 0, kTwoPi);
  }
  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) final {
    curve({centre, radius, startAngle, sweep});
    return true;
  }
  bool ray(const OdGePoint3d& start, const OdGePoint3d& through) final {
    stroke(start, planVector(start, through), HUGE_VAL);
    return true;
  }
  // Text counts as a filled box, so a point between its letters hits it.
  bool text(const OdGiText& text) final { return closedShape(textCorners(text), true); }

 protected:
  // The points from `start` to `start + step * reach`.
  virtual void stroke(const OdGePoint3d& start, const OdGeVector3d& step, double reach) = 0;
  virtual void curve(const OdGeCircArc& arc) = 0;
  // Its border comes as strokes too.
  virtual void area(Points border) = 0;

 private:
  bool closedShape(Points points, bool filled) {
    // back() and front() below need at least one point.
    if (points.empty()) return true;
    if (filled) area(points);
    return polyline(points) && worldLine(points.back(), points.front());
  }
};

class DistanceProbe final : public ShapeProbe {
 public:
  DistanceProbe(const OdDbEntity& entity, const OdGePoint3d& point) : ShapeProbe(entity), point_(point) {
    drawEntity(entity, *this);
  }

  double distance() const { return distance_; }

 private:
  void stroke(const OdGePoint3d& start, const OdGeVector3d& step, double reach) override {
    const double squaredLength = step.dotProduct(step);
    // The nearest point by projection, held to the stroke. For start (0, 0), step (4, 0) and point
    // (6, 3), 24 / 16 = 1.5 is cut to 1 with reach 1, but stays 1.5 on a ray. A dot has no
    // direction and uses its start.
    const double along = squaredLength > 0 ? planVector(start, point_).dotProduct(step) / squaredLength : 0;
    consider(start + step * std::clamp(along, 0.0, reach));
  }
  void curve(const OdGeCircArc& arc) override {
    const double angle = planVector(arc.centre, point_).angle();
    // The nearest point of a circle lies in the direction of the picked point. If the arc does not
    // pass there, one of its ends is nearest.
    if (arc.covers(angle)) consider(arc.centre + OdGeVector3d::polar(arc.radius, angle));
    consider(arc.pointAt(0));
    consider(arc.pointAt(1));
  }
  void area(Points border) override {
    // Outside the area, the border strokes give the distance.
    if (encloses(border, point_)) distance_ = 0;
  }
  void consider(const OdGePoint3d& drawn) {
    distance_ = std::min(distance_, planVector(drawn, point_).length());
  }

  OdGePoint3d point_;
  double distance_ = HUGE_VAL;
};

// A ray can be picked anywhere along its way.
class BoundsProbe final : public ExtentsCollector {
 public:
  explicit BoundsProbe(const OdDbEntity& entity) : ExtentsCollector(databaseOf(entity)) {
    drawEntity(entity, *this);
  }

  bool ray(const OdGePoint3d&, const OdGePoint3d&) override {
    // The largest finite number rather than infinity, because add() skips points that are not
    // finite.
    constexpr double kFar = std::numeric_limits<double>::max();
    return worldLine({-kFar, -kFar}, {kFar, kFar});
  }
};

class WindowProbe final : public ShapeProbe {
 public:
  WindowProbe(const OdDbEntity& entity, const OdGePoint3d& corner, const OdGePoint3d& opposite)
      : ShapeProbe(entity) {
    // Widening each corner both ways lets points on the border count as inside, whichever corner
    // comes first.
    constexpr OdGeVector3d kRounding{OdGeContext::gTol, OdGeContext::gTol};
    for (const OdGePoint3d& point : {corner, opposite}) {
      window_.addPoint(point - kRounding);
      window_.addPoint(point + kRounding);
    }
    drawEntity(entity, *this);
  }

  bool anyInside() const { return anyInside_; }
  bool anyOutside() const { return anyOutside_; }

 private:
  // Narrows the range of the stroke to the part inside the window, one axis at a time. In a window
  // from 0 to 10, start (5, 5) and step (10, 0) leave 0 to 0.5: some inside and, as the reach is
  // 1, some outside.
  void stroke(const OdGePoint3d& start, const OdGeVector3d& step, double reach) override {
    double enters = 0;
    double leaves = reach;
    const auto clip = [&](double from, double change, double low, double high) {
      if (change == 0) {
        // A stroke level with this axis cannot be divided by its change; out of bounds, it gets an
        // empty range, which counts as outside.
        if (from < low || from > high) leaves = -HUGE_VAL;
        return;
      }
      const auto [first, last] = std::minmax({(low - from) / change, (high - from) / change});
      enters = std::max(enters, first);
      leaves = std::min(leaves, last);
    };
    clip(start.x, step.x, window_.minPoint().x, window_.maxPoint().x);
    clip(start.y, step.y, window_.minPoint().y, window_.maxPoint().y);
    anyInside_ |= enters <= leaves;
    anyOutside_ |= enters > 0 || leaves < reach;
  }
  void curve(const OdGeCircArc& arc) override { polyline(arc.samplePoints()); }
  // This matters when the window lies wholly within the area and no border stroke meets it. One
  // corner then speaks for all of it.
  void area(Points border) override { anyInside_ |= encloses(border, window_.minPoint()); }

  OdGeExtents3d window_;
  bool anyInside_ = false;
  bool anyOutside_ = false;
};

}  // namespace

// Infinite when the entity draws nothing that can be measured.
double pickDistance(const OdDbEntity& entity, const OdGePoint3d& point) {
  return DistanceProbe(entity, point).distance();
}

OdGeExtents3d pickBounds(const OdDbEntity& entity) { return BoundsProbe(entity).extents(); }

bool liesInWindow(const OdDbEntity& entity, const OdGePoint3d& corner, const OdGePoint3d& opposite) {
  const WindowProbe probe(entity, corner, opposite);
  // An entity that draws nothing has no part outside either, so a part inside is required too.
  return probe.anyInside() && !probe.anyOutside();
}

bool crossesWindow(const OdDbEntity& entity, const OdGePoint3d& corner, const OdGePoint3d& opposite) {
  return WindowProbe(entity, corner, opposite).anyInside();
}
