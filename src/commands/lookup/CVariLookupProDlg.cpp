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
constexpr int kRowsBelowTable = 3;

}  // namespace

CVariLookupProDlg::CVariLookupProDlg(OdString actionName, const LookupTable& table,
                                     OdArray<LookupProperty> available, LookupSide rememberedSide)
    : CKyUiDialog(IDD_LOOKUP_TABLE),
      actionName_(std::move(actionName)),
      available_(std::move(available)),
      rememberedSide_(rememberedSide),
      input_(*this, IDC_INPUT_GRID),
      lookup_(*this, IDC_LOOKUP_GRID) {
  input_.setColumnWidth(0, kRowHeaderWidth);
  for (int row = 1; row <= table.numberOfRows() + kRowsBelowTable; ++row) insertRowAt(row);
  for (const LookupProperty& property : table.properties) addColumn(property);
  fillRows(table);
  updateReverseLookup();
  bindHandlers();
}

void CVariLookupProDlg::bindHandlers() {
  onCommand(IDC_ADD_PROPERTIES, [this] { OnAddProperties(); });
  onCommand(IDC_AUDIT, [this] { OnAudit(); });
  onCommand(ID_INSERT_ROW, [this] { OnInsertRow(); });
  onCommand(ID_DELETE_ROW, [this] { OnDeleteRow(); });
  onCommand(ID_CLEAR_CELLS, [this] { OnClearCells(); });
  onCommand(ID_DELETE_COLUMN, [this] { OnDeleteColumn(); });
  onCommand(ID_CLEAR_COLUMN, [this] { OnClearColumn(); });

  input_.onRowHeight = [this](int row, int height) { lookup_.setRowHeight(row, height); };
  input_.onRowsSelected = [this] { lookup_.selectRows(input_.selectedRows()); };
  input_.onClick = input_.onEndEdit = [this](int, int) { OnInputClick(); };
  lookup_.onClick = lookup_.onEndEdit = [this](int, int) { OnLookupClick(); };
  for (CGridCtrl* grid : grids()) {
    grid->onRightClick = [this, grid](int row, int column) { showContextMenu(*grid, row, column); };
  }
}

void CVariLookupProDlg::OnInitDialog() {
  control(IDC_ACTION_NAME).setText(actionName_);
  setDefaultButton(IDC_ADD_PROPERTIES);
  control(IDC_ADD_PROPERTIES).setFocus();
}

void CVariLookupProDlg::OnOK() {
  if (!checkLookupProperty()) return;
  constexpr unsigned kStyle = MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2;
  if (hasEmptyCells() && KyUiMessageBox(kEmptyCellsQuestion.load(), kStyle) != IDYES) return;
  CKyUiDialog::OnOK();
}

void CVariLookupProDlg::OnAddProperties() {
  CVariAddProDlg dialog(available_, rememberedSide_);
  if (dialog.DoModal() != IDOK) return;
  rememberedSide_ = dialog.side();
  for (const int position : dialog.chosen()) {
    addColumn(available_[position]);
    available_.erase(available_.begin() + position);
  }
  updateReverseLookup();
}

void CVariLookupProDlg::OnAudit() {
  if (!checkLookupProperty()) return;
  if (hasEmptyCells()) {
    KyUiMessageBox(split(kEmptyCellsQuestion.load(), L'\n').front(), MB_ICONWARNING);
  } else {
    KyUiMessageBox(kNoErrors.load());
  }
}

void CVariLookupProDlg::OnInputClick() {
  lookup_.selectRows(input_.selectedRows());
  keepBlankRow();
  updateReverseLookup();
}

void CVariLookupProDlg::OnLookupClick() {
  input_.selectRows({});
  OnInputClick();
}

void CVariLookupProDlg::showContextMenu(CGridCtrl& grid, int row, int column) {
  menuGrid_ = &grid;
  menuRow_ = row;
  menuColumn_ = column;
  if (row > 0) {
    const bool inTable = row < blankRow();
    trackPopupMenu({{ID_INSERT_ROW, kInsertRow.load(), inTable},
                    {ID_DELETE_ROW, kDeleteRow.load(), inTable},
                    {ID_CLEAR_CELLS, kClearCells.load()}});
  } else if (column > 0) {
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
  OdArray<int> rows = input_.selectedRows();
  std::erase_if(rows, [this](int row) { return row >= blankRow(); });
  if (rows.empty()) rows = {menuRow_};
  for (CGridCtrl* grid : grids()) {
    grid->deleteRows(rows);
    grid->selectRows({});
  }
  updateReverseLookup();
}

void CVariLookupProDlg::OnClearCells() {
  const OdArray<int> rows = input_.selectedRows();
  if (rows.empty()) menuGrid_->clearCell(menuRow_, menuColumn_);
  for (CGridCtrl* grid : grids()) {
    for (const int row : rows) {
      for (int column = 1; column < grid->columnCount(); ++column) grid->clearCell(row, column);
    }
  }
  updateReverseLookup();
}

void CVariLookupProDlg::OnDeleteColumn() {
  LookupProperty& removed = available_.emplace_back(menuGrid_->removeProperty(menuColumn_));
  if (removed.column.isLookup) removed.column.unmatchedText = texts::kCustom.load();
  labelUnmatchedRow();
  updateReverseLookup();
}

void CVariLookupProDlg::OnClearColumn() {
  for (int row = 1; row <= unmatchedRow(); ++row) menuGrid_->clearCell(row, menuColumn_);
  updateReverseLookup();
}

void CVariLookupProDlg::fillRows(const LookupTable& table) {
  auto cell = table.cells.begin();
  for (int row = 1; row < blankRow(); ++row) {
    for (CGridCtrl* grid : grids()) {
      for (int column = 1; column < grid->columnCount(); ++column) grid->setStoredText(row, column, *cell++);
    }
  }
}

void CVariLookupProDlg::insertRowAt(int row) {
  for (CGridCtrl* grid : grids()) grid->insertEntryRow(row);
}

void CVariLookupProDlg::addColumn(const LookupProperty& property) {
  if (property.column.isLookup) {
    const int column = lookup_.appendProperty(property, blankRow());
    lookup_.setStoredText(unmatchedRow(), column, property.column.unmatchedText);
    setReverseLookup(column, property.column.allowsReverseLookup, false);
  } else {
    const int column = input_.appendProperty(property, blankRow());
    for (const int row : {unmatchedRow(), reverseLookupRow()}) input_.setReadOnly(row, column, true);
    labelUnmatchedRow();
  }
}

void CVariLookupProDlg::labelUnmatchedRow() { input_.setContent(unmatchedRow(), 1, kUnmatched.load()); }

void CVariLookupProDlg::keepBlankRow() {
  if (!isRowEmpty(blankRow())) insertRowAt(unmatchedRow());
}

bool CVariLookupProDlg::hasEmptyCells() const {
  for (int row = 1; row < blankRow(); ++row) {
    if (!isRowEmpty(row) && input_.countEmptyCells(row) + lookup_.countEmptyCells(row) > 0) return true;
  }
  return false;
}

bool CVariLookupProDlg::checkLookupProperty() const {
  if (lookup_.columnCount() > 1) return true;
  KyUiMessageBox(kNoLookupProperty.load());
  return false;
}

LookupTable CVariLookupProDlg::table() const {
  LookupTable table;
  for (int column = 1; column < input_.columnCount(); ++column)
    table.properties.push_back(input_.property(column));
  for (int column = 1; column < lookup_.columnCount(); ++column)
    table.properties.push_back(readTailRows(column));
  for (int row = 1; row < blankRow(); ++row) {
    if (isRowEmpty(row)) continue;
    for (const CGridCtrl* grid : {&input_, &lookup_}) {
      for (int column = 1; column < grid->columnCount(); ++column) {
        table.cells.push_back(grid->storedText(row, column));
      }
    }
  }
  return table;
}

LookupProperty CVariLookupProDlg::readTailRows(int column) const {
  LookupProperty property = lookup_.property(column);
  property.column.unmatchedText = lookup_.storedText(unmatchedRow(), column);
  property.column.allowsReverseLookup = lookup_.cell(reverseLookupRow(), column).text != kReadOnly.load();
  return property;
}

void CVariLookupProDlg::updateReverseLookup() {
  const bool complete = isInputComplete();
  for (int column = 1; column < lookup_.columnCount(); ++column) {
    const bool qualifies = complete && isReversible(column);
    // While a column goes on qualifying, the user's choice stays.
    if (!qualifies || !lookup_.isEditable(reverseLookupRow(), column))
      setReverseLookup(column, qualifies, !qualifies);
  }
}

bool CVariLookupProDlg::isInputComplete() const {
  for (int row = 1; row < blankRow(); ++row) {
    if (input_.countEmptyCells(row) > 0) return false;
  }
  return blankRow() > 1;
}

bool CVariLookupProDlg::isReversible(int column) const {
  std::unordered_set<std::wstring_view> seen;
  for (int row = 1; row < blankRow(); ++row) {
    const OdString& text = lookup_.storedText(row, column);
    if (text.empty() || !seen.insert(text).second) return false;
  }
  return !lookup_.storedText(unmatchedRow(), column).empty();
}

void CVariLookupProDlg::setReverseLookup(int column, bool allowed, bool locked) {
  const OdArray<OdString> choices{kAllowReverseLookup.load(), kReadOnly.load()};
  lookup_.setCell(reverseLookupRow(), column,
                  {.text = allowed ? choices.front() : choices.back(),
                   .options = std::make_shared<const OdArray<OdString>>(choices),
                   .readOnly = locked});
}
