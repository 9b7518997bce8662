// The dialog in which the attribute definitions of the edited block are put in order.
#pragma once

#include "kit/db/OdDbObjectId.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

struct AttDefEntry {
  OdString tag;
  OdDbObjectId id;
};

class CTzBattorderDialog : public CKyUiDialog {
 public:
  explicit CTzBattorderDialog(OdArray<AttDefEntry> entries);

  const OdArray<AttDefEntry>& entries() const { return entries_; }

 private:
  void OnInitDialog() override;

  void fillList(int selected);
  void updateButtons();
  bool canMoveBy(int places) const;
  void moveBy(int places);

  OdArray<AttDefEntry> entries_;
  CVnUiListBox list_;
};
