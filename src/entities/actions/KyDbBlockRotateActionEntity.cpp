#include "entities/actions/KyDbBlockRotateActionEntity.h"

OdResult KyDbBlockRotateActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  BasePointActionEntity::dwgInFields(filer);
  readConnections(filer, 0, kConnections);
  readBase(filer);
  return filer.filerStatus();
}

void KyDbBlockRotateActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  BasePointActionEntity::dwgOutFields(filer);
  writeConnections(filer, 0, kConnections);
  writeBase(filer);
}
