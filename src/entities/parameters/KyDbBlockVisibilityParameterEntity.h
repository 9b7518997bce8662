// The visibility states of a block. The block's graph is what keeps them; undo takes their changes back by
// records of what each change replaced, so that a change of one state costs the same however many there are.
#pragma once

#include <map>
#include <memory>
#include <optional>

#include "base/Text.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"

struct KyVisState {
  OdString name;
  // Whatever is not listed is visible in the state.
  OdDbObjectIdArray hiddenIds;

  bool operator==(const KyVisState&) const = default;
  void dwgOut(OdDbDwgFiler& filer) const { filer.write(name, hiddenIds); }
  void dwgIn(OdDbDwgFiler& filer) { filer.read(name, hiddenIds); }
};

class KyDbBlockVisibilityParameterEntity : public KyDbBlockLookupParameterEntity {
  KY_RX_CLASS(KyDbBlockVisibilityParameterEntity)

 public:
  KyDbBlockVisibilityParameterEntity() : KyDbBlockLookupParameterEntity(ParameterKind::kVisibility) {}

  // It also makes the first state.
  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;

  const OdArray<KyVisState>& getVisStates() const { return readField(states_); }
  // The index of the current state stays, even beyond the new list.
  void setVisStates(OdArray<KyVisState> states);
  // Puts the states in place of the `count` from `first` on, which must lie within the list; the same about
  // the current state. Undo keeps only the states that differ.
  void replaceVisStates(int first, int count, OdArray<KyVisState> states);
  // The first state of the name, ignoring case.
  std::optional<int> findVisState(std::wstring_view name) const;
  // One state's list. Throws eInvalidInput when there is no such state.
  void setHiddenIds(int state, OdDbObjectIdArray ids);
  // Adds a new object to the list of every state but the current one.
  void hideInOtherStates(OdDbObjectId id);

  int getCurrentState() const { return readField(currentState_); }
  // An index outside the list is ignored.
  void setCurrentState(int state);
  // Null when the index lies outside the list.
  const KyVisState* currentVisState() const {
    return hasState(getCurrentState()) ? &states_[currentState_] : nullptr;
  }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void erased(bool erasing) override;
  int findNoActGrip() const override { return states_.size() < 2 ? 0 : kNoAlert; }
  void subList() const override;

 private:
  bool hasState(int state) const { return isIndexOf(states_, state); }
  // The change alone, of the states that differ.
  void spliceStates(int first, int count, OdArray<KyVisState> states);
  // Puts the states that the other list holds in place of the `count` from `first` on, and those into the
  // other list. Undo makes the same exchange back, with the same list.
  using SharedStates = std::shared_ptr<OdArray<KyVisState>>;
  void exchangeStates(int first, int count, const SharedStates& other);
  void recordExchange(int first, int count, const SharedStates& other);
  void listName(const KyVisState& state, int index) const;
  void unlistName(const KyVisState& state, int index) const;

  OdArray<KyVisState> states_;
  // The index of every state by its name, made when first asked and kept while no state changes its place.
  mutable std::multimap<OdString, int, LessIgnoreCase> names_;
  mutable bool namesListed_ = false;
  std::int32_t currentState_ = 0;
  // Whether the editor listed it when it was last erased; it lists no copy.
  bool wasListed_ = true;
};
