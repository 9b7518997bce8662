/*
 * Keeps two id lists, the grips by index and the actions in ascending order, and derives from them
 * the number of the idle grip that decides whether the alert glyph is drawn. Grips enter through
 * setGripNumber or addGrip, which both end in setGripIdAt, and leave through eraseGripsFrom or
 * when another grip takes their slot. Erasing or restoring the parameter goes through erased(),
 * which takes its grips and actions along except during undo. Grips and actions can call back
 * while they are being changed, so the loops here work on copies or take an id off the list first.
 */
#include "entities/parameters/KyDbBlockGripParameterEntity.h"

#include <algorithm>

#include "common/OpenHelpers.h"
#include "entities/ElementDrawing.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "kit/db/OdDbDatabase.h"

namespace {

// Opens erased objects too, since restoring has to reach a grip that is erased. An id that yields
// no object is passed over.
void setGripErased(OdDbObjectId gripId, bool erasing) {
  if (const auto grip = gripId.openObject(OdDb::kForWrite, OdDb::kWithErased)) grip->erase(erasing);
}

}  // namespace

// Alignment starts without an alert. The other kinds start at 0, so they count as alerted until a
// recount says otherwise.
KyDbBlockGripParameterEntity::KyDbBlockGripParameterEntity(ParameterKind kind)
    : KyDbBlockParameterEntity(kind), noActGrip_(kind == ParameterKind::kAlignment ? kNoAlert : 0) {}

// Valid grip indices run from 0 to one below this limit: 0 and 1 for a linear parameter, 0 to 3
// for an XY one.
int KyDbBlockGripParameterEntity::getGripLimit() const {
  switch (kind()) {
    case ParameterKind::kLinear:
    case ParameterKind::kPolar:
      return 2;
    case ParameterKind::kXY:
      return 4;
    default:
      return 1;
  }
}

// Null slots are left out: a list of A, null, B counts 2 although its last index is 2.
int KyDbBlockGripParameterEntity::getGripCount() const {
  return static_cast<int>(
      std::ranges::count_if(getGripObjectIds(), [](OdDbObjectId id) { return !id.isNull(); }));
}

OdArray<ActionKind> KyDbBlockGripParameterEntity::getMatchedAction() const {
  using enum ActionKind;
  switch (kind()) {
    case ParameterKind::kPoint:
      return {kMove, kStretch};
    case ParameterKind::kLinear:
    case ParameterKind::kXY:
      return {kArray, kMove, kScale, kStretch};
    case ParameterKind::kPolar:
      return {kArray, kMove, kScale, kStretch, kPolarStretch};
    case ParameterKind::kRotation:
      return {kRotate};
    case ParameterKind::kFlip:
      return {kFlip};
    case ParameterKind::kLookup:
    case ParameterKind::kVisibility:
      return {kLookup};
    // Alignment ends here. It suits no action, which agrees with its alert being off from the
    // start.
    default:
      return {};
  }
}

bool KyDbBlockGripParameterEntity::isMatchedAction(ActionKind action) const {
  return contains(getMatchedAction(), action);
}

OdDbObjectId KyDbBlockGripParameterEntity::getGripObjectId(int index) const {
  return isIndexOf(getGripObjectIds(), index) ? gripIds_[index] : OdDbObjectId();
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockGripParameterEntity::getAssociatedGrip(OdDb::OpenMode mode,
                                                                                int index) const {
  return getGripObjectId(index).openObject<KyDbBlockGripEntity>(mode);
}

OdGePoint3d KyDbBlockGripParameterEntity::getGripPosition(int index) const {
  // The overrides of gripPositionAt may read their fields directly, so read access is checked
  // before the call.
  assertReadEnabled();
  return index >= 0 && index < getGripLimit() ? gripPositionAt(index) : OdGePoint3d::kOrigin;
}

bool KyDbBlockGripParameterEntity::setGripNumber(int count) {
  if (!isDBResident()) return false;
  assertWriteEnabled();
  if (count < 0 || count > getGripLimit()) return false;
  // Only empty slots are filled and existing grips stay. A linear parameter that holds grip 0 and
  // is asked for 2 gets a new one at index 1. If model space cannot be opened, the grips made so
  // far remain and the answer is false.
  for (int index = 0; index < count; ++index) {
    if (getGripObjectId(index).isNull() && !appendToModelSpace(*createGrip(), index)) return false;
  }
  eraseGripsFrom(count);
  // The recount comes last because findNoActGrip depends on the length of the grip list.
  countNoActGrip();
  return true;
}

bool KyDbBlockGripParameterEntity::appendToModelSpace(KyDbBlockGripEntity& grip, int index) {
  const auto modelSpace = openModelSpace(database(), OdDb::kForWrite);
  if (!modelSpace) return false;
  grip.setDatabaseDefaults(database());
  // The current visibility state may hide the parameter.
  grip.setVisibility(visibility());
  kydbSetBvModeFaded(grip, isFaded());
  grip.associateTo(objectId(), index);
  grip.setBase(getGripPosition(index));
  grip.PropModify(*this);
  // The grip has no id of its own until the append, so the slot is filled from the id which that
  // returns.
  setGripIdAt(modelSpace->appendOdDbEntity(grip), index);
  return true;
}

int KyDbBlockGripParameterEntity::addGrip(KyDbBlockGripEntity& grip) {
  assertWriteEnabled();
  // Takes the place after the end of the list and does not look for null slots. With a limit of 2,
  // a list of A, null is full and the answer is -1.
  const int index = countOf(getGripObjectIds());
  if (index >= getGripLimit()) return -1;
  // The overload preserves the position it finds, so the base is set first to give the grip its
  // position at the new place.
  grip.setBase(getGripPosition(index));
  return addGrip(grip, index);
}

int KyDbBlockGripParameterEntity::addGrip(KyDbBlockGripEntity& grip, int index) {
  if (index < 0 || index >= getGripLimit()) return -1;
  setGripIdAt(grip.objectId(), index);
  // Read before setBase, which may shift the grip, and put back after it.
  const OdGePoint3d position = grip.getPosition();
  grip.setBase(getGripPosition(index));
  grip.setPosition(position);
  grip.associateTo(objectId(), index);
  return index;
}

void KyDbBlockGripParameterEntity::setGripIdAt(OdDbObjectId gripId, int index) {
  assertWriteEnabled();
  // Growing the list by more than one leaves null slots in between.
  if (index >= countOf(gripIds_)) gripIds_.resize(index + 1);
  // The new id is in the slot before the displaced grip is erased. When that grip reports back to
  // eraseGrip, it is no longer listed and the call ends there instead of erasing the newcomer.
  // Setting the same id again erases nothing.
  const OdDbObjectId displacedId = std::exchange(gripIds_[index], gripId);
  if (displacedId != gripId) setGripErased(displacedId, true);
}

void KyDbBlockGripParameterEntity::eraseGripsFrom(int index) {
  assertWriteEnabled();
  if (!isDBResident()) return;
  const OdDbLayerLockOverride unlocked(*database());
  // Works from the back and also drops null slots that end up last: erasing from 2 in A, null, B
  // removes B, then the null, and leaves A.
  while (!gripIds_.empty() && (countOf(gripIds_) > index || gripIds_.back().isNull())) {
    const OdDbObjectId gripId = gripIds_.back();
    // Taken off the list before it is erased, so that a call back to eraseGrip finds nothing to
    // do.
    gripIds_.pop_back();
    setGripErased(gripId, true);
  }
}

void KyDbBlockGripParameterEntity::eraseGrip(int index, OdDbObjectId gripId, bool erasing) {
  if (index < 0 || index >= getGripLimit()) return;
  if (erasing) {
    // A grip that is not listed has been let go already.
    if (isErased() || !contains(gripIds_, gripId)) return;
    eraseGripsFrom(index);
  } else {
    // Whatever other grip has taken this slot in the meantime is erased by setGripIdAt.
    setGripIdAt(gripId, index);
  }
  countNoActGrip();
}

void KyDbBlockGripParameterEntity::updateGripPos() const {
  for (int index = 0; index < countOf(getGripObjectIds()); ++index) {
    // Null slots and grips that cannot be opened are skipped. The parameter itself is not changed,
    // hence the const.
    if (const auto grip = getAssociatedGrip(OdDb::kForWrite, index)) {
      grip->setBase(getGripPosition(index));
      grip->PropModify(*this);
    }
  }
}

void KyDbBlockGripParameterEntity::addActionObjId(OdDbObjectId actionId) {
  assertWriteEnabled();
  // The search keeps the list ascending and free of duplicates.
  const auto place = std::lower_bound(actionIds_.begin(), actionIds_.end(), actionId);
  if (place == actionIds_.end() || *place != actionId) actionIds_.insert(place, actionId);
  // A new action can clear or renumber an alert but not raise one, so kNoAlert is left as it is.
  if (noActGrip_ != kNoAlert) countNoActGrip();
}

void KyDbBlockGripParameterEntity::removeActionObjId(OdDbObjectId actionId) {
  assertWriteEnabled();
  std::erase(actionIds_, actionId);
  // Recounted without a condition, unlike on adding, because losing an action can leave a grip
  // idle.
  countNoActGrip();
}

int KyDbBlockGripParameterEntity::findNoActGrip() const {
  if (getGripLimit() == 1) return actionIds_.empty() ? 0 : kNoAlert;
  if (gripIds_.empty()) return kNoAlert;
  if (actionIds_.empty()) return 0;

  // A grip is idle when all the actions agree on it. Lookup actions move no grip at all.
  constexpr int kAllIdle = 5;
  // Lies above any real index, as no kind has more than four grips. If there are only lookup
  // actions it is returned as it stands, and the alert shows.
  int idle = kAllIdle;
  for (const OdDbObjectId actionId : actionIds_) {
    const auto action = actionId.openObject<KyDbBlockActionEntity>();
    // With an action that cannot be opened there is no basis for a new answer, so the last one is
    // kept.
    if (!action) return noActGrip_;
    if (action->kind() == ActionKind::kLookup) continue;
    if (idle == kAllIdle) idle = action->getUnconGripNo();
    // With two grips, actions that answer 1 and 1 give 1, while 1 and 0 give kNoAlert, since each
    // grip then has an action. A number beyond the list names a grip that does not exist and
    // raises no alert.
    if (idle == kNoAlert || action->getUnconGripNo() != idle || idle >= countOf(gripIds_)) return kNoAlert;
  }
  return idle;
}

bool KyDbBlockGripParameterEntity::InExIcon(const OdGePoint3d& point) const {
  return liesOnExclaimIcon(alertBounds_, point);
}

void KyDbBlockGripParameterEntity::erased(bool erasing) {
  // Undo brings the lists back through dwgInFields, so nothing is passed on to grips or actions
  // here.
  if (!isUndoing()) {
    // Runs over a copy, because a grip that is erased or restored may call eraseGrip and alter the
    // list.
    for (const OdDbObjectId gripId : OdDbObjectIdArray(gripIds_)) setGripErased(gripId, erasing);
    if (erasing) {
      untieActions();
    } else {
      retieActions();
    }
  }
  KyDbBlockParameterEntity::erased(erasing);
}

// The list and the alert stay, for the day the parameter is restored.
void KyDbBlockGripParameterEntity::untieActions() {
  assertWriteEnabled();
  // Both are saved because removeParameterId may lead back to removeActionObjId, which shortens
  // the list and recounts the alert.
  const OdDbObjectIdArray actionIds = actionIds_;
  const int noActGrip = noActGrip_;
  for (const OdDbObjectId actionId : actionIds) {
    if (const auto action = actionId.openObject<KyDbBlockActionEntity>(OdDb::kForWrite)) {
      action->removeParameterId(*this);
    }
  }
  actionIds_ = actionIds;
  noActGrip_ = noActGrip;
}

// Meanwhile an action may have been erased, or given to another parameter.
void KyDbBlockGripParameterEntity::retieActions() {
  // A copy again, since removeActionObjId below erases from the list itself.
  for (const OdDbObjectId actionId : OdDbObjectIdArray(actionIds_)) {
    const auto action = actionId.openObject<KyDbBlockActionEntity>(OdDb::kForWrite);
    if (action && !action->isParameterAss()) action->setParameterId(objectId(), false);
    // Tested after the attempt to tie, so an action that has just taken this parameter stays. One
    // that cannot be opened or does not name this parameter is dropped.
    if (!action || !contains(action->getParameterIdArray(), objectId())) removeActionObjId(actionId);
  }
}

OdResult KyDbBlockGripParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockParameterEntity::dwgInFields(filer);
  // The order and the test for the undo filer must match dwgOutFields, or the fields that derived
  // classes read next would be out of step.
  filer.read(noActGrip_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.read(gripIds_, actionIds_);
  return filer.filerStatus();
}

void KyDbBlockGripParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockParameterEntity::dwgOutFields(filer);
  filer.write(noActGrip_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(gripIds_, actionIds_);
}

bool KyDbBlockGripParameterEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  // A parameter outside a database is drawn without the glyph, even though its number may still be
  // the initial 0. Drawing the glyph also fills alertBounds_, which InExIcon tests.
  const bool alerted = noActGrip_ != kNoAlert && isDBResident();
  if (alerted && !drawExclaimIcon(worldDraw, getPosition(), getLabelHeight(), alertBounds_)) return false;
  return KyDbBlockParameterEntity::subWorldDraw(worldDraw);
}

OdResult KyDbBlockGripParameterEntity::subGetOsnapPoints(OdDb::OsnapMode mode,
                                                         OdGePoint3dArray& points) const {
  if (mode != OdDb::kOsModeNode) return KyDbBlockParameterEntity::subGetOsnapPoints(mode, points);
  assertReadEnabled();
  for (const OdGePoint3d& point : nodePoints()) points.push_back(point);
  return eOk;
}

OdResult KyDbBlockGripParameterEntity::subMoveGripPointsAt(const OdArray<int>& indices,
                                                           const OdGeVector3d& offset) {
  assertWriteEnabled();
  for (const int index : indices) {
    // Indices are handled one by one. The first that names no point ends the call, and the moves
    // before it stay.
    if (!moveGripPoint(index, offset)) return eInvalidInput;
  }
  return eOk;
}
