#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

#include "bedit/CTzBeditData.h"
#include "common/Texts.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"

void KyDbBlockVisibilityParameterEntity::initParam() {
  initNames(texts::kVisibilityState.load(), texts::kVisibility.load());
  states_.push_back({texts::kVisibilityState.load() + L"0"});
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockVisibilityParameterEntity::createGrip() const {
  return makeObject<KyDbBlockVisibilityGripEntity>();
}

void KyDbBlockVisibilityParameterEntity::setVisStates(OdArray<KyVisState> states) {
  writeField(states_, std::move(states));
  countNoActGrip();
}

OdDbObjectIdArray& KyDbBlockVisibilityParameterEntity::editHiddenIds(int state) {
  if (!hasState(state)) throw OdError(eInvalidInput);
  assertWriteEnabled();
  return states_[state].hiddenIds;
}

void KyDbBlockVisibilityParameterEntity::hideInOtherStates(OdDbObjectId id) {
  // Undo erases the object and leaves it listed, so the long lists are not saved for each new one.
  assertWriteEnabledWithoutSnapshot();
  for (int state = 0; state < countOf(states_); ++state) {
    if (state != currentState_) states_[state].hiddenIds.push_back(id);
  }
}

void KyDbBlockVisibilityParameterEntity::setCurrentState(int state) {
  assertWriteEnabled();
  if (hasState(state)) currentState_ = state;
}

OdResult KyDbBlockVisibilityParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockLookupParameterEntity::dwgInFields(filer);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.read(currentState_, states_);
  return filer.filerStatus();
}

void KyDbBlockVisibilityParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockLookupParameterEntity::dwgOutFields(filer);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(currentState_, states_);
}

void KyDbBlockVisibilityParameterEntity::erased(bool erasing) {
  if (CTzBeditData* editor = getBeditData(database())) {
    followErasure(editor->visibilityParamId, erasing);
    if (erasing) {
      wasListed_ = std::erase(editor->visibilityParams, objectId()) > 0;
    } else if (wasListed_) {
      editor->addVisibilityParameter(objectId());
    }
  }
  KyDbBlockLookupParameterEntity::erased(erasing);
}
