#include "kit/db/OdDbEntity.h"

#include "base/Format.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/SymbolTables.h"

void OdDbEntity::setDatabaseDefaults(const OdDbDatabase* source) {
  if (!source) source = database() ? database() : workingDatabase();
  if (source) setLayer(source->getCLAYER());
}

void OdDbEntity::addedToDatabase() {
  if (layerId_.database() != database()) layerId_ = database()->getCLAYER();
}

OdResult OdDbEntity::writeProtection() const {
  const auto layer = layerId_.openObject<OdDbLayerTableRecord>();
  return layer && layer->isLocked() ? eOnLockedLayer : eOk;
}

OdResult OdDbEntity::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  filer.read(layerId_, linetypeId_, colorIndex_, visibility_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.read(faded_);
  const bool sound = (layerId_.isNull() || layerId_.isKindOf<OdDbLayerTableRecord>()) &&
                     (linetypeId_.isNull() || linetypeId_.isKindOf<OdDbLinetypeTableRecord>()) &&
                     colorIndex_ <= kColorByLayer &&
                     (visibility_ == OdDb::kVisible || visibility_ == OdDb::kInvisible);
  if (!sound && filer.filerType() == OdDbDwgFiler::kFileFiler) filer.fail();
  return filer.filerStatus();
}

void OdDbEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(layerId_, linetypeId_, colorIndex_, visibility_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(faded_);
}

void OdDbEntity::copyEntityFields(const OdDbEntity& original, const OdDbIdMapping& copies) {
  copyObjectFields(original, copies);
  layerId_ = copyOf(copies, original.layerId_);
  linetypeId_ = copyOf(copies, original.linetypeId_);
  colorIndex_ = original.colorIndex_;
  visibility_ = original.visibility_;
}

void OdDbEntity::subList() const {
  const auto layer = layerId().openObject<OdDbLayerTableRecord>();
  OdString lines =
      formatText(L"\nLayer: %s\nHandle: %X", layer ? layer->getName() : L"", objectId().handle());
  if (visibility_ == OdDb::kInvisible) lines += L"\nInvisible";
  oddbHostApplicationServices().print(lines);
}

void kydbSetBvModeFaded(OdDbEntity& entity, bool faded) {
  if (entity.faded_ != faded) entity.writeField(entity.faded_, faded);
}
