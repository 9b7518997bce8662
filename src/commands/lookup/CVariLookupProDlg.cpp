/*
 * Edits a lookup table in two grids that must keep the same number of rows, so rows are inserted
 * and deleted in both. The table is spread over the grids when the dialog opens, and OnOK gathers
 * it again into table_. Row positions count back from the end of the input grid, which makes them
 * move by themselves as the table grows. Most edits end in updateReverseLookup, which decides from
 * the cells whether a lookup column may be read backwards. Properties move between available_ and
 * the grids as columns are added and deleted.
 */
#include "commands/lookup/CVariLookupProDlg.h"

#include "base/Text.h"
#include "commands/lookup/CVariAddProDlg.h"
#include "common/Texts.h"

namespace {

constexpr int IDD_LOOKUP_TABLE = 4057;
constexpr int IDC_INPUT_GRID = 4063;
constexpr int IDC_LOOKUP_GRID = 4064;
constexpr int IDC_ACTION_NAME = 4065;
constexpr int IDC_ADD_PROPERTIES = 4078;
constexpr int IDC_AUDIT = 4079;
constexpr int IDC_INPUT_PLACEHOLDER = 4093;
constexpr int IDC_LOOKUP_PLACEHOLDER = 4094;
constexpr int ID_INSERT_ROW = 4066;
constexpr int ID_DELETE_ROW = 4067;
constexpr int ID_CLEAR_CELLS = 4068;
constexpr int ID_CLEAR_COLUMN = 4071;
constexpr int ID_DELETE_COLUMN = 4072;

constexpr CTzResString kUnmatched{4370, L"<不匹配>"};
constexpr CTzResString kAllowReverseLookup{4372, L"允许反向查寻"};
constexpr CTzResString kReadOnly{4373, L"只读"};
constexpr CTzResString kEmptyCellsQuestion{4376, L"找到空单元。\n仍要关闭对话框吗？"};
constexpr CTzResString kNoErrors{4377, L"未发现错误"};
constexpr CTzResString kNoLookupProperty{4378, L"未定义查寻参数。"};
constexpr CTzResString kInsertRow{4413, L"插入行(&I)"};
constexpr CTzResString kDeleteRow{4414, L"删除行(&D)"};
constexpr CTzResString kClearCells{4415, L"清除内容(&L)"};
constexpr CTzResString kDeleteColumn{4423, L"删除特性列(&D)"};
constexpr CTzResString kClearColumn{4424, L"清除内容(&L)"};

constexpr int kRowHeaderWidth = 43;

// The options of a cell in the reverse-lookup row.
constexpr int kAllowedOption = 0;
constexpr int kReadOnlyOption = 1;

}  // namespace

CVariLookupProDlg::CVariLookupProDlg(OdString actionName, LookupTable table,
                                     OdArray<LookupProperty> available, LookupSide rememberedSide)
    : CKyUiDialog(IDD_LOOKUP_TABLE),
      actionName_(std::move(actionName)),
      table_(std::move(table)),
      available_(std::move(available)),
      rememberedSide_(rememberedSide),
      input_(*this, IDC_INPUT_GRID),
      lookup_(*this, IDC_LOOKUP_GRID) {
  input_.setPlaceholder(IDC_INPUT_PLACEHOLDER);
  lookup_.setPlaceholder(IDC_LOOKUP_PLACEHOLDER);
  bindHandlers();
}

// The input grid's row headers serve both grids, because initGrid gives those of the lookup grid
// no width. Height, press and drag are therefore passed on from input to lookup and not the other
// way.
void CVariLookupProDlg::bindHandlers() {
  onCommand(IDC_ADD_PROPERTIES, [this] { OnAddProperties(); });
  onCommand(IDC_AUDIT, [this] { OnAudit(); });
  onCommand(ID_INSERT_ROW, [this] { OnInsertRow(); });
  onCommand(ID_DELETE_ROW, [this] { OnDeleteRow(); });
  onCommand(ID_CLEAR_CELLS, [this] { OnClearCells(); });
  onCommand(ID_DELETE_COLUMN, [this] { OnDeleteColumn(); });
  onCommand(ID_CLEAR_COLUMN, [this] { OnClearColumn(); });

  input_.onNotify(CGridCtrl::kRowHeight, [this](int row, int height) { OnInputRowHeight(row, height); });
  input_.onNotify(CGridCtrl::kRowDown, [this](int row, int) { OnInputRowDown(row); });
  input_.onNotify(CGridCtrl::kRowDrag, [this](int row, int) { OnInputRowDrag(row); });
  input_.onNotify(CGridCtrl::kEndEdit, [this](int, int) { OnInputEndEdit(); });
  lookup_.onNotify(CGridCtrl::kEndEdit, [this](int row, int) { OnLookupEndEdit(row); });
  input_.onClick = [this](int, int) { OnInputClick(); };
  lookup_.onClick = [this](int, int) { OnLookupClick(); };
  input_.onRightClick = [this](int row, int column) { OnInputRClick(row, column); };
  lookup_.onRightClick = [this](int row, int column) { OnLookupRClick(row, column); };
}

void CVariLookupProDlg::OnInitDialog() {
  control(IDC_ACTION_NAME).setText(actionName_);
  initGrid(input_, /*isInput=*/true);
  initGrid(lookup_, /*isInput=*/false);
  // Both tail rows must stand before unmatchedRow() is asked, because it counts back from the end.
  // With the heading and two tail rows it answers 1, and the blank row goes in there.
  for (PropertyGrid* grid : grids()) addTailRows(*grid);
  insertRowAt(unmatchedRow());
  for (const LookupProperty& property : table_.properties) addColumn(property);
  fillRows();
  // This must wait for fillRows. With no table rows the columns would not qualify and would be
  // locked as read-only, and once the rows arrived the unlocking would replace a stored read-only
  // choice by the allowing one.
  updateReverseLookup();
  setDefaultButton(IDC_ADD_PROPERTIES);
  control(IDC_ADD_PROPERTIES).setFocus();
}

void CVariLookupProDlg::OnOK() {
  if (!checkLookupProperty()) return;
  constexpr unsigned kStyle = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
  // The second button, No, is the default, so a hasty Enter keeps the dialog open.
  if (hasEmptyCells() && KyUiMessageBox(kEmptyCellsQuestion.load(), kStyle) != IDYES) return;

  // The cells are read row by row, input columns before lookup columns, and the properties must
  // follow in that same order for each cell to belong to its property.
  table_ = {.cells = collectCells()};
  for (int column = 1; column < input_.columnCount(); ++column) {
    table_.properties.push_back(input_.property(column));
  }
  for (LookupProperty& property : readTailRows()) table_.properties.push_back(std::move(property));
  CKyUiDialog::OnOK();
}

void CVariLookupProDlg::OnAddProperties() {
  CVariAddProDlg dialog(available_, rememberedSide_);
  if (dialog.DoModal() != IDOK) return;
  // Taken over after OK alone; a cancelled dialog leaves the remembered side as it was.
  rememberedSide_ = dialog.side();
  for (const int position : dialog.chosen()) {
    addColumn(available_[position]);
    available_.erase(available_.begin() + position);
  }
  // A new column starts with empty cells, so an input column added to a table with rows takes
  // reverse lookup away until it is filled.
  updateReverseLookup();
}

void CVariLookupProDlg::OnAudit() {
  if (!checkLookupProperty()) return;
  if (hasEmptyCells()) {
    // The question's text has two lines. The part before the line break states the finding, and
    // the part after it asks about closing, which does not apply here.
    KyUiMessageBox(split(kEmptyCellsQuestion.load(), L'\n').front(), MB_ICONWARNING);
  } else {
    KyUiMessageBox(kNoErrors.load());
  }
}

void CVariLookupProDlg::OnInputRowHeight(int row, int height) { lookup_.setRowHeight(row, height); }

void CVariLookupProDlg::OnInputRowDown(int row) {
  anchorRow_ = row;
  // Without Ctrl the old selection goes first, so the toggle leaves this row selected. With Ctrl
  // the toggle adds the row to the others or takes it out.
  if (!input_.isCtrlPressed()) lookup_.clearSelection();
  lookup_.toggleRow(row);
}

void CVariLookupProDlg::OnInputRowDrag(int row) { lookup_.SetSelectedRange(anchorRow_, row); }

void CVariLookupProDlg::OnInputClick() {
  // A click in a cell leaves no row selected in the input grid, and the rows mirrored in the
  // lookup grid must go too. While rows are selected the mirror stays.
  if (input_.selectedRows().empty()) lookup_.clearSelection();
  keepBlankRow();
  updateReverseLookup();
}

void CVariLookupProDlg::OnLookupClick() {
  input_.clearSelection();
  keepBlankRow();
  updateReverseLookup();
}

void CVariLookupProDlg::OnLookupEndEdit(int row) {
  // A choice in the reverse-lookup row changes no cell that isReversible or isInputComplete looks
  // at. An edit of the unmatched text does count, since an empty one rules reverse lookup out.
  if (row != reverseLookupRow()) OnLookupClick();
}

// The place is stored because the chosen command arrives through its own handler, which is given
// neither grid nor cell.
void CVariLookupProDlg::showContextMenu(PropertyGrid& grid, int row, int column) {
  menuGrid_ = &grid;
  menuRow_ = row;
  menuColumn_ = column;
  if (row > 0) {
    // The blank row and the two rows below it can be neither deleted nor pushed down by an
    // insertion; their cells may still be cleared.
    const bool inTable = row < blankRow();
    trackPopupMenu({{ID_INSERT_ROW, kInsertRow.load(), inTable},
                    {ID_DELETE_ROW, kDeleteRow.load(), inTable},
                    {ID_CLEAR_CELLS, kClearCells.load()}});
  } else if (column > 0) {
    // Column 0 holds the row headers, so a count of 2 means a single property. The last lookup
    // column must stay, while input columns may all go.
    const bool isLastLookupProperty = &grid == &lookup_ && lookup_.columnCount() <= 2;
    trackPopupMenu({{ID_DELETE_COLUMN, kDeleteColumn.load(), !isLastLookupProperty},
                    {},
                    {ID_CLEAR_COLUMN, kClearColumn.load()}});
  }
}

void CVariLookupProDlg::OnInsertRow() {
  insertRowAt(menuRow_);
  updateReverseLookup();
}

void CVariLookupProDlg::OnDeleteRow() {
  std::set<int> rows = input_.selectedRows();
  // Drops the blank row and the tail rows from the selection. This happens before the loop,
  // because blankRow() reads the input grid, which shrinks first. With 6 rows the blank row is 3,
  // and a selection of {2, 3, 4} becomes {2}.
  rows.erase(rows.lower_bound(blankRow()), rows.end());
  // With no table row selected, the row under the menu goes; the menu offers the command just for
  // table rows.
  if (rows.empty()) rows = {menuRow_};
  for (PropertyGrid* grid : grids()) {
    // Each row has moved up by as many as have gone above it.
    int gone = 0;
    for (const int row : rows) gone += grid->DeleteRow(row - gone) ? 1 : 0;
  }
  updateReverseLookup();
}

void CVariLookupProDlg::OnClearCells() {
  // Without selected rows the command means the one cell under the menu, and otherwise it goes to
  // both grids, whichever of them the menu was opened in.
  if (input_.selectedRows().empty()) {
    menuGrid_->clearCell(menuRow_, menuColumn_);
  } else {
    for (PropertyGrid* grid : grids()) grid->ClearCells();
  }
  updateReverseLookup();
}

void CVariLookupProDlg::OnDeleteColumn() {
  // The property becomes available again, so the user can add it back, though its cells are gone.
  LookupProperty& removed = available_.emplace_back(menuGrid_->removeProperty(menuColumn_));
  // A lookup column that is added back starts with the default text and not with the one it was
  // loaded with.
  if (removed.column.isLookup) removed.column.unmatchedText = texts::kCustom.load();
  // The label stands in the first input column. When that column goes, the next one takes its
  // place and needs the label.
  labelUnmatchedRow();
  updateReverseLookup();
}

void CVariLookupProDlg::OnClearColumn() {
  // Includes the unmatched row, whose text the user may clear in a lookup column; in an input
  // column that cell is read-only. The reverse-lookup row is left to updateReverseLookup.
  for (int row = 1; row <= unmatchedRow(); ++row) menuGrid_->clearCell(row, menuColumn_);
  updateReverseLookup();
}

void CVariLookupProDlg::initGrid(PropertyGrid& grid, bool isInput) {
  grid.DeleteAllItems();
  grid.setNumeric(isInput);
  grid.setColumnWidth(0, isInput ? kRowHeaderWidth : 0);
}

void CVariLookupProDlg::addTailRows(PropertyGrid& grid) {
  grid.insertRow(grid.rowCount());
  grid.insertRow(grid.rowCount());
}

// Adds the column to the grid of its side and prepares its cells in the tail rows. The blank row
// must exist already, as its number is passed on as the end of the entry rows. Callers follow up
// with updateReverseLookup, since the choice set here is the stored one and may not be permitted
// by the cells.
void CVariLookupProDlg::addColumn(const LookupProperty& property) {
  if (property.column.isLookup) {
    const int column = lookup_.setupColumn(property, blankRow());
    lookup_.setItemText(unmatchedRow(), column, property.column.unmatchedText);
    auto& choice = lookup_.setCellType<CGridCellCombo>(reverseLookupRow(), column);
    choice.SetOptions(std::make_shared<const OdArray<OdString>>(
        OdArray<OdString>{kAllowReverseLookup.load(), kReadOnly.load()}));
    choice.choose(property.column.allowsReverseLookup ? kAllowedOption : kReadOnlyOption);
  } else {
    const int column = input_.setupColumn(property, blankRow());
    // The unmatched text and the reverse-lookup choice belong to lookup properties, so input
    // columns have nothing to enter there.
    for (const int row : {unmatchedRow(), reverseLookupRow()}) input_.cellAt(row, column).setReadOnly(true);
    labelUnmatchedRow();
  }
}

// Hands out the cells in the order in which collectCells gathers them. With two input columns and
// one lookup column, cells 0 and 1 go to the input grid, cell 2 to the lookup grid, and cell 3
// starts the next row. The iterator is not checked, so the table must hold a cell for every column
// of every row, with input properties first.
void CVariLookupProDlg::fillRows() {
  auto cell = table_.cells.begin();
  for (int row = 1; row <= table_.numberOfRows(); ++row) {
    insertRowAt(row);
    for (PropertyGrid* grid : grids()) {
      for (int column = 1; column < grid->columnCount(); ++column) grid->setStoredText(row, column, *cell++);
    }
  }
}

// The row number is fixed before the loop starts. An expression such as unmatchedRow() would
// change as soon as the input grid had grown.
void CVariLookupProDlg::insertRowAt(int row) {
  for (PropertyGrid* grid : grids()) grid->insertEntryRow(row);
}

void CVariLookupProDlg::labelUnmatchedRow() { input_.setItemText(unmatchedRow(), 1, kUnmatched.load()); }

void CVariLookupProDlg::keepBlankRow() {
  // A filled blank row becomes a table row simply by getting a new empty row below it. With 6 rows
  // the blank row is 3; the insertion at 4 makes 7 rows, and blankRow() then answers 4.
  if (!isRowEmpty(blankRow())) insertRowAt(unmatchedRow());
}

bool CVariLookupProDlg::hasEmptyCells() const {
  for (int row = 1; row < blankRow(); ++row) {
    // A row that is empty in both grids is no gap, because collectCells leaves it out. A row with
    // one of three cells filled is.
    if (!isRowEmpty(row) && input_.countEmptyCells(row) + lookup_.countEmptyCells(row) > 0) return true;
  }
  return false;
}

bool CVariLookupProDlg::checkLookupProperty() const {
  if (lookup_.columnCount() > 1) return true;
  KyUiMessageBox(kNoLookupProperty.load());
  return false;
}

OdArray<OdString> CVariLookupProDlg::collectCells() const {
  OdArray<OdString> cells;
  for (int row = 1; row < blankRow(); ++row) {
    if (isRowEmpty(row)) continue;
    for (const PropertyGrid* grid : {&input_, &lookup_}) {
      for (int column = 1; column < grid->columnCount(); ++column) {
        cells.push_back(grid->storedText(row, column));
      }
    }
  }
  return cells;
}

OdArray<LookupProperty> CVariLookupProDlg::readTailRows() const {
  OdArray<LookupProperty> properties;
  for (int column = 1; column < lookup_.columnCount(); ++column) {
    OdDbBlockLookupAction::ColumnInfo& info = properties.emplace_back(lookup_.property(column)).column;
    // Written into a copy of the property, so the columns of the grid keep what they were loaded
    // with.
    info.unmatchedText = lookup_.itemText(unmatchedRow(), column);
    info.allowsReverseLookup = reverseLookupCell(column).choice() != kReadOnlyOption;
  }
  return properties;
}

// Must run after any change of cells, rows or columns. A column that does not qualify is set to
// read-only and locked. One that qualifies after having been locked is unlocked and set to allow,
// as when the texts A, A become A, B in a complete table.
void CVariLookupProDlg::updateReverseLookup() {
  const bool complete = isInputComplete();
  for (int column = 1; column < lookup_.columnCount(); ++column) {
    CGridCellCombo& cell = reverseLookupCell(column);
    const bool qualifies = complete && isReversible(column);
    // While a column goes on qualifying, the user's choice stays.
    if (!qualifies || cell.isReadOnly()) cell.choose(qualifies ? kAllowedOption : kReadOnlyOption);
    // Set last, because the test above reads the old lock as the answer to whether the column
    // qualified before.
    cell.setReadOnly(!qualifies);
  }
}

// Each column has one empty cell in the blank row.
bool CVariLookupProDlg::isInputComplete() const {
  for (int column = 1; column < input_.columnCount(); ++column) {
    // One empty text is that of the blank row, so a second one means a gap in the table.
    if (input_.texts(column).count({}) > 1) return false;
  }
  // A blank row at 1 means that the table has no rows, and then there is nothing to look up.
  return blankRow() > 1;
}

// An empty cell in the table repeats that of the blank row.
bool CVariLookupProDlg::isReversible(int column) const {
  return !lookup_.texts(column).hasRepeats() && !lookup_.itemText(unmatchedRow(), column).empty();
}

CGridCellCombo& CVariLookupProDlg::reverseLookupCell(int column) const {
  // The cast holds because addColumn makes this cell a combo in every lookup column it sets up.
  return static_cast<CGridCellCombo&>(lookup_.cellAt(reverseLookupRow(), column));
}
