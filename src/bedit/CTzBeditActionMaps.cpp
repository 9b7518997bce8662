#include "bedit/CTzBeditActionMaps.h"

#include "entities/actions/KyDbBlockArrayActionEntity.h"

void CTzBeditActionMaps::clear() { *this = {}; }

void CTzBeditActionMaps::objectErased(OdDbObjectId objectId) const {
  for (const Table table : {kObjectTable, kRotateTable}) {
    for (const OdDbObjectId id : OdDbObjectIdArray(find(table, objectId))) {
      if (const auto action = id.openObject<KyDbBlockActionEntity>(OdDb::kForWrite))
        action->noteObjectErased();
    }
  }
}

void CTzBeditActionMaps::addAction(Table table, OdDbObjectId objectId, const KyDbBlockActionEntity& action) {
  tables_[table][objectId].push_back(action.objectId());
}

void CTzBeditActionMaps::removeAction(OdDbObjectId objectId, OdDbObjectId actionId) {
  remove(kObjectTable, objectId, actionId);
}

void CTzBeditActionMaps::removeRotateAction(OdDbObjectId objectId, OdDbObjectId actionId) {
  remove(kRotateTable, objectId, actionId);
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
  return isInArrayAction(objectId) && arrayActionOf(objectId) != actionId;
}

OdDbObjectId CTzBeditActionMaps::arrayActionOf(OdDbObjectId objectId) const {
  for (const OdDbObjectId id : findActions(objectId)) {
    if (id.isKindOf<KyDbBlockArrayActionEntity>()) return id;
  }
  return {};
}

const OdDbObjectIdArray& CTzBeditActionMaps::find(Table table, OdDbObjectId objectId) const {
  static const OdDbObjectIdArray kNone;
  const auto found = tables_[table].find(objectId);
  return found == tables_[table].end() ? kNone : found->second;
}

void CTzBeditActionMaps::remove(Table table, OdDbObjectId objectId, OdDbObjectId actionId) {
  const auto found = tables_[table].find(objectId);
  const int index = found == tables_[table].end() ? -1 : indexOf(found->second, actionId);
  if (index < 0) return;
  found->second.erase(found->second.begin() + index);
  if (found->second.empty()) tables_[table].erase(found);
}
