#include "commands/grid/CGridCtrl.h"

CGridCtrl::ColumnKind CGridCtrl::columnKind(int column) const {
  return isIndexOf(kinds_, column) ? kinds_[column] : ColumnKind::kPlain;
}

void CGridCtrl::setColumnKind(int column, ColumnKind kind) {
  if (!hasCell(0, column)) return;
  kinds_.resize(columnCount());
  kinds_[column] = kind;
}

CGridCell& CGridCtrl::cellAt(int row, int column) const {
  return static_cast<CGridCell&>(*cell(row, column));
}

bool CGridCtrl::DeleteColumn(int column) {
  if (!CKyUiGrid::DeleteColumn(column)) return false;
  if (isIndexOf(kinds_, column)) kinds_.erase(kinds_.begin() + column);
  return true;
}

void CGridCtrl::DeleteAllItems() {
  CKyUiGrid::DeleteAllItems();
  kinds_.clear();
}

void CGridCtrl::SendMessageToParent(int row, int column, Notification code) const {
  if (code != kRowHeight && !hasCell(row, column)) return;
  if (const auto found = handlers_.find(code); found != handlers_.end()) found->second(row, column);
}

void CGridCtrl::OnLButtonDown(int row, int column, bool withCtrl) {
  ctrlPressed_ = withCtrl && column == 0;
  CKyUiGrid::OnLButtonDown(row, column, /*keepSelection=*/ctrlPressed_);
  if (row > 0 && column == 0) SendMessageToParent(row, column, kRowDown);
}

void CGridCtrl::OnMouseMove(int row, int column) {
  CKyUiGrid::OnMouseMove(row, column);
  SendMessageToParent(row, column, kRowDrag);
}
