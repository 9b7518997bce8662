// The dialog that edits the values of a list value set. It refuses what it cannot take without a word.
#pragma once

#include <set>

#include "commands/QuantityText.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

class CVariTableListDlg : public CKyUiDialog {
 public:
  explicit CVariTableListDlg(bool angleMode);

  // Angles are in radians, and both ways they are brought into one turn.
  void setValues(const std::set<double>& values);
  std::set<double> getValues() const;

 private:
  void OnInitDialog() override;
  void OnOK() override;
  bool PreTranslateMessage(Key key) override;
  void OnAdd();
  void OnDelete();
  void OnItemChanged();
  void OnRClick();
  void OnMenuDelete() { OnDelete(); }
  void OnMenuEdit();
  void OnEndLabelEdit(int index, const OdString& text);

  void initToolTips();
  void fillList();
  // Those that are no duplicates; false when that leaves none.
  bool addValues(const OdArray<double>& values);
  double normalized(double value) const;
  // Values are the same when the drawing's units show them alike.
  bool isDuplicate(double value) const;
  // An angle as typed, with its whole turns.
  std::optional<double> readSingleValue(const OdString& text) const;
  // Brought into one turn; a full turn typed is no zero, and becomes 0.
  std::optional<double> readNewNonZeroValue(const OdString& text) const;

  Quantity quantity_;
  OdArray<double> values_;  // in the order of the list's items
  CKyUiEdit input_;
  CVnUiListCtrl list_;
};
