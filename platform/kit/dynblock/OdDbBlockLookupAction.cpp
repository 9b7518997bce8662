/*
 * Keeps a lookup table as one flat list of cells, row after row, beside a list of columns. Filed
 * counts need not agree with the cells, so the readers check them against the list.
 */
#include "kit/dynblock/OdDbBlockLookupAction.h"

#include <algorithm>

void OdDbBlockLookupAction::ColumnInfo::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(nodeId, valueType, unitsType, isLookup, unmatchedText, allowsReverseLookup, connection,
              parameterId);
}

void OdDbBlockLookupAction::ColumnInfo::dwgIn(OdDbDwgFiler& filer) {
  // Must name the fields in the same order as dwgOut().
  filer.read(nodeId, valueType, unitsType, isLookup, unmatchedText, allowsReverseLookup, connection,
             parameterId);
}

int OdDbBlockLookupAction::numberOfRows() const {
  if (columns.empty()) return 0;
  // Rounds up, so a last row that is only partly filled still counts: 7 cells in 3 columns make 3
  // rows, and cell() gives empty text for the missing two.
  const int rowsWithCells = (countOf(cells) + numberOfColumns() - 1) / numberOfColumns();
  return std::clamp(rowCount, 0, rowsWithCells);
}

OdResult OdDbBlockLookupAction::setTableValueAndColumnsInfo(int rows, int columnCount,
                                                            OdArray<OdString> values,
                                                            OdArray<ColumnInfo> records) {
  // The product is taken in 64 bits so that it cannot overflow. Refused input leaves the table as
  // it was.
  if (rows < 0 || columnCount != countOf(records) || std::int64_t{rows} * columnCount != countOf(values)) {
    return eInvalidInput;
  }
  assertWriteEnabled();
  rowCount = rows;
  cells = std::move(values);
  columns = std::move(records);
  return eOk;
}

OdString OdDbBlockLookupAction::cell(int row, int column) const {
  const std::int64_t index = std::int64_t{row} * numberOfColumns() + column;
  return isIndexOf(cells, index) ? cells[index] : OdString();
}

void OdDbBlockLookupAction::fileFields(const FieldFiler& file) {
  OdDbBlockAction::fileFields(file);
  file(rowCount, cells, columns, hasLookupColumn);
}
