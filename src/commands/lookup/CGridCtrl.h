// A grid whose columns are lookup properties. Beside what it shows, each cell keeps the text that the table
// stores, so a value changes only when the user changes it and never through the rounding of its display.
#pragma once

#include "commands/lookup/LookupProperty.h"
#include "ui/CKyUiGrid.h"

class CGridCtrl : public CKyUiGrid {
 public:
  using CKyUiGrid::CKyUiGrid;

  // Columns count from 1.
  const LookupProperty& property(int column) const { return columns_.at(column - 1).property; }
  // The rows from 1 up to `lastRow` get the kind of cell that the property needs. Answers the new column.
  int appendProperty(LookupProperty property, int lastRow);
  LookupProperty removeProperty(int column);
  // With the kind of cell that each column needs.
  void insertEntryRow(int row);

  const OdString& storedText(int row, int column) const { return cell(row, column).data; }
  void setStoredText(int row, int column, const OdString& stored);
  int countEmptyCells(int row) const;
  bool isRowEmpty(int row) const { return countEmptyCells(row) == countOf(columns_); }
  // A read-only cell stays as it is.
  void clearCell(int row, int column);

  std::function<void(int row, int column)> onEndEdit;
  // After a press on a row header, and after a drag from one.
  std::function<void()> onRowsSelected;
  std::function<void(int row, int height)> onRowHeight;

 private:
  struct Column {
    LookupProperty property;
    Options options;
  };

  void OnEndEdit(int row, int column, const Entry& entry) override;
  void OnRowsSelected() override { notify(onRowsSelected); }
  void OnRowResized(int row) override { notify(onRowHeight, row, rowHeight(row)); }

  LookupProperty::Value readEntry(int row, int column, const Entry& entry) const;

  OdArray<Column> columns_;
};
