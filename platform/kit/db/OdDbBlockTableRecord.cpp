#include "kit/db/OdDbBlockTableRecord.h"

#include <algorithm>
#include <set>
#include <span>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbBlockReference.h"

namespace {

constexpr std::wstring_view kSortentsKey = L"DRAW_ORDER";

bool liesInLiveBlock(const OdDbBlockReference* reference) {
  return !reference->isErased() && reference->ownerId().isLive();
}

}  // namespace

void OdDbSortentsTable::getRelativeDrawOrder(OdDbObjectIdArray& ids) const {
  OdDbObjectIdSet unplaced = toSet(ids);
  OdDbObjectIdArray sorted;
  const auto place = [&](const OdDbObjectIdArray& candidates) {
    for (const OdDbObjectId id : candidates) {
      if (unplaced.erase(id)) sorted.push_back(id);
    }
  };
  place(readField(order_));
  place(ids);
  ids = std::move(sorted);
}

void OdDbSortentsTable::setRelativeDrawOrder(const OdDbObjectIdArray& ids) {
  const OdDbObjectId blockId = ownerId().ownerId();
  OdDbObjectIdArray order = blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds(OdDb::kWithErased);
  getRelativeDrawOrder(order);

  OdDbObjectIdSet moving;
  OdDbObjectIdArray wanted;
  for (const OdDbObjectId id : ids) {
    if (id.ownerId() == blockId && moving.insert(id).second) wanted.push_back(id);
  }
  auto next = wanted.begin();
  for (OdDbObjectId& id : order) {
    if (moving.contains(id)) id = *next++;
  }
  writeField(order_, std::move(order));
}

OdResult OdDbSortentsTable::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  filer.read(order_);
  return filer.filerStatus();
}

void OdDbSortentsTable::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(order_);
}

OdDbObjectId OdDbBlockTableRecord::appendOdDbEntity(OdDbEntity& entity) {
  if (!database()) throw OdError(eNoDatabase);
  // Undo erases the entity and leaves it listed, so a long list is not saved for each append.
  assertWriteEnabledWithoutSnapshot();
  // Room first, so that the entity is listed whenever it is in the database.
  if (entityIds_.size() == entityIds_.capacity()) entityIds_.reserve(2 * entityIds_.size() + 1);
  entityIds_.push_back(database()->adopt(entity, objectId()));
  database()->announce(entity);
  return entity.objectId();
}

OdDbObjectIdArray OdDbBlockTableRecord::entityIds(OdDb::ErasedObjects erased) const {
  return erased == OdDb::kWithErased ? readField(entityIds_) : liveIds(readField(entityIds_));
}

OdDbObjectIdArray OdDbBlockTableRecord::entityIdsInDrawOrder() const {
  OdDbObjectIdArray ids = entityIds();
  if (const auto table = sortentsTableId().openObject<OdDbSortentsTable>()) table->getRelativeDrawOrder(ids);
  return ids;
}

// The block comes to own what it lists, so undo needs no record for each entity that changes hands. Undo
// keeps the part of the former list that differs from the new one: the ids before and after it are still
// at the start of the list when undo comes, since what is appended meanwhile goes after them.
void OdDbBlockTableRecord::replaceEntityIds(OdDbObjectIdArray ids) {
  assertWriteEnabledWithoutSnapshot();
  // Recorded first, so that a lack of memory leaves the list as it was.
  const OdDbObjectIdArray& former = entityIds_;
  const auto [front, back] = commonEnds(former, ids);
  OdDbObjectIdArray middle(former.begin() + front, former.end() - back);
  const std::size_t size = ids.size();
  database()->undoLog().recordChange([this, front, back, size, middle = std::move(middle)] {
    const OdDbObjectPtr open = forceOpen();
    const auto listed = entityIds_.begin();
    OdDbObjectIdArray restored(listed, listed + front);
    restored.insert(restored.end(), middle.begin(), middle.end());
    restored.insert(restored.end(), listed + (size - back), listed + size);
    replaceEntityIds(std::move(restored));
  });
  // Those at either end are listed already, and so owned.
  for (const OdDbObjectId id : std::span(ids.begin() + front, ids.end() - back)) {
    OdDbObject& entity = *OdDbDatabase::slotOf(id)->object;
    if (entity.ownerId_ == objectId()) continue;
    entity.ownerId_ = objectId();
    entity.noteWrite();
  }
  ++listRevision_;
  entityIds_ = std::move(ids);
}

void OdDbBlockTableRecord::assumeOwnershipOf(const OdDbObjectIdArray& ids) {
  OdDbObjectIdArray listed = entityIds_;
  OdDbObjectIdSet taken;
  for (const OdDbObjectId id : ids) {
    if (id.ownerId() != objectId() && taken.insert(id).second) listed.push_back(id);
  }
  listEntities(listed);
}

// Only the part of the list between the ends that it keeps can lose entities.
void OdDbBlockTableRecord::setEntities(const OdDbObjectIdArray& ids) {
  const OdDbObjectIdArray& listed = readField(entityIds_);
  if (listed == ids) return;
  const auto [front, back] = commonEnds(listed, ids);
  const ObjectIdMarks wanted(ids);
  const OdDbLayerLockOverride unlocked(*database());
  for (const OdDbObjectId id : liveIds({listed.begin() + front, listed.end() - back})) {
    if (wanted.holds(id)) continue;
    // An earlier one may have taken it along.
    if (const auto entity = id.openObject(OdDb::kForWrite)) entity->erase();
  }
  listEntities(ids);
}

void OdDbBlockTableRecord::listEntities(const OdDbObjectIdArray& ids) {
  assertWriteEnabledWithoutSnapshot();
  if (ids == entityIds_) return;
  // What stays at either end is listed already, and so known to be an entity of this database.
  const auto [front, back] = commonEnds(entityIds_, ids);
  const OdDbDatabase* const own = database();
  for (const OdDbObjectId id : std::span(ids.begin() + front, ids.end() - back)) {
    if (id.database() != own) throw OdError(eWrongDatabase);
    if (!id.isKindOf<OdDbEntity>()) throw OdError(eNotThatKindOfClass);
  }

  std::set<OdDbObjectId> formerOwners;
  const OdDbObjectId ownId = objectId();
  for (const OdDbObjectId id : std::span(ids.begin() + front, ids.end() - back)) {
    if (const OdDbObjectId ownerId = id.ownerId(); ownerId != ownId) formerOwners.insert(ownerId);
  }
  replaceEntityIds(ids);

  for (const OdDbObjectId ownerId : formerOwners) {
    const auto former = ownerId.openObject<OdDbBlockTableRecord>(OdDb::kForWrite, OdDb::kWithErased);
    if (!former) continue;
    OdDbObjectIdArray kept = former->entityIds_;
    std::erase_if(kept, [&](OdDbObjectId id) { return id.ownerId() != ownerId; });
    kept.shrink_to_fit();
    former->replaceEntityIds(std::move(kept));
  }
}

OdDbObjectIdArray OdDbBlockTableRecord::getBlockReferenceIds() const {
  if (!database()) return {};
  OdDbObjectIdArray ids;
  for (const OdDbBlockReference* reference : database()->blockReferences_[objectId()]) {
    if (liesInLiveBlock(reference)) ids.push_back(reference->objectId());
  }
  std::sort(ids.begin(), ids.end());
  return ids;
}

bool OdDbBlockTableRecord::hasBlockReferences() const {
  if (!database()) return false;
  const auto& references = database()->blockReferences_[objectId()];
  return std::any_of(references.begin(), references.end(), liesInLiveBlock);
}

OdDbObjectId OdDbBlockTableRecord::sortentsTableId() const {
  return findExtensionEntry(*this, {kSortentsKey});
}

OdSmartPtr<OdDbSortentsTable> OdDbBlockTableRecord::getSortentsTable() {
  auto table = sortentsTableId().openObject<OdDbSortentsTable>(OdDb::kForWrite);
  if (!table) {
    table = makeObject<OdDbSortentsTable>();
    makeExtensionDictionary(*this)->setAt(OdString(kSortentsKey), *table);
  }
  return table;
}

bool OdDbBlockTableRecord::isAnonymous() const { return getName().starts_with(kAnonymousBlockName); }

OdResult OdDbBlockTableRecord::dwgInFields(OdDbDwgFiler& filer) {
  OdDbSymbolTableRecord::dwgInFields(filer);
  filer.read(comments_, pathName_, insertUnits_);
  if (filer.filerType() == OdDbDwgFiler::kFileFiler) {
    filer.read(entityIds_);
    const auto isEntity = [](OdDbObjectId id) { return id.isKindOf<OdDbEntity>(); };
    if (!std::all_of(entityIds_.begin(), entityIds_.end(), isEntity)) filer.fail();
  }
  return filer.filerStatus();
}

void OdDbBlockTableRecord::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbSymbolTableRecord::dwgOutFields(filer);
  filer.write(comments_, pathName_, insertUnits_);
  if (filer.filerType() == OdDbDwgFiler::kFileFiler) filer.write(entityIds());
}

void OdDbBlockTableRecord::forgetOwned(const OdDbObjectIdSet& gone) {
  if (std::erase_if(entityIds_, [&](OdDbObjectId id) { return gone.contains(id); }) > 0) ++listRevision_;
}

void OdDbBlockTableRecord::appendOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbSymbolTableRecord::appendOwnedIds(ids);
  ids.insert(ids.end(), entityIds_.begin(), entityIds_.end());
}

void oddbClearBTREntityList(OdDbBlockTableRecord& record) { record.replaceEntityIds({}); }

void eraseAllEntities(OdDbBlockTableRecord& record) {
  const OdDbLayerLockOverride unlocked(*record.database());
  for (const OdDbObjectId id : record.entityIds()) {
    // An earlier one may have taken it along.
    if (const auto entity = id.openObject(OdDb::kForWrite)) entity->erase();
  }
  oddbClearBTREntityList(record);
}

void oddbEraseSortentsTable(OdDbBlockTableRecord& record) {
  const auto dictionary = record.extensionDictionary().openObject<OdDbDictionary>(OdDb::kForWrite);
  if (dictionary) dictionary->eraseAt(kSortentsKey);
}

// From the blocks to the references that show them, and on to the blocks that hold those, which are few,
// rather than from every entity into every block that it shows.
bool showsAnyBlock(const OdDbObjectIdArray& entityIds, const OdDbObjectIdSet& blockIds) {
  OdDbObjectIdSet reached = blockIds, showing;
  for (OdDbObjectIdArray waiting(blockIds.begin(), blockIds.end()); !waiting.empty();) {
    const auto block = waiting.back().openObject<OdDbBlockTableRecord>(OdDb::kForRead, OdDb::kWithErased);
    waiting.pop_back();
    if (!block) continue;
    for (const OdDbObjectId reference : block->getBlockReferenceIds()) {
      showing.insert(reference);
      const OdDbObjectId owner = reference.ownerId();
      if (reached.insert(owner).second) waiting.push_back(owner);
    }
  }
  // A few are each looked for along the list; many are looked up for each entity.
  constexpr std::size_t kMostSearchedAlong = 8;
  if (showing.size() > kMostSearchedAlong) {
    return std::any_of(entityIds.begin(), entityIds.end(),
                       [&](OdDbObjectId id) { return showing.contains(id); });
  }
  return std::any_of(showing.begin(), showing.end(), [&](OdDbObjectId reference) {
    return std::find(entityIds.begin(), entityIds.end(), reference) != entityIds.end();
  });
}
