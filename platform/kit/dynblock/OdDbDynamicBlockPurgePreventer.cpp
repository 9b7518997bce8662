#include "kit/dynblock/OdDbDynamicBlockPurgePreventer.h"

OdResult OdDbBlockRepresentationData::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  filer.read(blockId_);
  return filer.filerStatus();
}

void OdDbBlockRepresentationData::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(blockId_);
}
