#include "entities/actions/KyDbBlockScaleActionEntity.h"

OdResult KyDbBlockScaleActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  BasePointActionEntity::dwgInFields(filer);
  readConnections(filer, 0, kConnections);
  filer.read(scaleType_);
  readBase(filer);
  return filer.filerStatus();
}

void KyDbBlockScaleActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  BasePointActionEntity::dwgOutFields(filer);
  writeConnections(filer, 0, kConnections);
  filer.write(scaleType_);
  writeBase(filer);
}
