// One side of the lookup-table dialog: a grid whose columns are lookup properties, and the way between the
// texts that its cells show and those that the table stores. A stored text changes only when the user changes
// its cell, and never through the rounding of its display.
//
// Entry rows are those that take values: the table's rows and the blank row.
#pragma once

#include "commands/grid/CGridCtrl.h"
#include "commands/lookup/LookupProperty.h"

class PropertyGrid : public CGridCtrl {
 public:
  using CGridCtrl::CGridCtrl;

  // Columns count from 1.
  const LookupProperty& property(int column) const { return columns_.at(column - 1).property; }
  // Appends the property's column, whose entry rows end at `lastEntryRow`, and answers it.
  int setupColumn(LookupProperty property, int lastEntryRow);
  LookupProperty removeProperty(int column);
  void insertEntryRow(int row);

  OdString storedText(int row, int column) const;
  void setStoredText(int row, int column, const OdString& stored);

  // Of the column's entry rows.
  const TextTally& texts(int column) const { return *columns_.at(column - 1).texts; }
  int countEmptyCells(int row) const;
  bool isRowEmpty(int row) const { return countEmptyCells(row) == countOf(columns_); }
  // A read-only cell stays as it is.
  void clearCell(int row, int column);

 private:
  struct Column {
    LookupProperty property;
    CGridCellCombo::Options options;  // null where the user types
    std::shared_ptr<TextTally> texts = std::make_shared<TextTally>();
  };

  // Puts an empty cell of the kind that the column needs into an entry row.
  void resetCell(int row, int column);

  OdArray<Column> columns_;
};
