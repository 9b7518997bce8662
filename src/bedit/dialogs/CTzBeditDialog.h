// The dialog of BEDIT: the block to create or edit. Its first entry stands for model space.
#pragma once

#include "bedit/dialogs/BlockNameDialog.h"

class CTzBeditDialog final : public BlockNameDialog {
 public:
  // The default is selected when it is listed.
  explicit CTzBeditDialog(OdString defaultName);

 private:
  void OnInitDialog() override;
  OdString blockNamed(const OdString& entry) const override;
  void selectDefaultBlock();
  void setLayoutRules();

  OdString currentDrawingText_;
  OdString defaultName_;
};
