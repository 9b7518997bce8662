// A working copy of a visibility parameter's states, which BVSTATE and -BVSTATE edit and then write back.
#pragma once

#include <optional>

#include "common/CTzResString.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

// What a new state shows of the objects that exist.
enum class NewStateChoice { kHideAll, kShowAll, kKeepCurrent };

class VisibilityStateList {
 public:
  static constexpr CTzResString kNameIsUsed{4351, L"可见性状态 %s 已经存在。"};
  static constexpr CTzResString kNameIsEmpty{4353, L"请指定新可见性状态的名称。"};

  explicit VisibilityStateList(const KyDbBlockVisibilityParameterEntity& parameter);

  // A parameter that was loaded from a graph may have none.
  const OdArray<KyVisState>& states() const { return states_; }
  int current() const { return current_; }
  // Names ignore case.
  std::optional<int> find(std::wstring_view name) const;
  OdString unusedName() const;

  void setCurrent(int index) { current_ = index; }
  // The new state comes last and is current.
  void add(OdString name, NewStateChoice choice);
  void rename(int index, OdString name) { states_.at(index).name = std::move(name); }
  // Any but the current one. Here and in `exchange`, the state that is current stays so.
  void remove(int index);
  void exchange(int first, int second);

  // Gives the states to the parameter and shows the current one. The list is spent: it holds no state after.
  void apply();

 private:
  OdDbObjectIdArray hiddenIdsFor(NewStateChoice choice) const;

  OdDbObjectId parameterId_;
  OdArray<KyVisState> states_;
  int current_;
};
