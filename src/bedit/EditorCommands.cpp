#include "bedit/EditorCommands.h"

#include "bedit/BlockEditor.h"
#include "bedit/BlockNames.h"
#include "bedit/CTzBeditData.h"
#include "bedit/EditorContent.h"
#include "bedit/Guards.h"
#include "bedit/dialogs/CTzBeditDialog.h"
#include "bedit/dialogs/CTzBsaveasDialog.h"
#include "bedit/dialogs/SaveToFile.h"
#include "common/Prompts.h"
#include "common/Texts.h"
#include "sdk/Documents.h"
#include "sdk/Editor.h"
#include "ui/KyUiMessageBox.h"

namespace {

// The editor state for a command that opens the editor; null, and the user told, when that is not allowed.
CTzBeditData* editorToOpen() {
  constexpr CTzResString kInRefEdit{4104, L"\n** 参照编辑期间不允许使用 %s 命令。**"};
  if (isRefEditActive()) {
    kyutPrintf(kInRefEdit.load(), L"BEDIT");
    return nullptr;
  }
  return isBlockEditorLocked() || !currentDocument() ? nullptr : &makeBeditData(*currentDocument());
}

// The same for a command that needs it open.
CTzBeditData* openEditor(std::wstring_view commandName) {
  return checkInBlockEditor(commandName) ? getBeditData() : nullptr;
}

void openUnlessExternal(const OdString& name, CTzBeditData& data) {
  constexpr CTzResString kIsExternal{4105, L"\n** 无法对外部参照执行 BEDIT 命令。**"};
  if (isXrefBlock(name)) {
    kyedPrompt(kIsExternal.load());
  } else {
    openBlockEditor(name, data);
  }
}

int referenceCount(const CTzBeditData& data) { return countOf(data.blockRefs) + countOf(data.anonBlockRefs); }

OdString saveQuestion(const CTzBeditData& data) {
  constexpr CTzResString kSaveChanges{4110, L"\n是否将修改保存到 %s？"};
  constexpr CTzResString kUpdateReferences{
      4375,
      L"对参数的修改可能会以某种不明显的\n方式来更新现有的块参照。\n\n图形中有 %d 个块 参照存在。\n\n是否保存块定义并更新块参考？"};
  if (referenceCount(data) > 0) return formatText(kUpdateReferences.load(), referenceCount(data));
  const auto block = data.database().getBEDITBLOCK().safeOpenObject<OdDbBlockTableRecord>();
  return formatText(kSaveChanges.load(),
                    isEditingModelSpace(data) ? texts::kCurrentDrawing.load() : block->getName());
}

bool confirmSaveWithReferences(const CTzBeditData& data) {
  return !kyedIsDialogInteractive() || referenceCount(data) == 0 ||
         KyUiMessageBox(saveQuestion(data), MB_YESNO) == IDYES;
}

// The box stands for the question at the prompt, and takes its keywords too: Save is Yes, Discard is No.
constexpr CTzResString kChangesKeywords{46040, L"Save Discard _Save Discard"};

// What is to become of the changes, asked only when there are some. Both answer nothing for a cancel.
std::optional<Changes> askAboutChangesInBox(const CTzBeditData& data) {
  if (!data.modified) return Changes::kDiscard;
  const int answer = KyUiMessageBox(saveQuestion(data), MB_YESNOCANCEL, kChangesKeywords.load());
  if (answer == IDCANCEL) return std::nullopt;
  return answer == IDYES ? Changes::kSave : Changes::kDiscard;
}

std::optional<Changes> askAboutChangesAtPrompt(const CTzBeditData& data) {
  constexpr CTzResString kAsk{4443, L"输入选项 [保存修改(S)/放弃修改(D)] <保存修改>:"};
  if (!data.modified) return Changes::kDiscard;
  const auto keyword = askKeyword(kAsk.load(), kChangesKeywords);
  if (!keyword) return std::nullopt;
  return keyword == L"Discard" ? Changes::kDiscard : Changes::kSave;
}

bool confirmRedefinition() {
  constexpr CTzResString kKeywords{10001, L"Yes No _Yes No"};
  const OdString question = formatText(L"%s[%s/%s]<%s>", texts::kRedefineBlock.load(),
                                       texts::kYesOption.load(), texts::kNoOption.load(), texts::kNo.load());
  return askKeyword(question, kKeywords) == L"Yes";
}

std::optional<OdString> askTargetAtPrompt(const OdDbDatabase& database) {
  const auto name = askBlockName();
  return name && (database.findBlock(*name).isNull() || confirmRedefinition()) ? name : std::nullopt;
}

// Also nothing when the user has chosen a file in place of a block; that is dealt with here.
std::optional<OdString> askTargetInDialog(CTzBeditData& data) {
  CTzBsaveasDialog dialog;
  if (dialog.DoModal() != IDOK) return std::nullopt;
  if (!dialog.saveToFile()) return dialog.getBlockName();
  // Writing a file is no undo step.
  kyedLeaveNoUndoStep();
  saveDrawingToFile(data, dialog.getBlockName());
  return std::nullopt;
}

}  // namespace

void cmdBedit() {
  if (!kyedIsDialogInteractive()) return cmdDashBedit();
  CTzBeditData* data = editorToOpen();
  if (!data) return;
  const OdString defaultName = defaultBlockNameFromPickfirst();

  if (isInBlockEditor()) {
    const auto changes = askAboutChangesInBox(*data);
    if (!changes || !closeBlockEditor(*data, *changes)) return;
  }
  CTzBeditDialog dialog(defaultName);
  if (dialog.DoModal() != IDOK) return;
  if (hasProxyEntities(dialog.getBlockName())) {
    KyUiMessageBox(texts::kBlockHasProxies.load());
  } else {
    openUnlessExternal(dialog.getBlockName(), *data);
  }
}

void cmdDashBedit() {
  CTzBeditData* data = editorToOpen();
  if (!data) return;
  const OdString defaultName = defaultBlockNameFromPickfirst();

  const auto changes = askAboutChangesAtPrompt(*data);
  if (!changes) return;
  const auto name = askBlockName(defaultName);
  // The open block is left whether or not another was named.
  if (isInBlockEditor() && !closeBlockEditor(*data, *changes)) return;
  if (name) openUnlessExternal(*name, *data);
}

void cmdBsave() {
  CTzBeditData* data = openEditor(L"BSAVE");
  if (data && confirmSaveWithReferences(*data)) saveEditedBlock(*data);
}

void cmdBsaveas() {
  CTzBeditData* data = openEditor(L"BSAVEAS");
  if (!data) return;
  const auto name =
      kyedIsDialogInteractive() ? askTargetInDialog(*data) : askTargetAtPrompt(data->database());
  if (name) saveEditedBlockAs(*name, *data, [&] { return confirmSaveWithReferences(*data); });
}

void cmdBclose() {
  CTzBeditData* data = openEditor(L"BCLOSE");
  if (!data) return;
  const auto changes =
      kyedIsDialogInteractive() ? askAboutChangesInBox(*data) : askAboutChangesAtPrompt(*data);
  if (changes) closeBlockEditor(*data, *changes);
}
