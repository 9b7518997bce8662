// A table of cells. Row 0 is the heading and column 0 holds the row headers; the user edits the rest.
//
// The grid keeps the rows, the columns and the selection. A derived grid supplies the cells and their
// editors.
#pragma once

#include <memory>
#include <optional>
#include <set>

#include "ui/Controls.h"

class CKyUiGridCell {
 public:
  // What the user puts into a cell: a typed text, or one of its options.
  struct Entry {
    OdString text;
    std::optional<int> option;
  };

  CKyUiGridCell() = default;
  CKyUiGridCell(const CKyUiGridCell&) = delete;
  CKyUiGridCell& operator=(const CKyUiGridCell&) = delete;
  virtual ~CKyUiGridCell() = default;

  const OdString& text() const { return text_; }
  virtual void setText(OdString text) { text_ = std::move(text); }
  bool isReadOnly() const { return readOnly_; }
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }
  // The choices of a drop-down cell; null in any other.
  virtual const OdArray<OdString>* options() const { return nullptr; }

  // Opens the cell's in-place editor, with the entry in it.
  virtual void Edit(int row, int column, Entry entry) = 0;
  // Has an open editor hand over its entry, and closes it.
  virtual void EndEdit() = 0;

 private:
  OdString text_;
  bool readOnly_ = false;
};

class CKyUiGrid : public CKyUiControl {
 public:
  static constexpr int kDefaultRowHeight = 30;

  // Starts with nothing but the heading of the row headers.
  CKyUiGrid(CKyUiDialog& dialog, int id) : CKyUiControl(dialog, id, ControlKind::kGrid) {}

  int rowCount() const { return countOf(rows_); }
  int columnCount() const { return countOf(widths_); }
  bool hasCell(int row, int column) const { return isIndexOf(rows_, row) && isIndexOf(widths_, column); }
  bool isEditable(int row, int column) const;

  // Null outside the grid, and for the row headers, which hold nothing.
  CKyUiGridCell* cell(int row, int column) const;
  // A missing cell, row or column reads empty and ignores writes.
  const OdString& itemText(int row, int column) const;
  void setItemText(int row, int column, OdString text);
  int rowHeight(int row) const;
  void setRowHeight(int row, int height);
  // A column of no width is hidden.
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);

  // The heading and the row headers are neither displaced nor deleted.
  void insertRow(int row);
  // Also drops the selection. False for the heading and for a row that is not there.
  bool DeleteRow(int row);
  // Answers the new column.
  int appendColumn(OdString heading, int width);
  // False when there is no such column.
  virtual bool DeleteColumn(int column);
  virtual void DeleteAllItems();

  // Rows are selected as a whole, and never the heading.
  const std::set<int>& selectedRows() const { return selected_; }
  // The rows from one to the other, either way round, and no more.
  void SetSelectedRange(int oneEnd, int otherEnd);
  void toggleRow(int row);
  void clearSelection() { selected_.clear(); }
  // Empties the selected rows, apart from their read-only cells.
  void ClearCells();

  std::function<void(int row, int column)> onClick;
  std::function<void(int row, int column)> onRightClick;

  // What the user does.
  void click(int row, int column, bool withCtrl = false);
  void rightClick(int row, int column);
  void edit(int row, int column, CKyUiGridCell::Entry entry);
  // Presses one row header and lets go over another row.
  void dragRows(int from, int to);
  void resizeRow(int row, int height);

 protected:
  virtual std::unique_ptr<CKyUiGridCell> createCell() = 0;
  // The cell must exist.
  void replaceCell(int row, int column, std::unique_ptr<CKyUiGridCell> cell);

  // A press on a row header selects its row; it joins or leaves a selection that is kept.
  virtual void OnLButtonDown(int row, int column, bool keepSelection);
  // The mouse has come to another row since a row header was pressed.
  virtual void OnMouseMove(int row, int column);
  virtual void OnRowResized(int /*row*/) {}

 private:
  struct Row {
    OdArray<std::unique_ptr<CKyUiGridCell>> cells;  // from column 1 on
    int height = kDefaultRowHeight;
  };

  bool isBodyRow(int row) const { return row > 0 && row < rowCount(); }
  bool OnKeyDown(Key key) override;

  OdArray<Row> rows_ = OdArray<Row>(1);
  OdArray<int> widths_{0};
  std::set<int> selected_;
  int focusRow_ = 0;
  int focusColumn_ = 0;
};
