/*
 * Resolves ids through the slots of OdDbDatabase, looked up anew at each call, since an id holds
 * only its number. The open template casts what object() finds and lets admit() decide whether it
 * is handed out. The free functions at the end filter or map ids without opening anything.
 */
#include "kit/db/OdDbObjectId.h"

#include <algorithm>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbDatabase.h"

OdDbObject* OdDbObjectId::object() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot ? slot->object.get() : nullptr;
}

bool OdDbObjectId::isErased() const { return OdDbDatabase::isErasedSlot(*this).value_or(false); }

// With no answer for the slot, the fallback makes this false, as in isErased: such an id is
// neither erased nor live.
bool OdDbObjectId::isLive() const { return !OdDbDatabase::isErasedSlot(*this).value_or(true); }

OdDbDatabase* OdDbObjectId::database() const {
  const OdDbObject* found = object();
  return found ? found->database() : nullptr;
}

OdRxClass* OdDbObjectId::objectClass() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot && slot->object ? slot->rxClass : nullptr;
}

OdDbObjectId OdDbObjectId::ownerId() const {
  const OdDbObject* found = object();
  return found ? found->ownerId() : OdDbObjectId();
}

bool OdDbObjectId::isWrittenSince(std::uint32_t mark) const {
  // The fallback is the highest stamp, so an unknown id counts as written since any lower mark.
  return OdDbDatabase::slotStamp(*this).value_or(~std::uint32_t{0}) > mark;
}

OdDbHandle OdDbObjectId::handle() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot ? slot->handle : 0;
}

OdDbObjectId& OdDbObjectId::setFromOldId(std::int64_t number) {
  value_ = static_cast<std::uint64_t>(number);
  // The look-up goes by value_, so the number is stored first; an erased object's id is kept.
  if (!isValid()) value_ = 0;
  return *this;
}

OdResult OdDbObjectId::admit(OdDbObject* ofRightClass, OdDb::OpenMode mode,
                             OdDb::ErasedObjects erased) const {
  if (isNull()) return eNullObjectId;
  // Null may mean no object or one of another class; looking again tells which.
  const OdDbObject* found = ofRightClass ? ofRightClass : object();
  if (!found) return eUnknownObjectId;
  if (found->isErased() && erased == OdDb::kSkipErased) return eWasErased;
  if (!ofRightClass) return eNotThatKindOfClass;
  return mode == OdDb::kForWrite ? ofRightClass->upgradeOpen() : eOk;
}

OdDbObjectIdArray liveIds(OdDbObjectIdArray ids) {
  OdDbDatabase::dropIdsNotLive(ids);
  return ids;
}

OdDbObjectId copyOf(const OdDbIdMapping& copies, OdDbObjectId id) {
  const auto copy = copies.find(id);
  return copy == copies.end() ? id : copy->second;
}

OdDbObjectIdArray withoutIds(OdDbObjectIdArray ids, const OdDbObjectIdArray& unwanted) {
  if (ids.empty() || unwanted.empty()) return ids;
  const ObjectIdMarks marks(unwanted);
  std::erase_if(ids, [&](OdDbObjectId id) { return marks.holds(id); });
  return ids;
}
