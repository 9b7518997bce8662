// A table of cells. Row 0 is the heading and column 0 holds the row headers; the user edits the rest.
#pragma once

#include <memory>
#include <optional>

#include "ui/Controls.h"

class CKyUiGrid : public CKyUiControl {
 public:
  // The choices of a drop-down cell; the cells of a column share them.
  using Options = std::shared_ptr<const OdArray<OdString>>;

  struct Cell {
    OdString text;
    OdString data;    // the owner's, never shown
    Options options;  // null in a plain cell
    bool readOnly = false;
  };

  // What the user has put into a cell: a typed text, or one of its options.
  struct Entry {
    OdString text;
    std::optional<int> option;
  };

  static constexpr int kDefaultRowHeight = 30;

  // Starts with the heading of the row headers as its only cell.
  CKyUiGrid(CKyUiDialog& dialog, int id);

  int rowCount() const { return countOf(rows_); }
  int columnCount() const { return countOf(widths_); }
  bool hasCell(int row, int column) const { return isIndexOf(rows_, row) && isIndexOf(widths_, column); }
  bool isEditable(int row, int column) const;

  // A missing cell, row or column reads empty and ignores writes.
  const Cell& cell(int row, int column) const;
  void setCell(int row, int column, Cell cell);
  // Leaves the cell's options and its read-only state as they are.
  void setContent(int row, int column, OdString text, OdString data = {});
  void setReadOnly(int row, int column, bool readOnly);
  int rowHeight(int row) const;
  void setRowHeight(int row, int height);
  // A column of no width is hidden.
  int columnWidth(int column) const;
  void setColumnWidth(int column, int width);

  // The heading and the row headers are neither displaced nor deleted.
  void insertRow(int row);
  void deleteRows(const OdArray<int>& rows);
  // Answers the new column.
  int appendColumn(OdString heading, int width);
  void deleteColumn(int column);

  // Rows are highlighted as a whole, and never the heading. Ascending.
  OdArray<int> selectedRows() const;
  void selectRows(const OdArray<int>& rows);

  std::function<void(int row, int column)> onClick;
  std::function<void(int row, int column)> onRightClick;

  // What the user does. Clicking a row header is pressing it and letting go.
  void click(int row, int column);
  void rightClick(int row, int column);
  void edit(int row, int column, const Entry& entry);
  void pressRowHeader(int row, bool withCtrl);
  // Presses one row header and lets go over another row.
  void dragRows(int from, int to);
  void resizeRow(int row, int height);

 protected:
  // Takes an entry into its cell.
  virtual void OnEndEdit(int row, int column, const Entry& entry) { setContent(row, column, entry.text); }
  // These follow the change that the grid has made.
  virtual void OnRowsSelected() {}
  virtual void OnRowResized(int /*row*/) {}

 private:
  struct Row {
    OdArray<Cell> cells;
    int height = kDefaultRowHeight;
    bool selected = false;
  };

  void beginRowSelection(int row, bool withCtrl);
  bool OnKeyDown(Key key) override;

  OdArray<Row> rows_;
  OdArray<int> widths_;
  int focusRow_ = 0;
  int focusColumn_ = 0;
};
