/*
 * Answers whether a command may begin, from the working drawing's BLOCKEDITOR flag, its blocks and
 * two system variables. The checks change nothing in the drawing, and two of them print the reason
 * when they stop a command.
 */
#include "bedit/Guards.h"

#include "common/CTzResString.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "sdk/SystemVariables.h"

bool isInBlockEditor() { return workingDatabase() && workingDatabase()->getBLOCKEDITOR(); }

bool checkInBlockEditor(std::wstring_view commandName) {
  constexpr CTzResString kOnlyInEditor{4102, L"\n** 仅允许在块编辑器中使用 %s 命令。**"};
  if (isInBlockEditor()) return true;
  kyutPrintf(kOnlyInEditor.load(), commandName);
  return false;
}

bool isBlockEditorLocked() {
  constexpr CTzResString kLocked{4101, L"\n** 不允许使用 BEDIT 命令。块编辑器已禁用。**"};
  if (readSysVar<std::int16_t>(L"BLOCKEDITLOCK").value_or(0) == 0) return false;
  kyedPrompt(kLocked.load());
  return true;
}

// A REFEDITNAME that cannot be read counts as empty, and so as no edit in progress.
bool isRefEditActive() { return !readSysVar<OdString>(L"REFEDITNAME").value_or(OdString()).empty(); }

bool isXrefBlock(std::wstring_view blockName) {
  if (!workingDatabase()) return false;
  const auto block = workingDatabase()->findBlock(blockName).openObject<OdDbBlockTableRecord>();
  return block && block->isFromExternalReference();
}
