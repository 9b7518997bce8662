// The grid of the lookup-table dialog: its columns have kinds, its cells can hold distances and angles, and
// it tells its owner of what the user does to rows and cells.
#pragma once

#include <map>

#include "commands/grid/CGridCell.h"

class CGridCtrl : public CKyUiGrid {
 public:
  // A column that has been given no kind is a plain one: in a numeric grid, one of distances.
  enum class ColumnKind { kPlain, kAngle, kFlip, kVisibility, kDistanceList, kAngleList, kText };

  enum Notification {
    kRowHeight = 2024,  // with the new height in place of the column
    kRowDown = 2025,    // a press on a row header
    kRowDrag = 2026,    // a drag from a row header has come to another row
    kEndEdit = 2027,
  };
  using Handler = std::function<void(int row, int column)>;

  using CKyUiGrid::CKyUiGrid;

  // In a numeric grid cells keep a number, and what is typed into a plain column becomes a distance.
  bool isNumeric() const { return numeric_; }
  void setNumeric(bool numeric) { numeric_ = numeric; }
  ColumnKind columnKind(int column) const;
  void setColumnKind(int column, ColumnKind kind);
  // Whether the last press was on a row header, with Ctrl held.
  bool isCtrlPressed() const { return ctrlPressed_; }

  // The cell must exist.
  CGridCell& cellAt(int row, int column) const;
  // Puts a new, empty cell in its place.
  template <class Cell>
  Cell& setCellType(int row, int column) {
    replaceCell(row, column, std::make_unique<Cell>(*this));
    return static_cast<Cell&>(cellAt(row, column));
  }

  // The kinds go with their columns.
  bool DeleteColumn(int column) override;
  void DeleteAllItems() override;

  void onNotify(Notification code, Handler handler) { handlers_[code] = std::move(handler); }
  // Only a row height is sent whatever the row and the column; the rest must name a cell.
  void SendMessageToParent(int row, int column, Notification code) const;

 private:
  std::unique_ptr<CKyUiGridCell> createCell() override { return std::make_unique<CGridCell>(*this); }
  void OnLButtonDown(int row, int column, bool withCtrl) override;
  void OnMouseMove(int row, int column) override;
  void OnRowResized(int row) override { SendMessageToParent(row, rowHeight(row), kRowHeight); }

  bool numeric_ = false;
  bool ctrlPressed_ = false;
  OdArray<ColumnKind> kinds_;  // by column, as far as any has one
  std::map<Notification, Handler> handlers_;
};
