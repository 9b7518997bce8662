#include "commands/lookup/LookupTableEditor.h"

#include "bedit/Guards.h"
#include "commands/ObjectPicks.h"
#include "commands/lookup/CVariLookupProDlg.h"
#include "sdk/Selection.h"
#include "sdk/SystemVariables.h"

namespace {

constexpr CTzResString kSelectLookupAction{4358, L"\n选择查寻动作:"};
constexpr CTzResString kNotALookupAction{4359, L"\n所选对象不是查寻动作。"};
constexpr CTzResString kNothingSelected{4404, L"\n未选择对象。"};
constexpr CTzResString kTableNotWritten{0, L"\n无法写入查寻表，修改未保存。"};

// The side that the add-properties dialog opens on, for every drawing.
LookupSide g_rememberedSide = LookupSide::kInput;

// Unlike the other commands, this one leaves the selection as it is.
OdDbObjectId pickFirstLookupAction() {
  SelectionSet selection;
  const bool single = kyedSSGet(L"I", selection) == RTNORM && selection.size() == 1;
  return single && selection.front().isKindOf<KyDbBlockLookupActionEntity>() ? selection.front()
                                                                             : OdDbObjectId();
}

// Null when the user gives up.
OdDbObjectId promptLookupAction() {
  for (;;) {
    OdDbObjectId picked;
    const int answer = kyedEntSel(kSelectLookupAction.load(), picked);
    if (answer == RTNORM) {
      OdSmartPtr<OdDbEntity> entity;
      const OdResult opened = picked.open(entity, OdDb::kForWrite);
      if (opened == eOk && picked.isKindOf<KyDbBlockLookupActionEntity>()) return picked;
      opened == eOnLockedLayer ? reportLockedLayer(opened) : kyedPrompt(kNotALookupAction.load());
    } else if (answer == RTERROR && readSysVar<std::int16_t>(L"ERRNO") == kErrnoPickMissed) {
      kyedPrompt(kNothingSelected.load());
    } else {
      return {};
    }
  }
}

}  // namespace

void cmdBlookuptable() {
  if (!checkInBlockEditor(L"BLOOKUPTABLE")) return;
  const OdDbObjectId selected = pickFirstLookupAction();
  editLookupTable(selected.isNull() ? promptLookupAction() : selected);
}

void editLookupTable(OdDbObjectId actionId) {
  if (!actionId.isKindOf<KyDbBlockLookupActionEntity>()) return;
  // Opened for write although it is only read, so that nobody fills in a table that cannot be kept.
  auto action = openForEdit<KyDbBlockLookupActionEntity>(actionId);
  if (!action) return;
  LookupTable table = readLookupTable(*action);
  OdArray<LookupProperty> available = collectAvailableProperties(table.properties);
  const auto resources = useResourceHandle(g_hDialogLib);
  CVariLookupProDlg dialog(action->getName(), std::move(table), std::move(available), g_rememberedSide);
  action = {};
  if (dialog.DoModal() != IDOK) return;

  action = openForEdit<KyDbBlockLookupActionEntity>(actionId);
  if (!action) return kyedPrompt(kTableNotWritten.load());
  g_rememberedSide = dialog.rememberedSide();
  writeLookupTable(dialog.table(), *action);
}

void forgetRememberedSide() { g_rememberedSide = LookupSide::kInput; }
