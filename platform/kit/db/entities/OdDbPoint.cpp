/*
 * Stores, edits, draws and lists a single position. That position is the sole grip, so dragging it
 * moves the whole entity. Reading and writing both handle the base fields first.
 */
#include "kit/db/entities/OdDbPoint.h"

#include "kit/db/entities/EntitySupport.h"

OdResult OdDbPoint::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(position_);
  return filer.filerStatus();
}

void OdDbPoint::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(position_);
}

void OdDbPoint::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  const auto& point = static_cast<const OdDbPoint&>(original);
  copyEntityFields(point, copies);
  position_ = point.position_;
}

bool OdDbPoint::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  // A line from the position to itself has no length and stands for the dot.
  return worldDraw.geometry().worldLine(position(), position());
}

OdResult OdDbPoint::subTransformBy(const OdGeMatrix3d& matrix) {
  // Wraps the position as a range of one, since the helper works on several points.
  return transformPoints(*this, {&position_, 1}, matrix);
}

OdResult OdDbPoint::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(position());
  return eOk;
}

OdResult OdDbPoint::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return moveBySoleGrip(*this, indices, offset);
}

void OdDbPoint::subList() const {
  OdDbEntity::subList();
  listPoint(L"Position", position());
}
