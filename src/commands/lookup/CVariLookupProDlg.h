// The dialog in which the user edits a lookup table: two grids with the same rows, for the input properties
// and for the lookup properties.
//
// Below the heading and the table's rows come a blank row, which becomes a table row once it is filled, the
// row of the unmatched texts, and the row that allows or forbids reverse lookup.
#pragma once

#include <array>

#include "commands/lookup/PropertyGrid.h"
#include "ui/CKyUiDialog.h"

class CVariLookupProDlg : public CKyUiDialog {
 public:
  CVariLookupProDlg(OdString actionName, LookupTable table, OdArray<LookupProperty> available,
                    LookupSide rememberedSide);

  // After IDOK the edited one, without the rows that are empty.
  const LookupTable& table() const { return table_; }
  // The side of the properties that were last added.
  LookupSide rememberedSide() const { return rememberedSide_; }

 private:
  void bindHandlers();
  void OnInitDialog() override;
  void OnOK() override;
  void OnAddProperties();
  void OnAudit();

  void OnInputRowHeight(int row, int height);
  void OnInputRowDown(int row);
  void OnInputRowDrag(int row);
  void OnInputClick();
  void OnLookupClick();
  void OnInputEndEdit() { OnInputClick(); }
  void OnLookupEndEdit(int row);
  void OnInputRClick(int row, int column) { showContextMenu(input_, row, column); }
  void OnLookupRClick(int row, int column) { showContextMenu(lookup_, row, column); }

  void showContextMenu(PropertyGrid& grid, int row, int column);
  void OnInsertRow();
  void OnDeleteRow();
  void OnClearCells();
  void OnDeleteColumn();
  void OnClearColumn();

  int blankRow() const { return input_.rowCount() - 3; }
  int unmatchedRow() const { return input_.rowCount() - 2; }
  int reverseLookupRow() const { return input_.rowCount() - 1; }
  std::array<PropertyGrid*, 2> grids() { return {&input_, &lookup_}; }

  void initGrid(PropertyGrid& grid, bool isInput);
  void addTailRows(PropertyGrid& grid);
  void addColumn(const LookupProperty& property);
  void fillRows();
  void insertRowAt(int row);
  void labelUnmatchedRow();
  void keepBlankRow();
  bool isRowEmpty(int row) const { return input_.isRowEmpty(row) && lookup_.isRowEmpty(row); }
  bool hasEmptyCells() const;
  // Tells the user when there is none.
  bool checkLookupProperty() const;
  OdArray<OdString> collectCells() const;
  OdArray<LookupProperty> readTailRows() const;

  // A lookup property may allow reverse lookup only while its column can be read backwards.
  void updateReverseLookup();
  bool isInputComplete() const;
  bool isReversible(int column) const;
  CGridCellCombo& reverseLookupCell(int column) const;

  OdString actionName_;
  LookupTable table_;
  OdArray<LookupProperty> available_;
  LookupSide rememberedSide_;
  PropertyGrid input_;
  PropertyGrid lookup_;
  int anchorRow_ = 0;  // whose header was last pressed
  // Where the last context menu was opened.
  PropertyGrid* menuGrid_ = nullptr;
  int menuRow_ = 0;
  int menuColumn_ = 0;
};
