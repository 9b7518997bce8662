#include "kit/db/SymbolTables.h"

#include "base/Format.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"

namespace {

bool isAnonymousBlock(OdDbObjectId id) {
  const auto block = id.openObject<OdDbBlockTableRecord>(OdDb::kForRead, OdDb::kWithErased);
  return block && block->isAnonymous();
}

}  // namespace

OdResult OdDbSymbolTableRecord::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  filer.read(name_);
  return filer.filerStatus();
}

void OdDbSymbolTableRecord::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(name_);
}

OdDbObjectId OdDbSymbolTable::getAt(std::wstring_view name) const {
  for (const OdDbObjectId id : readField(recordIds_)) {
    const auto record = id.openObject<OdDbSymbolTableRecord>();
    if (record && equalsIgnoreCase(record->getName(), name)) return id;
  }
  return {};
}

OdDbObjectId OdDbSymbolTable::add(OdDbSymbolTableRecord& record) {
  const bool anonymous = record.getName() == kAnonymousBlockName;
  if (!anonymous && !OdDbViewportTableRecord::cast(&record) && has(record.getName())) {
    throw OdError(eDuplicateRecordName);
  }
  // The list only grows: undo erases the record and leaves it listed.
  assertWriteEnabledWithoutSnapshot();
  const OdDbObjectId id = database()->addOdDbObject(record, objectId());
  // Anonymous blocks come last, so that thousands of them do not slow down the search for a name.
  auto place = recordIds_.end();
  while (!anonymous && place != recordIds_.begin() && isAnonymousBlock(place[-1])) --place;
  recordIds_.insert(place, id);
  if (anonymous) record.setName(formatText(L"%s%d", kAnonymousBlockName, id.handle()));
  return id;
}

OdResult OdDbSymbolTable::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  if (filer.filerType() == OdDbDwgFiler::kFileFiler) filer.read(recordIds_);
  return filer.filerStatus();
}

void OdDbSymbolTable::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  if (filer.filerType() == OdDbDwgFiler::kFileFiler) filer.write(recordIds());
}

void OdDbSymbolTable::forgetOwned(const OdDbObjectIdSet& gone) {
  std::erase_if(recordIds_, [&](OdDbObjectId id) { return gone.contains(id); });
}

void OdDbSymbolTable::appendOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::appendOwnedIds(ids);
  ids.insert(ids.end(), recordIds_.begin(), recordIds_.end());
}

OdResult OdDbLayerTableRecord::dwgInFields(OdDbDwgFiler& filer) {
  OdDbSymbolTableRecord::dwgInFields(filer);
  filer.read(off_, frozen_, locked_, colorIndex_);
  if (colorIndex_ > kColorByLayer) filer.fail();
  return filer.filerStatus();
}

void OdDbLayerTableRecord::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbSymbolTableRecord::dwgOutFields(filer);
  filer.write(off_, frozen_, locked_, colorIndex_);
}

OdResult OdDbViewportTableRecord::dwgInFields(OdDbDwgFiler& filer) {
  OdDbSymbolTableRecord::dwgInFields(filer);
  filer.read(view_.target, view_.center, view_.height, view_.width, view_.twist, view_.direction);
  filer.read(lowerLeft_, upperRight_, visualStyle_);
  return filer.filerStatus();
}

void OdDbViewportTableRecord::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbSymbolTableRecord::dwgOutFields(filer);
  filer.write(view_.target, view_.center, view_.height, view_.width, view_.twist, view_.direction);
  filer.write(lowerLeft_, upperRight_, visualStyle_);
}
