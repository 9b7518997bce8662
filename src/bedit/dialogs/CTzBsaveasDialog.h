// The dialog of BSAVEAS: the name to save the editor's content under, as a block or as a drawing file.
#pragma once

#include "bedit/dialogs/BlockNameDialog.h"

class CTzBsaveasDialog final : public BlockNameDialog {
 public:
  CTzBsaveasDialog();

  bool saveToFile() const { return saveToFile_.isChecked(); }

 private:
  void OnInitDialog() override;
  bool confirm(const OdString& name) override;

  CKyUiCheckBox saveToFile_;
};
