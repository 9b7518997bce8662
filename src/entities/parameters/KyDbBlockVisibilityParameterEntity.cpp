/*
 * Keeps the list of visibility states and the index of the current one, and makes changes of the
 * list undoable without saving it whole. Replacements run from replaceVisStates or setHiddenIds
 * through spliceStates, which cuts them down to the states that differ, to exchangeStates, which
 * swaps them with a shared list that the undo record also holds. An index by name is built on the
 * first search and is corrected or dropped by each exchange.
 */
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

#include <algorithm>
#include <memory>
#include <new>
#include <span>

#include "bedit/CTzBeditData.h"
#include "common/Texts.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbUndoLog.h"

void KyDbBlockVisibilityParameterEntity::initParam() {
  initNames(texts::kVisibilityState.load(), texts::kVisibility.load());
  // The current state starts as index 0, so this first state makes it a valid one.
  states_.push_back({texts::kVisibilityState.load() + L"0"});
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockVisibilityParameterEntity::createGrip() const {
  return makeObject<KyDbBlockVisibilityGripEntity>();
}

void KyDbBlockVisibilityParameterEntity::setVisStates(OdArray<KyVisState> states) {
  replaceVisStates(0, countOf(readField(states_)), std::move(states));
}

void KyDbBlockVisibilityParameterEntity::replaceVisStates(int first, int count, OdArray<KyVisState> states) {
  // Checked before spliceStates forms iterators from these numbers. A count of 0 is allowed and
  // inserts at first, which may be the end of the list.
  if (first < 0 || count < 0 || first + count > countOf(readField(states_))) throw OdError(eInvalidInput);
  spliceStates(first, count, std::move(states));
  // Comes after the splice because findNoActGrip depends on whether there are now at least two
  // states.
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
  // Several states may share a name, and the entries of one name stand in the order they were
  // listed, not by index. If state 0 is listed anew after state 2 of the same name, it stands
  // second, yet 0 must be the answer.
  return std::min_element(begin, end, [](const auto& a, const auto& b) { return a.second < b.second; })
      ->second;
}

void KyDbBlockVisibilityParameterEntity::spliceStates(int first, int count, OdArray<KyVisState> states) {
  const auto replaced = states_.begin() + first;
  // Replacing A, B, C by A, X, C finds one equal state at the front and one at the back, so that
  // only B is exchanged for X, at first + 1.
  const auto [front, back] = commonEnds(std::span(replaced, replaced + count), states);
  const int changed = count - static_cast<int>(front + back);
  const int inserted = countOf(states) - static_cast<int>(front + back);
  // Equal lists end here, before write access is asked for or an undo record made.
  if (changed == 0 && inserted == 0) return;
  auto incoming = std::make_shared<OdArray<KyVisState>>();
  incoming->reserve(std::max(changed, inserted));
  const auto from = states.begin() + static_cast<std::ptrdiff_t>(front);
  incoming->insert(incoming->end(), std::move_iterator(from), std::move_iterator(from + inserted));
  exchangeStates(first + static_cast<int>(front), changed, incoming);
}

void KyDbBlockVisibilityParameterEntity::exchangeStates(int first, int count, const SharedStates& other) {
  assertWriteEnabledWithoutSnapshot();
  const int incoming = countOf(*other);
  // Room and the record first, so that a lack of memory leaves the states as they were; the exchange then
  // takes none, nor does taking it back. The room grows as push_back's does, so that adding states one by one
  // copies none of them.
  const std::size_t size = states_.size() - count + incoming;
  if (size > states_.capacity()) states_.reserve(std::max(size, 2 * states_.capacity()));
  other->reserve(std::max(count, incoming));
  // The way back replaces as many states as come in now: when one state gives way to two, the
  // record says two, and by then the shared list holds the one that left.
  recordExchange(first, incoming, other);

  // The others keep their places, and so their entries, when as many come as go or none follow.
  const bool keepsPlaces = count == incoming || first + count == countOf(states_);
  // The index counts as unlisted during the exchange, so that a search after a failure builds it
  // anew rather than trusting half-changed entries.
  const bool relist = std::exchange(namesListed_, false) && keepsPlaces;
  if (relist) {
    // Must run before the states change places, as the entries are found by the old names.
    for (int index = first; index < first + count; ++index) unlistName(states_[index], index);
  }
  const auto from = states_.begin() + first;
  if (count == incoming) {
    std::swap_ranges(from, from + count, other->begin());
  } else {
    // The new states go in behind the leaving ones, which are then moved out and erased. For A, B,
    // C with B giving way to X and Y, the list runs A, B, X, Y, C and then A, X, Y, C, while the
    // other list ends with B.
    states_.insert(from + count, std::move_iterator(other->begin()), std::move_iterator(other->end()));
    other->clear();
    const auto leaving = states_.begin() + first;
    other->insert(other->end(), std::move_iterator(leaving), std::move_iterator(leaving + count));
    states_.erase(leaving, leaving + count);
  }
  if (!relist) return;
  // The index is only a help: lacking the memory for it, the next search makes it anew.
  try {
    for (int index = first; index < first + incoming; ++index) listName(states_[index], index);
    namesListed_ = true;
  } catch (const std::bad_alloc&) {
  }
}

void KyDbBlockVisibilityParameterEntity::recordExchange(int first, int count, const SharedStates& other) {
  // Outside a database there is no undo log, so the exchange is made without a record.
  if (!isDBResident()) return;
  database()->undoLog().recordChange([this, first, count, other] {
    const auto parameter =
        objectId().safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite, OdDb::kWithErased);
    // This call reaches recordExchange again, which records the opposite exchange with the same
    // list.
    parameter->exchangeStates(first, count, other);
  });
}

void KyDbBlockVisibilityParameterEntity::listName(const KyVisState& state, int index) const {
  names_.emplace(state.name, index);
}

void KyDbBlockVisibilityParameterEntity::unlistName(const KyVisState& state, int index) const {
  const auto [begin, end] = names_.equal_range(state.name);
  // The name alone is not enough, since states with equal names have an entry each.
  const auto found = std::find_if(begin, end, [index](const auto& entry) { return entry.second == index; });
  if (found != end) names_.erase(found);
}

void KyDbBlockVisibilityParameterEntity::setHiddenIds(int state, OdDbObjectIdArray ids) {
  if (!hasState(state)) throw OdError(eInvalidInput);
  assertWriteEnabledWithoutSnapshot();
  // The name is carried over, so only the hidden list can differ; an equal list changes nothing.
  spliceStates(state, 1, {{states_[state].name, std::move(ids)}});
}

void KyDbBlockVisibilityParameterEntity::hideInOtherStates(OdDbObjectId id) {
  // Undo erases the object and leaves it listed, so the long lists are not saved for each new one.
  assertWriteEnabledWithoutSnapshot();
  // Neither names nor places change, so the index by name stays valid. If the current index lies
  // outside the list, every state gets the object.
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
  // Only the undo filer carries the current index. The states go to no filer here, as their
  // changes are taken back by recordExchange.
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
      // Remembers whether the id was really in the list, so that bringing the parameter back does
      // not add one that the editor had never listed.
      wasListed_ = std::erase(editor->visibilityParams, objectId()) > 0;
    } else if (wasListed_) {
      editor->addVisibilityParameter(objectId());
    }
  }
  KyDbBlockLookupParameterEntity::erased(erasing);
}
