/*
 * Settles which block a command is to work on, from the pick-first selection or from an answer at
 * the command line. askBlockName takes a usable default at once and otherwise asks in a loop,
 * which a cancel or a listing ends without a name. Names are looked up in the working database.
 * Whether the chosen block exists is left to the caller.
 */
#include "bedit/BlockNames.h"

#include <algorithm>

#include "common/PickFirst.h"
#include "common/Prompts.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/entities/OdDbProxyEntity.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/Editor.h"
#include "sdk/Input.h"
#include "sdk/Wildcards.h"

namespace {

// The name under which a dynamic block was first saved, unless that no longer leads to it.
OdString trueNameOf(const OdDbBlockTableRecord& block) {
  // Item 0 of extended data is the application name, so the stored name is item 1. If it still
  // says A after the block was renamed to B, findBlock no longer gives this block for A and the
  // present name is used.
  const OdResBufList items = block.xData(kTrueNameApp);
  const OdString* name = items.size() > 1 ? items[1].getIf<OdString>() : nullptr;
  return name && block.database()->findBlock(*name) == block.objectId() ? *name : block.getName();
}

void listBlockNames() {
  constexpr CTzResString kAskPattern{4108, L"\n输入要列出的块 <*>: "};
  constexpr CTzResString kNoBlocks{4109, L"\n未找到块。"};
  kyedInitGet(0);
  const auto answer = askText(kAskPattern.load());
  if (!answer) return;
  const OdString pattern = answer->empty() ? L"*" : *answer;
  // Without one of these characters the answer is compared whole: DOOR finds door but not DOOR2.
  const bool isPlainName = pattern.find_first_of(L"*?~,") == OdString::npos;

  bool found = false;
  for (const OdDbObjectId id :
       workingDatabase()->getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds()) {
    const auto block = id.safeOpenObject<OdDbBlockTableRecord>();
    const OdString& name = block->getName();
    // A leading asterisk marks anonymous blocks and those of the layouts.
    if (name.starts_with(L'*') || block->isFromExternalReference()) continue;
    if (isPlainName ? equalsIgnoreCase(name, pattern) : kyutWcMatchEx(name, pattern, /*ignoreCase=*/true)) {
      kyutPrintf(L"\n%s", isPlainName ? pattern : name);
      found = true;
    }
  }
  if (!found) kyedPrompt(kNoBlocks.load());
}

// Tells the user why not.
bool canBeEdited(const OdString& name) {
  if (!hasProxyEntities(name)) return true;
  kyedPrompt(texts::kBlockHasProxies.load());
  return false;
}

// The answer without blanks at its ends; nothing after a cancel.
std::optional<OdString> promptBlockName() {
  constexpr CTzResString kAskName{4402, L"\n输入块名或 [?]:"};
  kyedInitGet(0);
  return askName(kAskName);
}

}  // namespace

bool isValidBlockName(std::wstring_view name) {
  return !name.empty() && name.find_first_of(L"<>/\\\":?*|,=`") == name.npos;
}

bool hasProxyEntities(std::wstring_view blockName) {
  // A missing block counts as free of proxies, which is how askBlockName lets through the name of
  // a block yet to be made.
  const auto block = workingDatabase()->findBlock(blockName).openObject<OdDbBlockTableRecord>();
  if (!block) return false;
  const OdDbObjectIdArray ids = block->entityIds();
  return std::any_of(ids.begin(), ids.end(), [](OdDbObjectId id) { return id.isKindOf<OdDbProxyEntity>(); });
}

OdString defaultBlockNameFromPickfirst() {
  const auto block = OdDbVariPartReference(takePickFirstObject())
                         .dynamicBlockTableRecord()
                         .openObject<OdDbBlockTableRecord>();
  const OdString name = block ? trueNameOf(*block) : OdString();
  // askBlockName does not run isValidBlockName on a default, so an anonymous name has to be
  // dropped here.
  return name.starts_with(L'*') ? OdString() : name;
}

std::optional<OdString> askBlockName(const OdString& defaultName) {
  constexpr CTzResString kEmptyName{4107, L"\n块名无效。"};
  if (!defaultName.empty() && canBeEdited(defaultName)) return defaultName;

  while (auto name = promptBlockName()) {
    // This comes before the validity check, which would refuse the question mark as a forbidden
    // character.
    if (name == L"?") {
      kyedLeaveNoUndoStep();
      listBlockNames();
      break;
    }
    if (!isValidBlockName(*name)) {
      kyedPrompt((name->empty() ? kEmptyName : texts::kInvalidBlockName).load());
    } else if (canBeEdited(*name)) {
      return name;
    }
  }
  return std::nullopt;
}
