// The dialog in which the user picks the properties that become new columns of a lookup table.
#pragma once

#include "commands/lookup/LookupProperty.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

class CVariAddProDlg : public CKyUiDialog {
 public:
  CVariAddProDlg(const OdArray<LookupProperty>& available, LookupSide side);

  LookupSide side() const { return side_; }
  // Positions among the available properties. They descend, so each stays valid while the earlier are
  // removed.
  OdArray<int> chosen() const;

 private:
  void OnInitDialog() override;
  void OnSideChanged(LookupSide side);
  void OnListClick() { updateOkButton(); }
  // Its first click has left the item as the only one selected.
  void OnListDblClk() { OnOK(); }

  void insertColumns();
  void fillList();
  void updateOkButton();

  const OdArray<LookupProperty>& available_;
  LookupSide side_;
  OdArray<int> listed_;  // the position among the available properties of each item
  CVnUiListCtrl list_;
  CKyUiRadioButton inputSide_;
  CKyUiRadioButton lookupSide_;
};
