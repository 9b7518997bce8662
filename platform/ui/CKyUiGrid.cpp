#include "ui/CKyUiGrid.h"

#include <algorithm>

CKyUiGrid::CKyUiGrid(CKyUiDialog& dialog, int id)
    : CKyUiControl(dialog, id, ControlKind::kGrid), rows_{Row{.cells = {Cell{}}}}, widths_{0} {}

bool CKyUiGrid::isEditable(int row, int column) const {
  return row > 0 && column > 0 && hasCell(row, column) && !cell(row, column).readOnly;
}

const CKyUiGrid::Cell& CKyUiGrid::cell(int row, int column) const {
  static const Cell kMissing;
  return hasCell(row, column) ? rows_[row].cells[column] : kMissing;
}

void CKyUiGrid::setCell(int row, int column, Cell cell) {
  if (hasCell(row, column)) rows_[row].cells[column] = std::move(cell);
}

void CKyUiGrid::setContent(int row, int column, OdString text, OdString data) {
  if (!hasCell(row, column)) return;
  Cell& target = rows_[row].cells[column];
  target.text = std::move(text);
  target.data = std::move(data);
}

void CKyUiGrid::setReadOnly(int row, int column, bool readOnly) {
  if (hasCell(row, column)) rows_[row].cells[column].readOnly = readOnly;
}

int CKyUiGrid::rowHeight(int row) const { return isIndexOf(rows_, row) ? rows_[row].height : 0; }

void CKyUiGrid::setRowHeight(int row, int height) {
  if (isIndexOf(rows_, row) && height >= 0) rows_[row].height = height;
}

int CKyUiGrid::columnWidth(int column) const { return isIndexOf(widths_, column) ? widths_[column] : 0; }

void CKyUiGrid::setColumnWidth(int column, int width) {
  if (isIndexOf(widths_, column)) widths_[column] = width;
}

void CKyUiGrid::insertRow(int row) {
  if (row > 0 && row <= rowCount())
    rows_.insert(rows_.begin() + row, {.cells = OdArray<Cell>(widths_.size())});
}

void CKyUiGrid::deleteRows(const OdArray<int>& rows) {
  // Every living row has a header cell, so one without cells is marked to go.
  for (const int row : rows) {
    if (row > 0 && row < rowCount()) rows_[row].cells.clear();
  }
  std::erase_if(rows_, [](const Row& row) { return row.cells.empty(); });
}

int CKyUiGrid::appendColumn(OdString heading, int width) {
  widths_.push_back(width);
  for (Row& row : rows_) row.cells.emplace_back();
  rows_.front().cells.back().text = std::move(heading);
  return columnCount() - 1;
}

void CKyUiGrid::deleteColumn(int column) {
  if (column <= 0 || column >= columnCount()) return;
  widths_.erase(widths_.begin() + column);
  for (Row& row : rows_) row.cells.erase(row.cells.begin() + column);
}

OdArray<int> CKyUiGrid::selectedRows() const {
  OdArray<int> selected;
  for (int row = 1; row < rowCount(); ++row) {
    if (rows_[row].selected) selected.push_back(row);
  }
  return selected;
}

void CKyUiGrid::selectRows(const OdArray<int>& rows) {
  for (Row& row : rows_) row.selected = false;
  for (const int row : rows) {
    if (isIndexOf(rows_, row)) rows_[row].selected = true;
  }
}

void CKyUiGrid::click(int row, int column) {
  if (row > 0 && column == 0) return pressRowHeader(row, false);
  setFocus();
  selectRows({});
  focusRow_ = row;
  focusColumn_ = column;
  notify(onClick, row, column);
}

void CKyUiGrid::rightClick(int row, int column) {
  setFocus();
  notify(onRightClick, row, column);
}

void CKyUiGrid::edit(int row, int column, const Entry& entry) {
  if (isEditable(row, column)) OnEndEdit(row, column, entry);
}

void CKyUiGrid::beginRowSelection(int row, bool withCtrl) {
  setFocus();
  focusRow_ = row;
  focusColumn_ = 0;
  if (!withCtrl) selectRows({});
  if (isIndexOf(rows_, row)) rows_[row].selected = !rows_[row].selected;
}

void CKyUiGrid::pressRowHeader(int row, bool withCtrl) {
  beginRowSelection(row, withCtrl);
  OnRowsSelected();
  notify(onClick, row, 0);
}

void CKyUiGrid::dragRows(int from, int to) {
  beginRowSelection(from, false);
  for (int row = 1; row < rowCount(); ++row) {
    rows_[row].selected = row >= std::min(from, to) && row <= std::max(from, to);
  }
  OnRowsSelected();
}

void CKyUiGrid::resizeRow(int row, int height) {
  setFocus();
  setRowHeight(row, height);
  OnRowResized(row);
}

bool CKyUiGrid::OnKeyDown(Key key) {
  if (key != Key::kDelete) return false;
  edit(focusRow_, focusColumn_, {});
  return true;
}
