/*
 * Files the flip action's connections straight after the base's data; reading and writing must
 * keep that same order.
 */
#include "entities/actions/KyDbBlockFlipActionEntity.h"

OdResult KyDbBlockFlipActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockActionEntity::dwgInFields(filer);
  readConnections(filer, 0, kConnections);
  return filer.filerStatus();
}

void KyDbBlockFlipActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockActionEntity::dwgOutFields(filer);
  writeConnections(filer, 0, kConnections);
}
