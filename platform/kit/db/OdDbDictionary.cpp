#include "kit/db/OdDbDictionary.h"

#include "kit/db/OdDbDatabase.h"

namespace {

struct FiledEntry {
  OdString key;
  OdDbObjectId id;

  void dwgOut(OdDbDwgFiler& filer) const { filer.write(key, id); }
  void dwgIn(OdDbDwgFiler& filer) { filer.read(key, id); }
};

}  // namespace

OdDbObjectId OdDbDictionary::getAt(std::wstring_view key) const {
  const auto found = readField(entries_).find(key);
  return found != entries_.end() && found->second.isLive() ? found->second : OdDbObjectId();
}

OdArray<OdString> OdDbDictionary::keys() const {
  OdArray<OdString> keys;
  for (const auto& [key, id] : readField(entries_)) {
    if (id.isLive()) keys.push_back(key);
  }
  return keys;
}

OdDbObjectId OdDbDictionary::setAt(const OdString& key, OdDbObject& object) {
  if (!database()) throw OdError(eNoDatabase);
  if (object.isDBResident() && object.database() != database()) throw OdError(eWrongDatabase);
  assertWriteEnabled();
  if (getAt(key) != object.objectId()) eraseAt(key);
  if (object.isDBResident()) {
    object.setOwnerId(objectId());
  } else {
    database()->addOdDbObject(object, objectId());
  }
  return entries_[key] = object.objectId();
}

OdDbObjectId OdDbDictionary::remove(std::wstring_view key) {
  const OdDbObjectId id = getAt(key);
  if (id.isNull()) return id;
  assertWriteEnabled();
  entries_.erase(entries_.find(key));
  return id;
}

void OdDbDictionary::eraseAt(std::wstring_view key) {
  if (const auto object = remove(key).openObject(OdDb::kForWrite)) object->erase();
}

OdResult OdDbDictionary::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  entries_.clear();
  for (const auto& [key, id] : filer.next<OdArray<FiledEntry>>()) entries_.emplace(key, id);
  return filer.filerStatus();
}

void OdDbDictionary::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  OdArray<FiledEntry> filed;
  for (const auto& [key, id] : entries_) {
    if (id.isLive() || filer.filerType() == OdDbDwgFiler::kUndoFiler) filed.push_back({key, id});
  }
  filer.write(filed);
}

void OdDbDictionary::appendOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::appendOwnedIds(ids);
  for (const auto& [key, id] : entries_) ids.push_back(id);
}

OdDbObjectId findExtensionEntry(const OdDbObject& object, std::initializer_list<std::wstring_view> keys) {
  OdDbObjectId id = object.extensionDictionary();
  for (const std::wstring_view key : keys) {
    const auto dictionary = id.openObject<OdDbDictionary>();
    id = dictionary ? dictionary->getAt(key) : OdDbObjectId();
  }
  return id;
}

OdSmartPtr<OdDbDictionary> makeExtensionDictionary(OdDbObject& object,
                                                   std::initializer_list<std::wstring_view> keys) {
  auto dictionary = object.createExtensionDictionary().safeOpenObject<OdDbDictionary>(OdDb::kForWrite);
  for (const std::wstring_view key : keys) {
    auto nested = dictionary->getAt(key).openObject<OdDbDictionary>(OdDb::kForWrite);
    if (!nested) {
      nested = makeObject<OdDbDictionary>();
      dictionary->setAt(OdString(key), *nested);
    }
    dictionary = nested;
  }
  return dictionary;
}

OdResult OdDbXrecord::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  filer.read(items_);
  return filer.filerStatus();
}

void OdDbXrecord::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(items_);
}
