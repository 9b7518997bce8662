/*
 * Keeps a list of distances or angles that the user extends, edits and deletes. Typed text is read
 * into numbers, angles are held in radians and brought into one turn, and values that would look
 * alike are refused. Item i of the list shows values_[i], so fillList, which sorts the values and
 * rebuilds the items, must follow a change of values_ while the dialog is open. The caller sets
 * the values before showing the dialog and reads them back afterwards.
 */
#include "commands/lookup/CVariTableListDlg.h"

#include <algorithm>
#include <unordered_set>

#include "base/Text.h"
#include "commands/ValueListText.h"
#include "common/CTzResString.h"
#include "common/Tolerance.h"

namespace {

constexpr int IDD_VALUE_LIST = 4012;
constexpr int IDC_INPUT_LABEL = 4011;
constexpr int IDC_INPUT = 4013;
constexpr int IDC_VALUES = 4014;
constexpr int IDC_DELETE = 4015;
constexpr int IDC_ADD = 4016;
constexpr int ID_MENU_DELETE = 4082;
constexpr int ID_MENU_EDIT = 4083;

constexpr CTzResString kAngleCaption{4283, L"添加角度值"};
constexpr CTzResString kAngleLabel{4284, L"要添加的角度："};
constexpr CTzResString kMenuDelete{4425, L"删除"};
constexpr CTzResString kMenuEdit{4426, L"编辑"};

constexpr std::pair<int, CTzResString> kToolTips[] = {
    {IDC_ADD, {4551, L"Adds the values specified in the Distances or Angle to Add box."}},
    {IDC_DELETE, {4552, L"Deletes the selected value."}},
    {IDC_INPUT, {4553, L"Specifies values (separated by commas) to add to the value set."}},
    {IDC_VALUES, {4554, L"List the distances or angles defined for the value set."}},
};

bool isNumberText(std::wstring_view text) { return parseDouble(text).has_value(); }

std::set<double> readList(std::wstring_view text) {
  std::set<double> numbers;
  std::size_t position = 0;
  while (const auto number = readListNumber(text, position)) numbers.insert(*number);
  return numbers;
}

// Of a text that is not all blanks and commas; those at its ends do not count.
std::size_t countFields(std::wstring_view text) {
  // Trims " 10, 20, " to two fields. The second cut also drops the last character of the last
  // field, which is no comma and so does not alter the count. A text of filler alone has no first
  // field to find, and OnAdd therefore calls this after a number has been read.
  constexpr std::wstring_view kFiller = L" ,";
  text.remove_prefix(text.find_first_not_of(kFiller));
  return std::ranges::count(text.substr(0, text.find_last_not_of(kFiller)), L',') + 1;
}

}  // namespace

CVariTableListDlg::CVariTableListDlg(bool angleMode)
    : CKyUiDialog(IDD_VALUE_LIST, g_hDialogLib),
      quantity_(angleMode ? Quantity::kAngle : Quantity::kDistance),
      input_(*this, IDC_INPUT),
      list_(*this, IDC_VALUES) {
  onCommand(IDC_ADD, [this] { OnAdd(); });
  onCommand(IDC_DELETE, [this] { OnDelete(); });
  onCommand(ID_MENU_DELETE, [this] { OnMenuDelete(); });
  onCommand(ID_MENU_EDIT, [this] { OnMenuEdit(); });
  list_.onSelectionChanged = [this] { OnItemChanged(); };
  list_.onRightClick = [this] { OnRClick(); };
  list_.onEndLabelEdit = [this](int index, const OdString& text) { OnEndLabelEdit(index, text); };
}

void CVariTableListDlg::setValues(const std::set<double>& values) {
  // The order does not matter here, as fillList sorts the values when the dialog opens.
  for (const double value : values) values_.push_back(normalized(value));
}

std::set<double> CVariTableListDlg::getValues() const {
  std::set<double> values;
  for (const double value : values_) values.insert(normalized(value));
  return values;
}

void CVariTableListDlg::OnInitDialog() {
  if (quantity_ == Quantity::kAngle) {
    control(IDC_INPUT_LABEL).setText(kAngleLabel.load());
    setCaption(kAngleCaption.load());
  }
  fillList();
  initToolTips();
}

void CVariTableListDlg::initToolTips() {
  for (const auto& [id, text] : kToolTips) control(id).setToolTip(text.load());
}

void CVariTableListDlg::OnOK() {
  // A value still in the box is taken along without a press on Add. An unreadable, zero or
  // repeated one is dropped, and the dialog closes all the same. The list needs no refill, since
  // getValues answers a sorted set.
  if (const auto value = readNewNonZeroValue(input_.text())) values_.push_back(*value);
  CKyUiDialog::OnOK();
}

bool CVariTableListDlg::PreTranslateMessage(Key key) {
  // While a label is edited, Delete and F2 belong to its edit box.
  if (list_.labelEdit()) return false;
  if (key == Key::kF2 && list_.selectedItem()) {
    OnMenuEdit();
  } else if (key == Key::kDelete && list_.hasFocus()) {
    OnDelete();
  } else {
    return false;
  }
  return true;
}

void CVariTableListDlg::OnItemChanged() { control(IDC_DELETE).enable(!list_.selection().empty()); }

void CVariTableListDlg::OnAdd() {
  const OdString text = input_.text();
  const std::set<double> numbers = readList(text);
  if (numbers.empty()) {
    const auto value = readSingleValue(text);
    // A single value that is already listed empties the box, and so does an added one, through
    // addValues. A text that is no number stays for correction. Zero is accepted here, unlike in
    // OnOK and in the label edit.
    if (value && !addValues({*value})) input_.setText({});
    return;
  }
  // A repeated number, or a field without one, refuses the whole text.
  if (numbers.size() != countFields(text)) return;
  OdArray<double> values;
  for (const double number : numbers) {
    // Numbers in a list of angles are degrees, while values_ holds radians.
    values.push_back(quantity_ == Quantity::kAngle ? toRadians(number) : number);
  }
  addValues(values);
}

bool CVariTableListDlg::addValues(const OdArray<double>& values) {
  std::unordered_set<OdString> shown;
  for (const double value : values_) shown.insert(formatQuantity(value, quantity_));
  const std::size_t before = values_.size();
  for (const double value : values) {
    const double kept = normalized(value);
    // The set also catches values that are alike among the new ones. Typed as 30 and 390 degrees,
    // both are brought to 30 and one is added.
    if (shown.insert(formatQuantity(kept, quantity_)).second) values_.push_back(kept);
  }
  if (values_.size() == before) return false;
  fillList();
  input_.setText({});
  input_.setFocus();
  return true;
}

void CVariTableListDlg::OnDelete() {
  const OdArray<int> selection = list_.selection();
  if (selection.empty()) return;
  OdArray<double> kept;
  // The positions of items and values agree, so the flag of item i decides about values_[i]. This
  // must be done before the list is refilled.
  for (int i = 0; i < list_.count(); ++i) {
    if (!list_.items()[i].selected) kept.push_back(values_[i]);
  }
  values_ = std::move(kept);
  fillList();
  list_.select(std::max(selection.back() - 1, 0));
}

void CVariTableListDlg::OnRClick() {
  if (list_.selection().empty()) return;
  trackPopupMenu({{ID_MENU_DELETE, kMenuDelete.load()}, {ID_MENU_EDIT, kMenuEdit.load()}});
}

// Needs a selection; F2 and the context menu both check for one first.
void CVariTableListDlg::OnMenuEdit() { list_.editLabel(list_.selection().front()); }

void CVariTableListDlg::OnEndLabelEdit(int index, const OdString& text) {
  // The old value is still in the list during the check, so typing it again counts as a duplicate
  // and changes nothing.
  const auto value = readNewNonZeroValue(text);
  if (!value) return;
  values_[index] = *value;
  // Sorting may move the value, so the index is no longer good after this.
  fillList();
}

void CVariTableListDlg::fillList() {
  std::ranges::sort(values_);
  OdArray<CKyUiList::Item> items;
  for (const double value : values_) items.push_back({.texts = {formatTyped(value, quantity_)}});
  list_.setItems(std::move(items));
}

double CVariTableListDlg::normalized(double value) const {
  return quantity_ == Quantity::kAngle ? reducedAngle(value) : value;
}

bool CVariTableListDlg::isDuplicate(double value) const {
  // The values kept are already within one turn, so the caller must normalize first or 390 degrees
  // might not be matched with 30.
  const OdString text = formatQuantity(value, quantity_);
  return std::ranges::any_of(values_, [&](double other) { return formatQuantity(other, quantity_) == text; });
}

std::optional<double> CVariTableListDlg::readSingleValue(const OdString& text) const {
  return isNumberText(text) ? readRawQuantity(text, quantity_) : std::nullopt;
}

std::optional<double> CVariTableListDlg::readNewNonZeroValue(const OdString& text) const {
  const auto value = readSingleValue(text);
  if (!value || equalWithTol(*value, 0)) return std::nullopt;
  const double kept = normalized(*value);
  return isDuplicate(kept) ? std::nullopt : std::optional(kept);
}
