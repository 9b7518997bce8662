/*
 * Edits a list made of two parts: the first `kept_` states, read straight from the open parameter,
 * and `changed_`, which holds the rest. Renaming, removing and exchanging go through `changeable`,
 * which moves the border down as far as needed, while adding only appends. The parameter is not
 * written before `apply`, which replaces its tail and redraws.
 */
#include "bedit/visibility/VisibilityStateList.h"

#include "base/Format.h"
#include "bedit/AuthoringPalettes.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/OpenHelpers.h"
#include "common/Texts.h"
#include "kit/db/OdDbDatabase.h"

VisibilityStateList::VisibilityStateList(const KyDbBlockVisibilityParameterEntity& parameter)
    : parameter_(parameter.objectId().safeOpenObject<KyDbBlockVisibilityParameterEntity>()),
      kept_(countOf(parameter.getVisStates())),
      current_(parameter.currentVisState() ? parameter.getCurrentState() : 0) {}

const KyVisState& VisibilityStateList::operator[](int index) const {
  return index < kept_ ? parameter_->getVisStates().at(index) : changed_.at(index - kept_);
}

std::optional<int> VisibilityStateList::find(std::wstring_view name) const {
  // The parameter's first of the name is the list's when it lies among those that are kept.
  if (const auto found = parameter_->findVisState(name); found && *found < kept_) return found;
  // A match at or past `kept_` does not count, because that state has been copied and may since
  // have been renamed, moved or removed.
  for (int index = 0; index < countOf(changed_); ++index) {
    if (equalsIgnoreCase(changed_[index].name, name)) return kept_ + index;
  }
  return std::nullopt;
}

OdString VisibilityStateList::unusedName() const {
  // Takes the lowest free number: with 0 and 2 in use the name ends in 1.
  for (int number = 0;; ++number) {
    OdString name = formatText(L"%s%d", texts::kVisibilityState.load(), number);
    if (!find(name)) return name;
  }
}

OdDbObjectIdArray VisibilityStateList::hiddenIdsFor(NewStateChoice choice) const {
  // With no state to copy from, this choice falls through to the empty list, so the new state
  // hides nothing.
  if (choice == NewStateChoice::kKeepCurrent && count() > 0) return (*this)[current_].hiddenIds;
  if (choice != NewStateChoice::kHideAll) return {};
  OdDbObjectIdArray ids = openModelSpace(parameter_->database())->entityIds();
  std::erase_if(ids, [](OdDbObjectId id) { return id.isKindOf<KyDbBlockVisibilityParameterEntity>(); });
  return ids;
}

KyVisState& VisibilityStateList::changeable(int index) {
  if (index >= 0 && index < kept_) {
    const OdArray<KyVisState>& states = parameter_->getVisStates();
    // With five states all kept, index 2 copies states 2 to 4 to the front of `changed_` and sets
    // `kept_` to 2. A later call for 1 copies just that one, and one for 4 copies nothing. Added
    // states stay behind the copies.
    changed_.insert(changed_.begin(), states.begin() + index, states.begin() + kept_);
    kept_ = index;
  }
  return changed_.at(index - kept_);
}

void VisibilityStateList::add(OdString name, NewStateChoice choice) {
  // The hidden objects are worked out before `current_` moves, so keeping the current visibility
  // refers to the state that was current until now.
  changed_.push_back({std::move(name), hiddenIdsFor(choice)});
  current_ = count() - 1;
}

void VisibilityStateList::remove(int index) {
  changeable(index);
  // `changeable` may have lowered `kept_`, so the offset is taken only after it.
  changed_.erase(changed_.begin() + (index - kept_));
  if (index < current_) --current_;
}

void VisibilityStateList::exchange(int first, int second) {
  changeable(std::min(first, second));
  std::swap(changed_.at(first - kept_), changed_.at(second - kept_));
  // With state 1 current, exchanging 1 and 4 gives 1 + 4 - 1 = 4.
  if (current_ == first || current_ == second) current_ = first + second - current_;
}

void VisibilityStateList::apply() {
  if (count() == 0) return;
  const OdDbLayerLockOverride unlocked(*parameter_->database());
  const auto parameter =
      parameter_->objectId().safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite);
  // The old index means something only in the old list.
  liftVisibilityState(*parameter, parameter->getCurrentState());
  // With five states and two kept, the three from index 2 on give way to `changed_`, however many
  // it holds.
  parameter->replaceVisStates(kept_, countOf(parameter->getVisStates()) - kept_, std::move(changed_));
  changed_.clear();
  kept_ = 0;
  parameter->setCurrentState(current_);
  // Erased objects are included; they would otherwise keep their former look.
  applyVisibilityState(*parameter, current_, current_, OdDb::kWithErased);
  showAuthoringPalettes(true, PaletteScope::kAll);
}
