#include "bedit/visibility/VisibilityStateList.h"

#include "base/Format.h"
#include "bedit/AuthoringPalettes.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/OpenHelpers.h"
#include "common/Texts.h"
#include "kit/db/OdDbDatabase.h"

VisibilityStateList::VisibilityStateList(const KyDbBlockVisibilityParameterEntity& parameter)
    : parameterId_(parameter.objectId()),
      current_(parameter.currentVisState() ? parameter.getCurrentState() : 0) {
  // Room for the state that a new one adds, so that adding it moves none of the others.
  const OdArray<KyVisState>& states = parameter.getVisStates();
  states_.reserve(states.size() + 1);
  states_.assign(states.begin(), states.end());
}

std::optional<int> VisibilityStateList::find(std::wstring_view name) const {
  for (int index = 0; index < countOf(states_); ++index) {
    if (equalsIgnoreCase(states_[index].name, name)) return index;
  }
  return std::nullopt;
}

OdString VisibilityStateList::unusedName() const {
  for (int number = 0;; ++number) {
    OdString name = formatText(L"%s%d", texts::kVisibilityState.load(), number);
    if (!find(name)) return name;
  }
}

OdDbObjectIdArray VisibilityStateList::hiddenIdsFor(NewStateChoice choice) const {
  if (choice == NewStateChoice::kKeepCurrent && !states_.empty()) return states_[current_].hiddenIds;
  if (choice != NewStateChoice::kHideAll) return {};
  OdDbObjectIdArray ids = openModelSpace(parameterId_.database())->entityIds();
  std::erase_if(ids, [](OdDbObjectId id) { return id.isKindOf<KyDbBlockVisibilityParameterEntity>(); });
  return ids;
}

void VisibilityStateList::add(OdString name, NewStateChoice choice) {
  states_.push_back({std::move(name), hiddenIdsFor(choice)});
  current_ = countOf(states_) - 1;
}

void VisibilityStateList::remove(int index) {
  states_.erase(states_.begin() + index);
  if (index < current_) --current_;
}

void VisibilityStateList::exchange(int first, int second) {
  std::swap(states_.at(first), states_.at(second));
  if (current_ == first || current_ == second) current_ = first + second - current_;
}

void VisibilityStateList::apply() {
  if (states_.empty()) return;
  const OdDbLayerLockOverride unlocked(*parameterId_.database());
  const auto parameter = parameterId_.safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite);
  // The old index means something only in the old list.
  liftVisibilityState(*parameter, parameter->getCurrentState());
  parameter->setVisStates(std::move(states_));
  states_.clear();
  parameter->setCurrentState(current_);
  applyVisibilityState(*parameter, current_, current_, OdDb::kWithErased);
  showAuthoringPalettes(true, PaletteScope::kAll);
}
