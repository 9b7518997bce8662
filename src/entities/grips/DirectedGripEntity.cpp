#include "entities/grips/DirectedGripEntity.h"

void DirectedGripEntity::PropModify(const KyDbBlockGripParameterEntity& parameter) {
  const OdGeVector3d direction = directionFor(parameter);
  if (direction != direction_) writeField(direction_, direction);
}

OdResult DirectedGripEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockGripEntity::dwgInFields(filer);
  filer.read(direction_);
  return filer.filerStatus();
}

void DirectedGripEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockGripEntity::dwgOutFields(filer);
  filer.write(direction_);
}
