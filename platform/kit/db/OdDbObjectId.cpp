#include "kit/db/OdDbObjectId.h"

#include "kit/db/OdDbDatabase.h"

OdDbObject* OdDbObjectId::object() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot ? slot->object.get() : nullptr;
}

bool OdDbObjectId::isErased() const {
  const OdDbObject* found = object();
  return found && found->isErased();
}

bool OdDbObjectId::isLive() const {
  const OdDbObject* found = object();
  return found && !found->isErased();
}

OdDbDatabase* OdDbObjectId::database() const {
  const OdDbObject* found = object();
  return found ? found->database() : nullptr;
}

OdRxClass* OdDbObjectId::objectClass() const {
  const OdDbObject* found = object();
  return found ? found->isA() : nullptr;
}

OdDbObjectId OdDbObjectId::ownerId() const {
  const OdDbObject* found = object();
  return found ? found->ownerId() : OdDbObjectId();
}

OdDbHandle OdDbObjectId::handle() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot ? slot->handle : 0;
}

OdDbObjectId& OdDbObjectId::setFromOldId(std::int64_t number) {
  value_ = static_cast<std::uint64_t>(number);
  if (!isValid()) value_ = 0;
  return *this;
}

OdResult OdDbObjectId::admit(OdDbObject* ofRightClass, OdDb::OpenMode mode,
                             OdDb::ErasedObjects erased) const {
  if (isNull()) return eNullObjectId;
  const OdDbObject* found = ofRightClass ? ofRightClass : object();
  if (!found) return eUnknownObjectId;
  if (found->isErased() && erased == OdDb::kSkipErased) return eWasErased;
  if (!ofRightClass) return eNotThatKindOfClass;
  return mode == OdDb::kForWrite ? ofRightClass->upgradeOpen() : eOk;
}

OdDbObjectIdArray liveIds(OdDbObjectIdArray ids) {
  std::erase_if(ids, [](OdDbObjectId id) { return !id.isLive(); });
  return ids;
}

OdDbObjectId copyOf(const OdDbIdMapping& copies, OdDbObjectId id) {
  const auto copy = copies.find(id);
  return copy == copies.end() ? id : copy->second;
}

OdDbObjectIdArray withoutIds(OdDbObjectIdArray ids, const OdDbObjectIdArray& unwanted) {
  const OdDbObjectIdSet dropped = toSet(unwanted);
  std::erase_if(ids, [&](OdDbObjectId id) { return dropped.contains(id); });
  return ids;
}
