#include "ui/CKyUiGrid.h"

#include <algorithm>

bool CKyUiGrid::isEditable(int row, int column) const {
  const CKyUiGridCell* const found = cell(row, column);
  return row > 0 && found && !found->isReadOnly();
}

CKyUiGridCell* CKyUiGrid::cell(int row, int column) const {
  return column > 0 && hasCell(row, column) ? rows_[row].cells[column - 1].get() : nullptr;
}

void CKyUiGrid::replaceCell(int row, int column, std::unique_ptr<CKyUiGridCell> cell) {
  rows_.at(row).cells.at(column - 1) = std::move(cell);
}

const OdString& CKyUiGrid::itemText(int row, int column) const {
  static const OdString kEmpty;
  const CKyUiGridCell* const found = cell(row, column);
  return found ? found->text() : kEmpty;
}

void CKyUiGrid::setItemText(int row, int column, OdString text) {
  if (CKyUiGridCell* const found = cell(row, column)) found->setText(std::move(text));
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
  if (row <= 0 || row > rowCount()) return;
  Row& inserted = *rows_.emplace(rows_.begin() + row);
  for (int column = 1; column < columnCount(); ++column) inserted.cells.push_back(createCell());

  std::set<int> shifted;
  for (const int selected : selected_) shifted.insert(selected < row ? selected : selected + 1);
  selected_ = std::move(shifted);
}

bool CKyUiGrid::DeleteRow(int row) {
  if (!isBodyRow(row)) return false;
  rows_.erase(rows_.begin() + row);
  clearSelection();
  return true;
}

int CKyUiGrid::appendColumn(OdString heading, int width) {
  widths_.push_back(width);
  for (Row& row : rows_) row.cells.push_back(createCell());
  rows_.front().cells.back()->setText(std::move(heading));
  return columnCount() - 1;
}

bool CKyUiGrid::DeleteColumn(int column) {
  if (column <= 0 || column >= columnCount()) return false;
  widths_.erase(widths_.begin() + column);
  for (Row& row : rows_) row.cells.erase(row.cells.begin() + (column - 1));
  return true;
}

void CKyUiGrid::DeleteAllItems() {
  rows_ = OdArray<Row>(1);
  widths_ = {0};
  clearSelection();
}

void CKyUiGrid::SetSelectedRange(int oneEnd, int otherEnd) {
  clearSelection();
  for (int row = std::min(oneEnd, otherEnd); row <= std::max(oneEnd, otherEnd); ++row) toggleRow(row);
}

void CKyUiGrid::toggleRow(int row) {
  if (isBodyRow(row) && selected_.erase(row) == 0) selected_.insert(row);
}

void CKyUiGrid::ClearCells() {
  for (const int row : selected_) {
    for (int column = 1; column < columnCount(); ++column) {
      if (isEditable(row, column)) setItemText(row, column, {});
    }
  }
}

void CKyUiGrid::click(int row, int column, bool withCtrl) {
  OnLButtonDown(row, column, withCtrl);
  notify(onClick, row, column);
}

void CKyUiGrid::rightClick(int row, int column) {
  setFocus();
  notify(onRightClick, row, column);
}

void CKyUiGrid::edit(int row, int column, CKyUiGridCell::Entry entry) {
  if (!isEditable(row, column)) return;
  cell(row, column)->Edit(row, column, std::move(entry));
  cell(row, column)->EndEdit();
}

void CKyUiGrid::dragRows(int from, int to) {
  OnLButtonDown(from, 0, /*keepSelection=*/false);
  if (to != from) OnMouseMove(to, 0);
}

void CKyUiGrid::resizeRow(int row, int height) {
  setFocus();
  setRowHeight(row, height);
  OnRowResized(row);
}

void CKyUiGrid::OnLButtonDown(int row, int column, bool keepSelection) {
  setFocus();
  focusRow_ = row;
  focusColumn_ = column;
  if (!keepSelection) clearSelection();
  if (column == 0) toggleRow(row);
}

void CKyUiGrid::OnMouseMove(int row, int /*column*/) { SetSelectedRange(focusRow_, row); }

bool CKyUiGrid::OnKeyDown(Key key) {
  if (key != Key::kDelete) return false;
  edit(focusRow_, focusColumn_, {});
  return true;
}
