/*
 * Takes the block references selected before the command, or else asks for a selection, and resets
 * the dynamic ones one by one. References on locked layers are counted apart, so the two messages
 * split the selection between them.
 */
#include "bedit/ResetBlockCommand.h"

#include "common/CTzResString.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/Selection.h"

namespace {

constexpr CTzResString kBlocksReset{4113, L"\n已重置 %d 个块。"};
constexpr const wchar_t* kBlocksLocked = L"\n%d 个块位于锁定的图层上，未重置。";

}  // namespace

void cmdResetblock() {
  const SelectionOptions references{.filter = {{RTDXF0, L"INSERT"}}};
  SelectionSet selection;
  if (kyedSSGet(L"I", selection, references) != RTNORM && kyedSSGet({}, selection, references) != RTNORM) {
    return;
  }

  int locked = 0;
  for (const OdDbObjectId id : selection) {
    OdDbVariPartReference reference(id);
    const OdResult result = reference.isDynamicBlock() ? reference.resetBlock() : eOk;
    if (result == eOnLockedLayer) {
      ++locked;
    } else {
      // A locked layer is the one failure that lets the loop go on. Another one leaves through
      // here, before either message is printed.
      throwIfFailed(result);
    }
  }
  if (locked > 0) kyutPrintf(kBlocksLocked, locked);
  // Not printed when locked layers held back the whole selection.
  if (locked < countOf(selection)) kyutPrintf(kBlocksReset.load(), countOf(selection) - locked);
}
