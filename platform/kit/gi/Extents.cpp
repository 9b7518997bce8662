#include "kit/gi/Extents.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/TextLayout.h"
#include "kit/gi/Traversal.h"

bool ExtentsCollector::circularArc(const OdGePoint3d& centre, double radius, double startAngle,
                                   double sweep) {
  const OdGeExtents3d box = OdGeCircArc{centre, radius, startAngle, sweep}.extents();
  return add(std::array{box.minPoint(), box.maxPoint()});
}

bool ExtentsCollector::text(const OdGiText& text) { return add(textCorners(text)); }

bool ExtentsCollector::add(std::span<const OdGePoint3d> points) {
  for (const OdGePoint3d& point : points) {
    if (point.isFinite()) extents_.addPoint(point);
  }
  return true;
}

void OdDbExtents::addBlockExt(OdDbObjectId blockId) {
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  if (!block) return;
  for (const OdDbObjectId id : block->entityIds()) {
    const auto entity = id.openObject<OdDbEntity>();
    if (entity && isShown(*entity)) entity->getGeomExtents(*this);
  }
}
