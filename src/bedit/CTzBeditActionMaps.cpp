/*
 * Finds the actions that hold an object by going through the entries of a table and searching the
 * sorted ids of each. An action gets its rank at its first addAction, shared by both tables, and
 * entries stay ascending by rank, so that an action's own entry is found by binary search.
 */
#include "bedit/CTzBeditActionMaps.h"

#include <algorithm>

#include "entities/actions/KyDbBlockArrayActionEntity.h"

// The ranks go too, so numbering starts again at 0.
void CTzBeditActionMaps::clear() { *this = {}; }

void CTzBeditActionMaps::reserve(std::size_t actions) {
  tables_[kObjectTable].reserve(tables_[kObjectTable].size() + actions);
  ranks_.reserve(ranks_.size() + actions);
}

void CTzBeditActionMaps::objectErased(OdDbObjectId objectId) const {
  for (const Table table : {kObjectTable, kRotateTable}) {
    // find returns an array of its own, so the loop does not depend on the tables staying
    // unchanged meanwhile. An action that holds the object in both tables is told twice.
    for (const OdDbObjectId id : find(table, objectId)) {
      if (const auto action = id.openObject<KyDbBlockActionEntity>(OdDb::kForWrite)) {
        action->noteObjectErased();
      }
    }
  }
}

void CTzBeditActionMaps::addAction(Table table, OdDbObjectId actionId, OdDbSharedIdArray objectIds) {
  OdArray<Entry>& entries = tables_[table];
  // A new action's rank is the number of those ranked before it, and a known one keeps its own.
  // With A, B and C at 0, 1 and 2, A goes back in front of B after a removal.
  const std::size_t rank = ranks_.try_emplace(actionId, ranks_.size()).first->second;
  auto entry = std::ranges::lower_bound(entries, rank, {}, &Entry::rank);
  if (entry == entries.end() || entry->rank != rank) entry = entries.insert(entry, {actionId, rank});
  // The binary search in find relies on this order.
  entry->objectIds = objectIds.sorted();
}

bool CTzBeditActionMaps::hasAction(OdDbObjectId objectId, OdDbObjectId actionId) const {
  return contains(findActions(objectId), actionId);
}

bool CTzBeditActionMaps::hasRotateAction(OdDbObjectId objectId, OdDbObjectId actionId) const {
  return contains(findRotateActions(objectId), actionId);
}

bool CTzBeditActionMaps::isInArrayAction(OdDbObjectId objectId) const {
  return !arrayActionOf(objectId).isNull();
}

bool CTzBeditActionMaps::isInOtherArrayAction(OdDbObjectId objectId, OdDbObjectId actionId) const {
  // The first test is needed because the null id of an object in no array action would also differ
  // from actionId.
  return isInArrayAction(objectId) && arrayActionOf(objectId) != actionId;
}

OdDbObjectId CTzBeditActionMaps::arrayActionOf(OdDbObjectId objectId) const {
  for (const OdDbObjectId id : findActions(objectId)) {
    if (id.isKindOf<KyDbBlockArrayActionEntity>()) return id;
  }
  return {};
}

OdDbObjectIdArray CTzBeditActionMaps::find(Table table, OdDbObjectId objectId) const {
  OdDbObjectIdArray actionIds;
  for (const Entry& entry : tables_[table]) {
    if (std::ranges::binary_search(entry.objectIds, objectId)) actionIds.push_back(entry.actionId);
  }
  return actionIds;
}

void CTzBeditActionMaps::remove(Table table, OdDbObjectId actionId) {
  const auto rank = ranks_.find(actionId);
  if (rank == ranks_.end()) return;
  OdArray<Entry>& entries = tables_[table];
  const auto entry = std::ranges::lower_bound(entries, rank->second, {}, &Entry::rank);
  // lower_bound may stop at the entry of a later action, hence the comparison. The rank itself
  // stays in ranks_.
  if (entry != entries.end() && entry->rank == rank->second) entries.erase(entry);
}
