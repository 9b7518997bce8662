/*
 * Lets the user reorder attribute definitions by moving the selected one up or down a place. The
 * dialog works on its own copy in entries_, and the list is refilled from it after a move, so list
 * index and entries_ index stay the same. The caller reads the new order from entries().
 */
#include "bedit/dialogs/CTzBattorderDialog.h"

#include "common/CTzResString.h"

namespace {

enum : int {
  IDD_BATTORDER = 4040,
  IDC_TAG_LIST = 4042,
  IDC_MOVE_UP,
  IDC_MOVE_DOWN,
  IDC_OK,
  IDC_CANCEL,
  IDC_HELP,
};

constexpr CTzResString kListTip{4440, L"列出当前块中的属性定义。"};
constexpr CTzResString kMoveUpTip{4441, L"在列表中上移选定的属性定义。"};
constexpr CTzResString kMoveDownTip{4442, L"在列表中下移选定的属性定义。"};

}  // namespace

CTzBattorderDialog::CTzBattorderDialog(OdArray<AttDefEntry> entries)
    : CKyUiDialog(IDD_BATTORDER, g_hDialogLib), entries_(std::move(entries)), list_(*this, IDC_TAG_LIST) {
  SetDialogName(L"BattorderDialog");
  onCommand(IDC_MOVE_UP, [this] { moveBy(-1); });
  onCommand(IDC_MOVE_DOWN, [this] { moveBy(1); });
  list_.onSelectionChanged = [this] { updateButtons(); };
}

void CTzBattorderDialog::OnInitDialog() {
  constexpr int kFully = LayoutRule::kFully;
  // The list takes up the growth of the dialog, while the move buttons keep to its right side and
  // the bottom buttons to its corner.
  StretchControlXY(IDC_TAG_LIST, kFully, kFully);
  for (const int id : {IDC_MOVE_UP, IDC_MOVE_DOWN}) MoveControlX(id, kFully);
  for (const int id : {IDC_OK, IDC_CANCEL, IDC_HELP}) MoveControlXY(id, kFully, kFully);
  fillList(0);
  list_.setToolTip(kListTip.load());
  control(IDC_MOVE_UP).setToolTip(kMoveUpTip.load());
  control(IDC_MOVE_DOWN).setToolTip(kMoveDownTip.load());
}

void CTzBattorderDialog::fillList(int selected) {
  OdArray<OdString> tags;
  for (const AttDefEntry& entry : entries_) tags.push_back(entry.tag);
  list_.setStrings(std::move(tags));
  list_.select(selected);
  updateButtons();
}

void CTzBattorderDialog::updateButtons() {
  control(IDC_MOVE_UP).enable(canMoveBy(-1));
  control(IDC_MOVE_DOWN).enable(canMoveBy(1));
}

// Tests the target place, not just the selection. With three entries and the first one selected,
// -1 leads to index -1 and is refused, while 1 leads to index 1 and is allowed.
bool CTzBattorderDialog::canMoveBy(int places) const {
  const auto selected = list_.selectedItem();
  return selected && isIndexOf(entries_, *selected + places);
}

void CTzBattorderDialog::moveBy(int places) {
  // Past this check there is a selection to dereference, and both indices of the swap lie within
  // entries_.
  if (!canMoveBy(places)) return;
  const int selected = *list_.selectedItem();
  std::swap(entries_[selected], entries_[selected + places]);
  // The selection follows the moved entry, so repeated clicks carry the same one further.
  fillList(selected + places);
}
