#include "kit/db/OdDbObjectId.h"

#include <algorithm>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbDatabase.h"

OdDbObject* OdDbObjectId::object() const {
  const OdDbDatabase::Slot* slot = OdDbDatabase::slotOf(*this);
  return slot ? slot->object.get() : nullptr;
}

bool OdDbObjectId::isErased() const { return OdDbDatabase::isErasedSlot(*this).value_or(false); }

bool OdDbObjectId::isLive() const { return !OdDbDatabase::isErasedSlot(*this).value_or(true); }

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
  OdDbDatabase::dropIdsNotLive(ids);
  return ids;
}

OdDbObjectId copyOf(const OdDbIdMapping& copies, OdDbObjectId id) {
  const auto copy = copies.find(id);
  return copy == copies.end() ? id : copy->second;
}

// Sorted unwanted ids are looked up in order: lists of ids mostly come in the order of creation, and then
// each search starts where the last one ended, with no set to build. Others, such as a list in which a few
// were made later, are marked a bit an id over their span, or where that is far more than they are, sorted.
OdDbObjectIdArray withoutIds(OdDbObjectIdArray ids, const OdDbObjectIdArray& unwanted) {
  if (ids.empty() || unwanted.empty()) return ids;
  if (!std::is_sorted(unwanted.begin(), unwanted.end())) {
    const ObjectIdMarks marks(unwanted);
    if (marks.isDense()) {
      std::erase_if(ids, [&](OdDbObjectId id) { return marks.holds(id); });
      return ids;
    }
    OdDbObjectIdArray sorted = unwanted;
    std::sort(sorted.begin(), sorted.end());
    return withoutIds(std::move(ids), sorted);
  }
  auto from = unwanted.begin();
  OdDbObjectId previous;
  std::erase_if(ids, [&](OdDbObjectId id) {
    if (id < previous) from = unwanted.begin();
    previous = id;
    from = std::lower_bound(from, unwanted.end(), id);
    return from != unwanted.end() && *from == id;
  });
  return ids;
}
