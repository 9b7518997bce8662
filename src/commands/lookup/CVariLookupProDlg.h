// The dialog in which the user edits a lookup table: two grids with the same rows, for the input properties
// and for the lookup properties.
//
// Below the heading and the table's rows come a blank row, which becomes a table row once it is filled, the
// row of the unmatched texts, and the row that allows or forbids reverse lookup.
#pragma once

#include <array>

#include "commands/lookup/CGridCtrl.h"
#include "ui/CKyUiDialog.h"

class CVariLookupProDlg : public CKyUiDialog {
 public:
  CVariLookupProDlg(OdString actionName, const LookupTable& table, OdArray<LookupProperty> available,
                    LookupSide rememberedSide);

  // As it stands now, without the rows that are empty.
  LookupTable table() const;
  // The side of the properties that were last added.
  LookupSide rememberedSide() const { return rememberedSide_; }

 private:
  void bindHandlers();
  void OnInitDialog() override;
  void OnOK() override;
  void OnAddProperties();
  void OnAudit();

  void OnInputClick();
  void OnLookupClick();
  void showContextMenu(CGridCtrl& grid, int row, int column);
  void OnInsertRow();
  void OnDeleteRow();
  void OnClearCells();
  void OnDeleteColumn();
  void OnClearColumn();

  int blankRow() const { return input_.rowCount() - 3; }
  int unmatchedRow() const { return input_.rowCount() - 2; }
  int reverseLookupRow() const { return input_.rowCount() - 1; }
  std::array<CGridCtrl*, 2> grids() { return {&input_, &lookup_}; }

  void fillRows(const LookupTable& table);
  void insertRowAt(int row);
  void addColumn(const LookupProperty& property);
  void labelUnmatchedRow();
  void keepBlankRow();
  bool isRowEmpty(int row) const { return input_.isRowEmpty(row) && lookup_.isRowEmpty(row); }
  bool hasEmptyCells() const;
  // Tells the user when there is none.
  bool checkLookupProperty() const;
  LookupProperty readTailRows(int column) const;

  // A lookup property may allow reverse lookup only while its column can be read backwards.
  void updateReverseLookup();
  bool isInputComplete() const;
  bool isReversible(int column) const;
  void setReverseLookup(int column, bool allowed, bool locked);

  OdString actionName_;
  OdArray<LookupProperty> available_;
  LookupSide rememberedSide_;
  CGridCtrl input_;
  CGridCtrl lookup_;
  // Where the last context menu was opened.
  CGridCtrl* menuGrid_ = nullptr;
  int menuRow_ = 0;
  int menuColumn_ = 0;
};
