#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

#include <algorithm>
#include <span>

#include "bedit/CTzBeditData.h"
#include "common/Texts.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbUndoLog.h"

void KyDbBlockVisibilityParameterEntity::initParam() {
  initNames(texts::kVisibilityState.load(), texts::kVisibility.load());
  states_.push_back({texts::kVisibilityState.load() + L"0"});
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockVisibilityParameterEntity::createGrip() const {
  return makeObject<KyDbBlockVisibilityGripEntity>();
}

void KyDbBlockVisibilityParameterEntity::setVisStates(OdArray<KyVisState> states) {
  replaceVisStates(0, countOf(readField(states_)), std::move(states));
}

void KyDbBlockVisibilityParameterEntity::replaceVisStates(int first, int count, OdArray<KyVisState> states) {
  if (first < 0 || count < 0 || first + count > countOf(readField(states_))) throw OdError(eInvalidInput);
  spliceStates(first, count, std::move(states));
  countNoActGrip();
}

std::optional<int> KyDbBlockVisibilityParameterEntity::findVisState(std::wstring_view name) const {
  const OdArray<KyVisState>& states = readField(states_);
  if (!namesListed_) {
    names_.clear();
    for (int index = 0; index < countOf(states); ++index) listName(states[index], index);
    namesListed_ = true;
  }
  const auto [begin, end] = names_.equal_range(name);
  if (begin == end) return std::nullopt;
  return std::min_element(begin, end, [](const auto& a, const auto& b) { return a.second < b.second; })
      ->second;
}

void KyDbBlockVisibilityParameterEntity::spliceStates(int first, int count, OdArray<KyVisState> states) {
  assertWriteEnabledWithoutSnapshot();
  const auto replaced = states_.begin() + first;
  const auto [front, back] = commonEnds(std::span(replaced, replaced + count), states);
  const int changed = count - static_cast<int>(front + back);
  const int inserted = countOf(states) - static_cast<int>(front + back);
  if (changed == 0 && inserted == 0) return;
  first += static_cast<int>(front);
  // Room and the record first, so that a lack of memory leaves the states as they were; moving them in then
  // takes none. The room grows as push_back's does, so that adding states one by one copies none of them.
  const std::size_t size = states_.size() - changed + inserted;
  if (size > states_.capacity()) states_.reserve(std::max(size, 2 * states_.capacity()));
  recordFormerStates(first, inserted, {states_.begin() + first, states_.begin() + first + changed});

  // The others keep their places, and so their entries, when as many come as go or none follow.
  const bool keepsPlaces = changed == inserted || first + changed == countOf(states_);
  const bool relist = std::exchange(namesListed_, false) && keepsPlaces;
  if (relist) {
    for (int index = first; index < first + changed; ++index) unlistName(states_[index], index);
  }
  const auto from = states_.begin() + first;
  const auto incoming = states.begin() + static_cast<std::ptrdiff_t>(front);
  states_.erase(from, from + changed);
  states_.insert(states_.begin() + first, std::move_iterator(incoming),
                 std::move_iterator(incoming + inserted));
  if (relist) {
    for (int index = first; index < first + inserted; ++index) listName(states_[index], index);
    namesListed_ = true;
  }
}

void KyDbBlockVisibilityParameterEntity::recordFormerStates(int first, int count,
                                                            OdArray<KyVisState> former) {
  if (!isDBResident()) return;
  database()->undoLog().recordChange([this, first, count, former = std::move(former)] {
    const auto parameter =
        objectId().safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite, OdDb::kWithErased);
    parameter->spliceStates(first, count, former);
  });
}

void KyDbBlockVisibilityParameterEntity::listName(const KyVisState& state, int index) const {
  names_.emplace(state.name, index);
}

void KyDbBlockVisibilityParameterEntity::unlistName(const KyVisState& state, int index) const {
  const auto [begin, end] = names_.equal_range(state.name);
  const auto found = std::find_if(begin, end, [index](const auto& entry) { return entry.second == index; });
  if (found != end) names_.erase(found);
}

OdDbObjectIdArray& KyDbBlockVisibilityParameterEntity::editHiddenIds(int state) {
  if (!hasState(state)) throw OdError(eInvalidInput);
  assertWriteEnabledWithoutSnapshot();
  recordFormerStates(state, 1, {states_[state]});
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
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.read(currentState_);
  return filer.filerStatus();
}

void KyDbBlockVisibilityParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockLookupParameterEntity::dwgOutFields(filer);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(currentState_);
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
