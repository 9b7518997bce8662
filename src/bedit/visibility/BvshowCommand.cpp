/*
 * Runs both commands through one class, with a `Variant` record holding what differs. A run opens
 * the editor's visibility parameters, asks for objects and scope, and then edits the lists of
 * hidden objects and redraws. The answers are kept in members that `apply` reads, so the questions
 * must come first, and a cancelled one ends the run before a list is touched.
 */
#include "bedit/visibility/BvshowCommand.h"

#include "base/Scope.h"
#include "bedit/Guards.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/CTzResString.h"
#include "common/Prompts.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/Selection.h"
#include "sdk/SystemVariables.h"

namespace {

// What tells the two commands apart.
struct Variant {
  bool show;
  const wchar_t* commandName;
  CTzResString objectPrompt;
  CTzResString scopePrompt;
};

constexpr Variant kShow{true,
                        L"BVSHOW",
                        {4343, L"\n选择要使之可见的对象:"},
                        {4344, L"\n在当前状态或所有可见性状态中显示 [当前(C)/全部(A)] <当前>:"}};
constexpr Variant kHide{false,
                        L"BVHIDE",
                        {4345, L"\n选择要隐藏的对象:"},
                        {4346, L"\n在当前状态或所有可见性状态中隐藏 [当前(C)/全部(A)] <当前>:"}};

// One run of either.
class BvshowState {
 public:
  explicit BvshowState(const Variant& variant) : variant_(variant) {}

  void run() {
    if (!checkInBlockEditor(variant_.commandName)) return;
    // The preview of `ask` is rolled back by the time it returns, so the edits below lie outside
    // it. The objects are tested last because filtering the picks may leave none.
    if (!collectParameters() || !ask() || objects_.empty()) return;
    const OdDbLayerLockOverride unlocked(*workingDatabase());
    for (const VisibilityParameterPtr& parameter : parameters_) apply(*parameter);
  }

 private:
  bool collectParameters() {
    parameters_ = openVisibilityParameters(/*report=*/true);
    return !parameters_.empty();
  }

  bool ask() {
    // A variable that cannot be read gives an empty optional, which is unequal to 0 and so takes
    // this path without a preview too.
    if (!variant_.show || readSysVar<std::int16_t>(L"BVMODE") != 0) return selectObjects() && askScope();

    // Hidden objects are faded in so that they can be picked. That is no edit, so it is rolled back.
    const OdDbTransaction preview(*workingDatabase());
    // Declared after `preview` and so destroyed before it: BVMODE returns to 0 first, then the
    // transaction rolls back, on a cancel or an exception as well.
    const ScopeExit restoreMode([] { kyedSetVar(L"BVMODE", OdResBuf::ofShort(0)); });
    kyedSetVar(L"BVMODE", OdResBuf::ofShort(1));
    return selectObjects() && askScope();
  }

  bool selectObjects() {
    int status = RTERROR;
    while (status == RTERROR) {
      kyedPrompt(variant_.objectPrompt.load());
      // Objects selected beforehand are taken first. Failing that the user picks, where `:L`
      // leaves out objects on locked layers. RTERROR asks again.
      status = kyedSSGet(L"I", objects_);
      if (status != RTNORM) status = kyedSSGet(L"_:L", objects_);
    }
    std::erase_if(objects_, [](OdDbObjectId id) { return !canBeHidden(id); });
    return status == RTNORM;
  }

  bool askScope() {
    constexpr CTzResString kScopes{46010, L"Current All _Current All"};
    const auto keyword = askKeyword(variant_.scopePrompt.load(), kScopes);
    allStates_ = keyword == L"All";
    return keyword.has_value();
  }

  void apply(KyDbBlockVisibilityParameterEntity& parameter) const {
    throwIfFailed(parameter.upgradeOpen());
    const int current = parameter.getCurrentState();
    for (int state = 0; state < countOf(parameter.getVisStates()); ++state) {
      if (!allStates_ && state != current) continue;
      // The list is copied, changed and handed back whole. With A and B hidden and B and C picked,
      // hiding gives A, B, C and showing gives A.
      OdDbObjectIdArray hiddenIds = parameter.getVisStates()[state].hiddenIds;
      variant_.show ? unlist(hiddenIds) : list(hiddenIds);
      parameter.setHiddenIds(state, std::move(hiddenIds));
    }
    // `applyVisibilityState` touches only objects that are still listed, so those just taken off
    // the list have to be shown here.
    if (variant_.show) {
      for (const OdDbObjectId id : objects_) setEntityVisibleInState(id, Appearance::kShown);
    }
    applyVisibilityState(parameter, current, current);
  }

  void list(OdDbObjectIdArray& hiddenIds) const {
    OdDbObjectIdSet listed = toSet(hiddenIds);
    for (const OdDbObjectId id : objects_) {
      if (listed.insert(id).second) hiddenIds.push_back(id);
    }
  }

  void unlist(OdDbObjectIdArray& hiddenIds) const { hiddenIds = withoutIds(std::move(hiddenIds), objects_); }

  const Variant& variant_;
  OdArray<VisibilityParameterPtr> parameters_;
  SelectionSet objects_;
  bool allStates_ = false;
};

}  // namespace

void cmdBvshow() { BvshowState(kShow).run(); }

void cmdBvhide() { BvshowState(kHide).run(); }
