/*
 * Reads and writes the original class name and the raw bytes in the same order, without
 * interpreting them, and lists the name with the number of bytes.
 */
#include "kit/db/entities/OdDbProxyEntity.h"

#include "base/Format.h"
#include "kit/db/entities/EntitySupport.h"

OdResult OdDbProxyEntity::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(originalClassName_, data_);
  return filer.filerStatus();
}

void OdDbProxyEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(originalClassName_, data_);
}

void OdDbProxyEntity::subList() const {
  OdDbEntity::subList();
  listText(L"Stands for", formatText(L"%s (%d bytes)", readField(originalClassName_), data_.size()));
}
