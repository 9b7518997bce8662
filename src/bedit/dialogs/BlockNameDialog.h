// What the BEDIT and BSAVEAS dialogs share: a name to type, or to choose from the working drawing's blocks,
// with a preview and the description of the chosen one.
#pragma once

#include "bedit/dialogs/CTzBlockPreviewCtrl.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

class BlockNameDialog : public CKyUiDialog {
 public:
  // The block that was accepted; empty after a cancel.
  const OdString& getBlockName() const { return blockName_; }

 protected:
  struct Ids {
    int dialog, nameEdit, blockList, preview, description;
  };

  explicit BlockNameDialog(const Ids& ids);

  void OnInitDialog() override;
  // The block that an entry of the list, or a typed name, stands for.
  virtual OdString blockNamed(const OdString& entry) const { return entry; }
  // The last word on a valid name.
  virtual bool confirm(const OdString& /*name*/) { return true; }
  void OnOK() final;

  void onBlockSelChange();
  void accept(const OdString& entry);

  CKyUiEdit nameEdit_;
  CVnUiListBox blockList_;

 private:
  void fillBlockList();

  CTzBlockPreviewCtrl preview_;
  CKyUiEdit description_;
  OdString blockName_;
};
