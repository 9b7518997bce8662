/*
 * Adds up copies, and the objects and points in them, as doubles, then compares the totals with
 * the bounds.
 */
#include "kit/dynblock/ArrayCopyPlan.h"

#include "kit/db/entities/OdDbBlockReference.h"

double ArrayCopyPlan::objectsAndPointsOf(OdDbObjectId entityId) {
  const auto entity = entityId.openObject<OdDbEntity>();
  OdGePoint3dArray points;
  if (entity) entity->getStretchPoints(points);
  const auto reference = entity.as<OdDbBlockReference>();
  return 1.0 + (reference ? reference->attributeCount() : 0) + countOf(points);
}

void ArrayCopyPlan::add(OdDbObjectId entityId, double columns, double rows) {
  // 3 columns by 4 rows make 11 copies; for an entity that counts 501 they add 5511.
  const double copies = columns * rows - 1;
  if (copies == 0) return;
  copies_ += copies;
  copiedObjectsAndPoints_ += copies * objectsAndPointsOf(entityId);
}

ArrayCopyPlan::Excess ArrayCopyPlan::excess() const {
  // Written as a negation so that a total that is not a number is refused too.
  if (!(copies_ <= kMaxCopies)) return Excess::kCopies;
  if (!(copiedObjectsAndPoints_ <= kMaxCopiedObjectsAndPoints)) return Excess::kObjectsAndPoints;
  return Excess::kNone;
}
