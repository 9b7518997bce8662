/*
 * Asks the user for one change to the visibility states, or for a dialog's worth of them, and
 * writes the result back. Both commands work on a `VisibilityStateList`, which gathers the changes
 * apart from the parameter until `apply` is called. At the command line the answer to the first
 * question picks the next one, and a false from any of them travels back to `run`, where the list
 * is dropped unwritten.
 */
#include "bedit/visibility/BvstateCommand.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "bedit/dialogs/CTzBvstateDialog.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/Prompts.h"
#include "sdk/Selection.h"
#include "sdk/View.h"

namespace {

constexpr CTzResString kCurrentState{4347, L"\n当前可见性状态: %s"};
constexpr CTzResString kOptionPrompt{4348, L"\n输入选项 [新建(N)/设置(S)/删除(D)] <新建>:"};
constexpr CTzResString kOptionKeywords{46000, L"New Set Delete _New Set Delete"};
constexpr CTzResString kNewNamePrompt{4356, L"\n输入新的可见性状态的名称:"};
constexpr CTzResString kVisibilityPrompt{
    4357, L"\n输入新状态的对象可见性 [全部隐藏(H)/全部显示(S)/当前可见性(C)] <当前可见性>: "};
constexpr CTzResString kVisibilityKeywords{46001, L"Hide Show Current _Hide Show Current"};
constexpr CTzResString kSetPrompt{4349, L"\n输入要置为当前的可见性状态名称或 [?]: "};
constexpr CTzResString kDeletePrompt{4354, L"\n输入要删除的可见性状态名称: "};
constexpr CTzResString kNoSuchState{4350, L"\n无效的可见性状态。"};
constexpr CTzResString kCurrentStays{4355, L"\n无法删除当前的可见性状态。"};

// Each question answers whether the list is to be written back.
class CTzCmdBvstate {
 public:
  explicit CTzCmdBvstate(const KyDbBlockVisibilityParameterEntity& parameter) : list_(parameter) {}

  void run() {
    if (askOption()) list_.apply();
  }

 private:
  bool askOption() {
    // A parameter may have no states, and the current index is then 0 with nothing behind it, so
    // the list must not be indexed.
    kyutPrintf(kCurrentState.load(), list_.count() == 0 ? L"" : list_[list_.current()].name);
    const auto option = askKeyword(kOptionPrompt.load(), kOptionKeywords);
    if (!option) return false;
    if (equalsIgnoreCase(*option, L"Set")) return askSetState();
    if (equalsIgnoreCase(*option, L"Delete")) return askDeleteState();
    return askNewName();
  }

  bool askNewName() {
    while (const auto name = askName(kNewNamePrompt)) {
      if (name->empty()) {
        kyedPrompt(L"\n" + VisibilityStateList::kNameIsEmpty.load());
      } else if (const auto used = list_.find(*name)) {
        // Prints the name as the list spells it, which may differ in case from what was typed:
        // `door` is refused because of `Door`.
        kyutPrintf(L"\n" + VisibilityStateList::kNameIsUsed.load(), list_[*used].name);
      } else {
        return askNewVisibility(*name);
      }
    }
    return false;
  }

  bool askNewVisibility(const OdString& newName) {
    const auto keyword = askKeyword(kVisibilityPrompt.load(), kVisibilityKeywords);
    if (!keyword) return false;
    // Whatever is neither Hide nor Show keeps the current visibility, which is also the default
    // that the prompt offers.
    list_.add(newName, equalsIgnoreCase(*keyword, L"Hide")   ? NewStateChoice::kHideAll
                       : equalsIgnoreCase(*keyword, L"Show") ? NewStateChoice::kShowAll
                                                             : NewStateChoice::kKeepCurrent);
    return true;
  }

  bool askSetState() {
    while (const auto name = askName(kSetPrompt)) {
      // An empty answer lists the names just as `?` does, and the question is then put again.
      // Without states there is nothing to choose, so the question ends.
      if (name->empty() || name == L"?") {
        kyedTextScr();
        for (int index = 0; index < list_.count(); ++index) kyutPrintf(L"\n%s", list_[index].name);
        kyedPrompt(L"\n");
        if (list_.count() == 0) return false;
      } else if (const auto index = list_.find(*name)) {
        list_.setCurrent(*index);
        return true;
      } else {
        kyedPrompt(kNoSuchState.load());
      }
    }
    return false;
  }

  bool askDeleteState() {
    while (const auto name = askName(kDeletePrompt)) {
      const auto index = list_.find(*name);
      if (!index) {
        kyedPrompt(kNoSuchState.load());
      } else if (*index == list_.current()) {
        kyedPrompt(kCurrentStays.load());
        return false;
      } else {
        list_.remove(*index);
        return true;
      }
    }
    return false;
  }

  VisibilityStateList list_;
};

OdDbObjectId selectedVisibilityParameter(const CTzBeditData& editor) {
  const SelectionSet selection = kyedGetCurrentSelectionSet();
  // Yields the first selected object that is also one of the editor's visibility parameters. Other
  // selected objects do not matter, and without a match the id is null.
  const auto found = std::find_first_of(selection.begin(), selection.end(), editor.visibilityParams.begin(),
                                        editor.visibilityParams.end());
  return found == selection.end() ? OdDbObjectId() : *found;
}

}  // namespace

void cmdBvstate() {
  if (!kyedIsDialogInteractive()) return cmdDashBvstate();
  // The editor's data is asked for only after the check has passed. It may still be null, and then
  // the command ends without a message about the parameter.
  const CTzBeditData* editor = checkInBlockEditor(L"BVSTATE") ? getBeditData() : nullptr;
  const auto parameter =
      editor ? checkVisibilityParameter(selectedVisibilityParameter(*editor), true) : nullptr;
  if (!parameter) return;
  VisibilityStateList list(*parameter);
  if (CTzBvstateDialog(list).DoModal() == IDOK) list.apply();
}

void cmdDashBvstate() {
  if (!checkInBlockEditor(L"-BVSTATE")) return;
  // Takes the parameter that the editor has on record, whatever is selected, whereas the dialog
  // goes by the selection.
  if (const auto parameter = getVisibilityParameter(true)) CTzCmdBvstate(*parameter).run();
}
