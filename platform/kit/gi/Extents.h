// The boxes that drawn things take up.
#pragma once

#include "kit/gi/OdGiCollector.h"

// Gathers the box of what is drawn into it. Of a ray only the start counts, and nothing that is not finite.
class ExtentsCollector : public OdGiCollector {
 public:
  using OdGiCollector::OdGiCollector;

  const OdGeExtents3d& extents() const { return extents_; }

  bool polyline(std::span<const OdGePoint3d> points) override { return add(points); }
  bool polygon(std::span<const OdGePoint3d> points) override { return add(points); }
  bool circle(const OdGePoint3d& centre, double radius) override {
    return circularArc(centre, radius, 0, kTwoPi);
  }
  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override;
  bool ray(const OdGePoint3d& start, const OdGePoint3d&) override { return add({&start, 1}); }
  bool text(const OdGiText& text) override;

 private:
  bool add(std::span<const OdGePoint3d> points);

  OdGeExtents3d extents_;
};

class OdDbExtents : public OdGeExtents3d {
 public:
  // Adds the extents of the block's entities that are shown.
  void addBlockExt(OdDbObjectId blockId);
};
