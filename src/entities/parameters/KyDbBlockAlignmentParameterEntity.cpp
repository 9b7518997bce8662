#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"

#include "common/Texts.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockAlignmentGripEntity.h"

void KyDbBlockAlignmentParameterEntity::initParam() {
  restoreName(getSequenceName(texts::kAlignment.load()));
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockAlignmentParameterEntity::createGrip() const {
  return makeObject<KyDbBlockAlignmentGripEntity>();
}

void KyDbBlockAlignmentParameterEntity::eraseGrip(int /*index*/, OdDbObjectId gripId, bool erasing) {
  const bool replaced = getGripCount() > 0 && getGripObjectId(0) != gripId;
  if (erasing && !replaced) erase();
}

bool KyDbBlockAlignmentParameterEntity::setGripNumber(int count) {
  return count != 0 && KyDbBlockGripParameterEntity::setGripNumber(count);
}

void KyDbBlockAlignmentParameterEntity::setPosition(const OdGePoint3d& position) {
  writeField(end_, position + (end_ - position_));
  position_ = position;
}

void KyDbBlockAlignmentParameterEntity::setEndPoint(const OdGePoint3d& end) {
  writeField(end_, end.isEqualTo(position_) ? position_ + OdGeVector3d::kYAxis : end);
}

OdResult KyDbBlockAlignmentParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockGripParameterEntity::dwgInFields(filer);
  filer.read(end_, type_);
  return filer.filerStatus();
}

void KyDbBlockAlignmentParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockGripParameterEntity::dwgOutFields(filer);
  filer.write(end_, type_);
}

OdResult KyDbBlockAlignmentParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {position_, end_, axis().mirror()});
  return eOk;
}

OdGePoint3dArray KyDbBlockAlignmentParameterEntity::nodePoints() const { return axis().points(); }

bool KyDbBlockAlignmentParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  if (!ParameterAxis::hasGripPoint(index)) return false;
  writeField(end_, axis().endAfterDrag(index, offset));
  if (index == ParameterAxis::kBase) writeField(position_, position_ + offset);
  return true;
}

OdResult KyDbBlockAlignmentParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  writeField(end_, matrix * end_);
  return KyDbBlockGripParameterEntity::subTransformBy(matrix);
}

bool KyDbBlockAlignmentParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  return axis().draw(worldDraw) && drawFurcate(worldDraw, position_, getParameterSize());
}
