/*
 * Adds a second set of objects, those that only turn, to a stretch action. Each hook calls the
 * stretch version first and then does the same for this set, so both are tested, committed,
 * dropped and entered in the tables together.
 */
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"

#include "bedit/CTzBeditActionMaps.h"

void KyDbBlockPolarStretchActionEntity::initConnections(bool followsBasePoint) {
  // Index 0 names the base point and 1 the end, so true gives BaseXDelta and BaseYDelta. The pair
  // must come first, since connections are filed by position.
  const auto [x, y] = getConnectionString(followsBasePoint ? 0 : 1);
  assignConnections({x, y, L"Base", L"End", L"UpdatedBase", L"UpdatedEnd"});
}

bool KyDbBlockPolarStretchActionEntity::isObjectAss() const {
  return KyDbBlockStretchActionEntity::isObjectAss() || rotated_.hasMembers();
}

void KyDbBlockPolarStretchActionEntity::appendPendingObjects(OdDbObjectIdArray& ids) const {
  KyDbBlockStretchActionEntity::appendPendingObjects(ids);
  ids.insert(ids.end(), rotated_.pending().begin(), rotated_.pending().end());
}

void KyDbBlockPolarStretchActionEntity::commitPendingObjects() {
  KyDbBlockStretchActionEntity::commitPendingObjects();
  if (isDBResident()) {
    // The stretch set has to be committed by now, as its new members decide what is removed. If it
    // holds {A, B} and {B, C} is staged for turning, only C remains.
    const OdDbObjectIdSet stretched = toSet(objectSet().committed());
    OdDbObjectIdArray onlyRotated = rotated_.pending();
    std::erase_if(onlyRotated, [&](OdDbObjectId id) { return stretched.contains(id); });
    rotated_.stage(std::move(onlyRotated));
  }
  rotated_.commit();
}

void KyDbBlockPolarStretchActionEntity::dropPendingObjects() {
  KyDbBlockStretchActionEntity::dropPendingObjects();
  rotated_.dropStaged();
}

void KyDbBlockPolarStretchActionEntity::enterTables(CTzBeditActionMaps& maps) const {
  KyDbBlockStretchActionEntity::enterTables(maps);
  maps.addAction(CTzBeditActionMaps::kRotateTable, objectId(), rotated_.committed());
}

void KyDbBlockPolarStretchActionEntity::leaveTables(CTzBeditActionMaps& maps) const {
  KyDbBlockStretchActionEntity::leaveTables(maps);
  // The rotate table has its own removal; without it the old entries would outlast the commit.
  maps.removeRotateAction(objectId());
}

OdResult KyDbBlockPolarStretchActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockStretchActionEntity::dwgInFields(filer);
  // The connections after the first kAxisConnections are read here, before the rotated set, just
  // as dwgOutFields writes them.
  readConnections(filer, kAxisConnections, kConnections);
  readObjectSet(filer, rotated_);
  return filer.filerStatus();
}

void KyDbBlockPolarStretchActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockStretchActionEntity::dwgOutFields(filer);
  writeConnections(filer, kAxisConnections, kConnections);
  filer.write(rotated_);
}
