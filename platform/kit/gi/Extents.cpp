/*
 * Reduces drawn primitives to points that grow one box, and joins the boxes of the shown entities
 * of a block. The collector's overrides all end in add(), while addBlockExt() lets each entity add
 * its own extents to this object.
 */
#include "kit/gi/Extents.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/SymbolTables.h"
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
    // One infinite or NaN coordinate drops the whole point, but the others still count and the
    // primitive still succeeds.
    if (point.isFinite()) extents_.addPoint(point);
  }
  return true;
}

void OdDbExtents::addBlockExt(OdDbObjectId blockId) {
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  if (!block) return;
  // The entities of a block mostly lie on few layers, so each run of one layer opens it once.
  OdDbObjectId layerId;
  OdSmartPtr<OdDbLayerTableRecord> layer;
  for (const OdDbObjectId id : block->entityIds()) {
    const auto entity = id.openObject<OdDbEntity>();
    if (!entity) continue;
    if (entity->layerId() != layerId) {
      layerId = entity->layerId();
      layer = layerId.openObject<OdDbLayerTableRecord>();
    }
    // The result is not looked at, so an entity without extents does not stop the rest.
    if (isShownOn(*entity, layer.get())) entity->getGeomExtents(*this);
  }
}
