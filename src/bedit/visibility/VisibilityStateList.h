// A working copy of a visibility parameter's states, which BVSTATE and -BVSTATE edit and then write back.
#pragma once

#include <optional>

#include "common/CTzResString.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

// What a new state shows of the objects that exist.
enum class NewStateChoice { kHideAll, kShowAll, kKeepCurrent };

// The states before the first that is changed are read from the parameter, which stays open meanwhile, and
// only the rest are copied: so adding a state costs the same however many there are.
class VisibilityStateList {
 public:
  static constexpr CTzResString kNameIsUsed{4351, L"可见性状态 %s 已经存在。"};
  static constexpr CTzResString kNameIsEmpty{4353, L"请指定新可见性状态的名称。"};

  explicit VisibilityStateList(const KyDbBlockVisibilityParameterEntity& parameter);

  // A parameter that was loaded from a graph may have none.
  int count() const { return kept_ + countOf(changed_); }
  const KyVisState& operator[](int index) const;
  int current() const { return current_; }
  // Names ignore case.
  std::optional<int> find(std::wstring_view name) const;
  OdString unusedName() const;

  void setCurrent(int index) { current_ = index; }
  // The new state comes last and is current.
  void add(OdString name, NewStateChoice choice);
  void rename(int index, OdString name) { changeable(index).name = std::move(name); }
  // Any but the current one. Here and in `exchange`, the state that is current stays so.
  void remove(int index);
  void exchange(int first, int second);

  // Gives the states to the parameter and shows the current one. The list is spent: it holds no state after.
  void apply();

 private:
  OdDbObjectIdArray hiddenIdsFor(NewStateChoice choice) const;
  // Copies the parameter's states from the index on, if they are not copied yet.
  KyVisState& changeable(int index);

  OdSmartPtr<KyDbBlockVisibilityParameterEntity> parameter_;
  // How many of the parameter's states lead the list unchanged, and the states after them.
  int kept_;
  OdArray<KyVisState> changed_;
  int current_;
};
