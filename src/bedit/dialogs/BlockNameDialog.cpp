/*
 * Runs the name box, block list, preview and description that two dialogs share. Choosing a list
 * entry copies it to the name box and shows its block; OK checks the name and stores the block it
 * stands for. Derived dialogs step in through blockNamed(), which maps an entry to a block name,
 * and confirm(), which can still refuse.
 */
#include "bedit/dialogs/BlockNameDialog.h"

#include "bedit/BlockNames.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"

BlockNameDialog::BlockNameDialog(const Ids& ids)
    : CKyUiDialog(ids.dialog, g_hDialogLib),
      nameEdit_(*this, ids.nameEdit),
      blockList_(*this, ids.blockList),
      preview_(*this, ids.preview),
      description_(*this, ids.description) {
  blockList_.onSelectionChanged = [this] { onBlockSelChange(); };
}

void BlockNameDialog::OnInitDialog() {
  // Has to come before a block is chosen, because setBlock() draws through the device made here.
  preview_.initPreview();
  fillBlockList();
}

void BlockNameDialog::OnOK() {
  constexpr CTzResString kNameRequired{4403, L"必须指定块名。"};
  const OdString name = trimmed(nameEdit_.text());
  // An entry that blockNamed() turns into another name is a label, not a block name, so the check
  // of valid names is not applied to it.
  const bool standsForBlock = blockNamed(name) != name;
  if (nameEdit_.text().empty()) {
    KyUiMessageBox(kNameRequired.load());
  } else if (!standsForBlock && !isValidBlockName(name)) {
    KyUiMessageBox(texts::kInvalidBlockName.load());
  } else if (confirm(name)) {
    accept(name);
  }
}

void BlockNameDialog::onBlockSelChange() {
  const auto selected = blockList_.selectedItem();
  if (!selected) return;
  const OdString& entry = blockList_.label(*selected);
  nameEdit_.setText(entry);
  const OdDbObjectId blockId = workingDatabase()->findBlock(blockNamed(entry));
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  description_.setText(block ? block->comments() : OdString());
  preview_.setBlock(blockId);
}

void BlockNameDialog::accept(const OdString& entry) {
  blockName_ = blockNamed(entry);
  EndDialog(IDOK);
}

void BlockNameDialog::fillBlockList() {
  OdArray<OdString> names;
  for (const OdDbObjectId id :
       workingDatabase()->getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds()) {
    const auto block = id.safeOpenObject<OdDbBlockTableRecord>();
    const OdString& name = block->getName();
    // A leading * marks names such as *Model_Space, which are not for the user to choose.
    if (name.empty() || name.starts_with(L'*')) continue;
    if (!block->isFromExternalReference() && !block->isDependent()) names.push_back(name);
  }
  blockList_.setStrings(std::move(names));
}
