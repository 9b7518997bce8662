/*
 * Offers the available properties of one side in a list and answers the user's picks as positions
 * in the caller's array. A change of side refills the list, and listed_ translates between items
 * and positions, so the two are rebuilt together. The array is held by reference and must outlive
 * the dialog.
 */
#include "commands/lookup/CVariAddProDlg.h"

#include "common/CTzResString.h"
#include "common/Texts.h"

namespace {

constexpr int IDD_ADD_PROPERTIES = 4058;
constexpr int IDC_INPUT_SIDE = 4061;
constexpr int IDC_LOOKUP_SIDE = 4062;
constexpr int IDC_PROPERTIES = 4080;

constexpr CTzResString kPropertyName{4374, L"特性名"};

}  // namespace

CVariAddProDlg::CVariAddProDlg(const OdArray<LookupProperty>& available, LookupSide side)
    : CKyUiDialog(IDD_ADD_PROPERTIES),
      available_(available),
      side_(side),
      list_(*this, IDC_PROPERTIES),
      inputSide_(*this, IDC_INPUT_SIDE),
      lookupSide_(*this, IDC_LOOKUP_SIDE) {
  onCommand(IDC_INPUT_SIDE, [this] { OnSideChanged(LookupSide::kInput); });
  onCommand(IDC_LOOKUP_SIDE, [this] { OnSideChanged(LookupSide::kLookup); });
  list_.onClick = [this] { OnListClick(); };
  list_.onDoubleClick = [this] { OnListDblClk(); };
}

OdArray<int> CVariAddProDlg::chosen() const {
  OdArray<int> positions;
  // Picks come in the order of the list's selection, translated through listed_.
  for (const int item : list_.selection()) positions.push_back(listed_[item]);
  return positions;
}

void CVariAddProDlg::OnInitDialog() {
  (side_ == LookupSide::kInput ? inputSide_ : lookupSide_).setChecked(true);
  insertColumns();
  fillList();
}

void CVariAddProDlg::insertColumns() {
  list_.setHeadings({texts::kParameterName.load(), kPropertyName.load()});
}

void CVariAddProDlg::OnSideChanged(LookupSide side) {
  side_ = side;
  fillList();
  if (list_.count() > 0) list_.setFocus();
}

void CVariAddProDlg::fillList() {
  listed_.clear();
  OdArray<CKyUiList::Item> items;
  // Walking backwards makes listed_ descend. With matches at positions 1 and 4 it becomes {4, 1},
  // so item 0 stands for position 4 and the last property is shown first.
  for (int position = countOf(available_) - 1; position >= 0; --position) {
    const LookupProperty& property = available_[position];
    if (property.side() != side_) continue;
    listed_.push_back(position);
    items.push_back({.texts = {property.parameterName, property.propertyName}});
  }
  list_.setItems(std::move(items));
  list_.select(0);
  // The new items bring a new selection, so OK is set again here and not just on a click.
  updateOkButton();
}

void CVariAddProDlg::updateOkButton() { control(IDOK).enable(!list_.selection().empty()); }
