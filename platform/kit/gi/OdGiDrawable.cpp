/*
 * Marks the time of drawing with a flag shared by all drawables, and by default measures a
 * drawable by drawing it into a collector.
 */
#include "kit/gi/OdGiDrawable.h"

#include "base/Scope.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/gi/Extents.h"

namespace {

bool drawing = false;

}  // namespace

bool OdGiDrawable::worldDraw(OdGiWorldDraw& worldDraw) const {
  const ScopedValue whileDrawing(drawing, true);
  return subWorldDraw(worldDraw);
}

bool OdGiDrawable::isDrawing() { return drawing; }

OdResult OdGiDrawable::subGetGeomExtents(OdGeExtents3d& extents) const {
  ExtentsCollector collector(workingDatabase());
  worldDraw(collector);
  extents.addExt(collector.extents());
  // Judged by the collector's own box, since `extents` may already hold earlier ones.
  return collector.extents().isValid() ? eOk : eInvalidExtents;
}
