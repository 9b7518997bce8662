/*
 * Keeps the links of a block action: to the parameter that drives it and to the objects it works
 * on. A linked change of parameter goes through moveLinks, which edits the parameters' own lists.
 * A change of objects is staged first; updateObjectIds then tests it for a cycle, commits it and
 * brings the editor's tables up to date. Erasing, restoring and reading renew the same links, and
 * drawing consults them to decide whether the alert glyph is needed. Derived classes with more
 * objects join in by overriding the hooks for pending objects and for tables.
 */
#include "entities/actions/KyDbBlockActionEntity.h"

#include <array>

#include "bedit/CTzBeditData.h"
#include "common/ElementClasses.h"
#include "common/Texts.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"

namespace {

struct ActionTraits {
  CTzResString name;
  std::array<ParameterKind, 4> drivenBy;
};

// The row is found by distance from kMove, so the rows must stand in the order of ActionKind,
// without gaps. A kind added there needs its row at the same place here, or later kinds read the
// wrong traits.
const ActionTraits& traitsOf(ActionKind kind) {
  using enum ParameterKind;
  static constexpr ActionTraits kByKind[] = {
      {texts::kMove, {kPoint, kLinear, kPolar, kXY}},
      {texts::kScale, {kLinear, kPolar, kXY}},
      {texts::kStretch, {kPoint, kLinear, kPolar, kXY}},
      {texts::kPolarStretch, {kPolar}},
      {texts::kRotation, {kRotation}},
      {texts::kFlip, {kFlip}},
      {texts::kArray, {kLinear, kPolar, kXY}},
      {texts::kLookup, {kLookup}},
  };
  return kByKind[static_cast<int>(kind) - static_cast<int>(ActionKind::kMove)];
}

struct ConnectionNames {
  const wchar_t *x, *y;
};
// By the index of the point; the last row is for a parameter with only one.
using ConnectionTable = std::array<ConnectionNames, 5>;

// Indices 0 to 3 pick their own row, and whatever lies outside the table falls back to the last.
// The -1 that getUnconGrip gives for a lone grip therefore ends at the names without Base or End.
KyDbBlockActionEntity::ConnectionPair connectionsOfPoint(const ConnectionTable& table, int pointIndex) {
  const auto& [x, y] = isIndexOf(table, pointIndex) ? table[pointIndex] : table.back();
  return {x, y};
}

// The corners of the lightning bolt, in multiples of its height.
constexpr OdGeVector3d kBolt[] = {{-0.022, -0.1}, {-0.33, -0.1}, {0.11, 0.5},
                                  {0.022, 0.1},   {0.33, 0.1},   {-0.11, -0.5}};
constexpr int kBoltHeightUnits = 5;
constexpr int kCornerBesideName = 3;
constexpr int kNameGapUnits = 3;

bool drawBolt(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, double height) {
  const OdGiTraitsGuard traits(worldDraw);
  OdGePoint3dArray corners;
  for (const OdGeVector3d& corner : kBolt) corners.push_back(centre + corner * height);
  worldDraw.subEntityTraits().setColor(kColorYellow);
  worldDraw.subEntityTraits().setFillType(kOdGiFillAlways);
  if (!worldDraw.geometry().polygon(corners)) return false;
  // A polygon closes itself but a polyline does not, so the outline needs the first corner again
  // as its seventh point.
  corners.push_back(corners.front());
  setOutlineTraits(worldDraw);
  return worldDraw.geometry().polyline(corners);
}

}  // namespace

KyDbBlockActionEntity::ConnectionPair KyDbBlockActionEntity::getConnectionString(int pointIndex) {
  constexpr ConnectionTable kNames{{{L"BaseXDelta", L"BaseYDelta"},
                                    {L"EndXDelta", L"EndYDelta"},
                                    {L"EndXDelta", L"BaseYDelta"},
                                    {L"BaseXDelta", L"EndYDelta"},
                                    {L"XDelta", L"YDelta"}}};
  return connectionsOfPoint(kNames, pointIndex);
}

KyDbBlockActionEntity::ConnectionPair KyDbBlockActionEntity::getGripConnectionString(int pointIndex) {
  constexpr ConnectionTable kNames{{{L"UpdatedBaseX", L"UpdatedBaseY"},
                                    {L"UpdatedEndX", L"UpdatedEndY"},
                                    {L"UpdatedEndX", L"UpdatedBaseY"},
                                    {L"UpdatedBaseX", L"UpdatedEndY"},
                                    {L"UpdatedX", L"UpdatedY"}}};
  return connectionsOfPoint(kNames, pointIndex);
}

int KyDbBlockActionEntity::getUnconGrip(int gripNumber, int gripCount) {
  // 0 and 1 change places, and so do 2 and 3.
  return gripCount < 2 ? -1 : (gripNumber & 3) ^ 1;
}

OdString KyDbBlockActionEntity::getActionType() const { return traitsOf(kind_).name.load(); }

void KyDbBlockActionEntity::initParam() { restoreName(getSequenceName(getActionType())); }

OdString KyDbBlockActionEntity::getConnections(int index) const {
  return isIndexOf(readField(connections_), index) ? connections_[index] : OdString();
}

void KyDbBlockActionEntity::setConnections(const OdString& name, int index) {
  if (isIndexOf(connections_, index)) writeField(connections_[index], name);
}

bool KyDbBlockActionEntity::isMatchedParam(const OdDbObject* object) const {
  // The cast of a null pointer is null, so null gives false. openMatchedParam relies on this when
  // the id could not be opened as a parameter.
  const auto* parameter = dynamic_cast<const KyDbBlockGripParameterEntity*>(object);
  return parameter && contains(traitsOf(kind_).drivenBy, parameter->kind());
}

OdSmartPtr<KyDbBlockGripParameterEntity> KyDbBlockActionEntity::openMatchedParam(OdDbObjectId id) const {
  if (const auto grip = id.openObject<KyDbBlockGripEntity>()) id = grip->getParameterId();
  const auto parameter = id.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
  return isMatchedParam(parameter.get()) ? parameter : nullptr;
}

OdSmartPtr<KyDbBlockGripParameterEntity> KyDbBlockActionEntity::getParameterEntity(
    OdDb::OpenMode mode) const {
  if (readField(parameterIds_).empty()) return nullptr;
  return parameterIds_.front().openObject<KyDbBlockGripParameterEntity>(mode);
}

void KyDbBlockActionEntity::setParameterId(KyDbBlockGripParameterEntity& parameter) {
  // Goes to the virtual overload, so a lookup action adds a column here instead of replacing its
  // parameter.
  setParameterId(parameter.objectId(), true);
}

void KyDbBlockActionEntity::setParameterId(OdDbObjectId parameterId, bool link) {
  // Copied before the write, because moveLinks must still know which parameters to leave. With
  // link false no parameter's list is touched.
  const OdDbObjectIdArray former = getParameterIdArray();
  writeField(parameterIds_, OdDbObjectIdArray{parameterId});
  if (link) moveLinks(former, linkedParameterIds());
}

void KyDbBlockActionEntity::removeParameterId(KyDbBlockGripParameterEntity& parameter) {
  // Needed here because std::exchange below changes the field directly, not through writeField.
  assertWriteEnabled();
  // Only the driving parameter, the one at index 0, is let go. The list is emptied before
  // moveLinks runs, so the action no longer names the parameter when the parameter's side is
  // edited.
  if (indexOf(parameterIds_, parameter.objectId()) == 0) moveLinks(std::exchange(parameterIds_, {}), {});
}

OdDbObjectIdArray KyDbBlockActionEntity::linkedParameterIds() const {
  return parameterIds_.empty() ? OdDbObjectIdArray() : OdDbObjectIdArray{parameterIds_.front()};
}

void KyDbBlockActionEntity::moveLinks(const OdDbObjectIdArray& from, const OdDbObjectIdArray& to) {
  // Must come before database() is dereferenced below. An action outside a database has no id that
  // a parameter could list.
  if (!isDBResident()) return;
  // A link has two sides even when one of them lies on a locked layer.
  const OdDbLayerLockOverride unlocked(*database());
  for (const OdDbObjectId id : from) {
    const auto parameter = id.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
    // A parameter in both lists keeps its entry. From {A, B} to {B, C}, A loses the action, while
    // B and C go to the second loop. One that does not list the action is not asked to remove it.
    if (parameter && !contains(to, id) && contains(parameter->getActionObjIds(), objectId())) {
      parameter->removeActionObjId(objectId());
    }
  }
  for (const OdDbObjectId id : to) {
    const auto parameter = id.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
    if (parameter) parameter->addActionObjId(objectId());
  }
}

void KyDbBlockActionEntity::setMember(ActionObjectSet& set, OdDbObjectId id, bool member) {
  // Starts from the committed members, so anything staged earlier in this set is discarded. The
  // forced update below commits the action's other sets too, with whatever they have staged.
  OdDbObjectIdArray ids = set.committed();
  if (member) {
    ids.push_back(id);
  } else {
    std::erase(ids, id);
  }
  set.stage(std::move(ids));
  updateObjectIds(true);
}

bool KyDbBlockActionEntity::updateObjectIds(bool force) {
  // On refusal the committed members and the tables stay as they were, and only the staged ones
  // are lost.
  if (!force && isContainSelf()) {
    dropPendingObjects();
    return false;
  }
  assertWriteEnabled();
  // The order matters: the old entries leave the tables first, and setObjsActMap comes after the
  // commit because enterTables reads the committed members.
  if (CTzBeditActionMaps* maps = editorTables()) leaveTables(*maps);
  commitPendingObjects();
  setObjsActMap();
  return true;
}

CTzBeditActionMaps* KyDbBlockActionEntity::editorTables() const {
  CTzBeditData* editor = isDBResident() ? getBeditData(database()) : nullptr;
  return editor ? &editor->actionMaps : nullptr;
}

void KyDbBlockActionEntity::setObjsActMap() {
  // An erased action can still commit a set, for instance during undo, but must not show up in the
  // tables.
  if (CTzBeditActionMaps* maps = isErased() ? nullptr : editorTables()) enterTables(*maps);
}

void KyDbBlockActionEntity::enterTables(CTzBeditActionMaps& maps) const {
  maps.addAction(CTzBeditActionMaps::kObjectTable, objectId(), objects_.committed());
}

void KyDbBlockActionEntity::leaveTables(CTzBeditActionMaps& maps) const { maps.removeAction(objectId()); }

void KyDbBlockActionEntity::appendPendingObjects(OdDbObjectIdArray& ids) const {
  ids.insert(ids.end(), objects_.pending().begin(), objects_.pending().end());
}

bool KyDbBlockActionEntity::isContainActionNoSelf(OdDbObjectId sought) const {
  // A graph from a file may hold a cycle already.
  OdDbObjectIdSet visited;
  OdDbObjectIdArray reached;
  appendPendingObjects(reached);
  // A breadth-first walk over a list that grows while it is read, hence the index and the copied
  // id: an insertion may move the storage. If A stages {B}, B holds C, and C is a chaining
  // parameter that lists A, the list becomes B, C, A and the third step finds A.
  for (std::size_t i = 0; i < reached.size(); ++i) {
    const OdDbObjectId id = reached[i];
    // An action that has no id yet asks for the null id, and a null entry must not count as the
    // action itself.
    if (id == sought && !id.isNull()) return true;
    // Plain geometry leads nowhere, so it is not opened. An element seen before is not expanded
    // again, which ends the walk when the graph has a cycle that misses the sought id.
    if (!isElementClass(id.objectClass()) || !visited.insert(id).second) continue;
    if (const auto action = id.openObject<KyDbBlockActionEntity>()) action->appendPendingObjects(reached);
    if (const auto parameter = id.openObject<KyDbBlockPropParameterEntity>();
        parameter && parameter->isChainActions()) {
      reached.insert(reached.end(), parameter->getActionObjIds().begin(), parameter->getActionObjIds().end());
    }
  }
  return false;
}

void KyDbBlockActionEntity::erased(bool erasing) {
  if (erasing) {
    // The action's own parameter ids are left alone, so that the other branch can link them again
    // when the erase is undone.
    moveLinks(getParameterIdArray(), {});
    if (CTzBeditActionMaps* maps = editorTables()) leaveTables(*maps);
  } else {
    moveLinks({}, linkedParameterIds());
    setObjsActMap();
  }
  KyDbBlockElementEntity::erased(erasing);
}

bool KyDbBlockActionEntity::InExIcon(const OdGePoint3d& point) const {
  return liesOnExclaimIcon(alertBounds_, point);
}

bool KyDbBlockActionEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGiTraitsGuard traits(worldDraw);
  const double unit = getElementSize(L"BGRIPOBJSIZE");
  const double boltHeight = kBoltHeightUnits * unit;
  if (!drawBolt(worldDraw, getPosition(), boltHeight)) return false;

  const double textHeight = getElementSize(L"BPARAMETERSIZE");
  // Outside a database the links are not expected yet, so no alert is drawn there.
  const bool incomplete = isDBResident() && !(isParameterAss() && isObjectAss());
  if (incomplete && !drawExclaimIcon(worldDraw, position_, textHeight, alertBounds_)) return false;

  setWorldDrawColor(worldDraw, L"BACTIONCOLOR");
  // The name starts beside the fourth corner, (0.022, 0.1). With a unit of 2 the bolt is 10 high,
  // the corner lies at (0.22, 1), and the gap adds 6.
  const OdGeVector3d toName = kBolt[kCornerBesideName] * boltHeight + OdGeVector3d{kNameGapUnits * unit};
  return drawLabel(worldDraw, name_, position_ + toName, textHeight);
}

void KyDbBlockActionEntity::readConnections(OdDbDwgFiler& filer, int first, int end) {
  // The range excludes end, and connections_ must already be that long, as the constructor's count
  // makes it.
  for (int index = first; index < end; ++index) filer.read(connections_[index]);
}

void KyDbBlockActionEntity::writeConnections(OdDbDwgFiler& filer, int first, int end) const {
  for (int index = first; index < end; ++index) filer.write(connections_[index]);
}

void KyDbBlockActionEntity::readObjectSet(OdDbDwgFiler& filer, ActionObjectSet& set) {
  // Outside undo the ids remain staged after reading, and take effect only when updateObjectIds is
  // called later.
  set.stage(filer.next<OdDbObjectIdArray>());
  if (filer.filerType() != OdDbDwgFiler::kUndoFiler) return;
  // What undo brings back was committed once, so it needs no test.
  if (set.pending() == set.committed().ids()) {
    set.dropStaged();
  } else {
    updateObjectIds(true);
  }
}

OdResult KyDbBlockActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockElementEntity::dwgInFields(filer);
  readObjectSet(filer, objects_);
  loadParameterId(filer);
  return filer.filerStatus();
}

void KyDbBlockActionEntity::loadParameterId(OdDbDwgFiler& filer) {
  const OdDbObjectIdArray former = getParameterIdArray();
  filer.read(parameterIds_);
  // Null ids are taken out so that an empty list means no parameter and the first entry is a real
  // one: {null, P} becomes {P}, and P drives the action.
  std::erase(parameterIds_, OdDbObjectId());
  relinkAfterReading(filer, former);
}

void KyDbBlockActionEntity::relinkAfterReading(const OdDbDwgFiler& filer, const OdDbObjectIdArray& former) {
  // Undo restores the parameters' lists from their own records.
  if (filer.filerType() != OdDbDwgFiler::kUndoFiler) moveLinks(former, linkedParameterIds());
}

void KyDbBlockActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockElementEntity::dwgOutFields(filer);
  // The objects come before the parameters, the order in which dwgInFields takes them.
  filer.write(objects_, parameterIds_);
}
