/*
 * Edits a list of visibility states in place, through buttons, a context menu, double click and
 * F2. A table of operations drives both the buttons and the menu: each row joins their ids and
 * texts with a condition and a handler. Handlers change states_ and then refill the list control,
 * which keeps control indices equal to state indices and brings icons and buttons up to date.
 * Changes take effect at once, so closing the dialog does not take them back.
 */
#include "bedit/dialogs/CTzBvstateDialog.h"

#include "base/Format.h"
#include "base/Text.h"
#include "bedit/dialogs/CTzBvstateNewDialog.h"

namespace {

// Ids without a value count on from the one before, so inserting one shifts those after it. The
// order differs between the groups: IDC_RENAME is 4023 and precedes IDC_DELETE, while IDM_RENAME
// is 4088 and follows IDM_DELETE.
enum : int {
  IDD_BVSTATE = 4018,
  IDC_STATE_LIST = 4020,
  IDC_SET_CURRENT,
  IDC_NEW,
  IDC_RENAME,
  IDC_DELETE,
  IDC_MOVE_UP,
  IDC_MOVE_DOWN,
  IDM_SET_CURRENT = 4085,
  IDM_NEW,
  IDM_DELETE,
  IDM_RENAME,
  IDM_MOVE_UP,
  IDM_MOVE_DOWN,
  IDI_CURRENT_STATE,
  IDI_OTHER_STATE,
};

constexpr CTzResString kNotRenamed{4352, L"可见性状态 %s 已经存在。未重命名。"};
constexpr CTzResString kListTip{
    4501,
    L"Lists the available visibility states for the current dynamic block definition. "
    L"The order of this list is reflected in the dynamic block reference when the grip is clicked to display the list of visibility states. "
    L"The state at the top of the list is the default state for the block reference."};
constexpr CTzResString kSetCurrentTip{
    4502,
    L"Sets the selected visibility state as the current state to display in the Block Editor. "
    L"Does not change the default visibility state that is displayed when the block is inserted in a drawing, nor does ti change the displayed visibility state for block references already inserted and edited in the drawing."};

}  // namespace

// The condition and the handler are member pointers, called on the dialog as
// (this->*operation.run)(). A new operation needs a row in the table, and its button and menu item
// then work without further wiring.
struct CTzBvstateDialog::Operation {
  int button;
  int menuItem;
  CTzResString menuText;
  CTzResString toolTip;
  bool (CTzBvstateDialog::*isPossible)() const;
  void (CTzBvstateDialog::*run)();
};

// In the order of the menu.
// clang-format off
const CTzBvstateDialog::Operation CTzBvstateDialog::kOperations[] = {
    {IDC_SET_CURRENT, IDM_SET_CURRENT, {4427, L"置为当前"}, kSetCurrentTip,
     &CTzBvstateDialog::hasOtherThanCurrent, &CTzBvstateDialog::onSetCurrent},
    {IDC_NEW, IDM_NEW, {4428, L"新状态"}, {4503, L"Displays the New visibility state dialog box."},
     &CTzBvstateDialog::always, &CTzBvstateDialog::onNew},
    {IDC_DELETE, IDM_DELETE, {4429, L"删除状态"}, {4505, L"Deletes the selected visibility state."},
     &CTzBvstateDialog::hasOtherThanCurrent, &CTzBvstateDialog::onDelete},
    {IDC_RENAME, IDM_RENAME, {4430, L"重命名状态"}, {4504, L"Renames the selected visibility state."},
     &CTzBvstateDialog::hasSelection, &CTzBvstateDialog::onRename},
    {IDC_MOVE_UP, IDM_MOVE_UP, {4431, L"上移"}, {4506, L"Moves the selected visibility state up in the list."},
     &CTzBvstateDialog::canMoveUp, &CTzBvstateDialog::onMoveUp},
    {IDC_MOVE_DOWN, IDM_MOVE_DOWN, {4432, L"下移"}, {4507, L"Moves the selected visibility state Down in the list."},
     &CTzBvstateDialog::canMoveDown, &CTzBvstateDialog::onMoveDown},
};
// clang-format on

CTzBvstateDialog::CTzBvstateDialog(VisibilityStateList& states)
    : CKyUiDialog(IDD_BVSTATE, g_hDialogLib), states_(states), list_(*this, IDC_STATE_LIST) {
  for (const Operation& operation : kOperations) {
    for (const int command : {operation.button, operation.menuItem}) {
      // Capturing the row by reference is possible because the table is static and outlives the
      // dialog.
      onCommand(command, [this, &operation] {
        // The condition is tested again when the command arrives, so handlers may rely on it:
        // onDelete() gets a selected state that is not the current one, and the moves get a
        // neighbour to change places with.
        if ((this->*operation.isPossible)()) (this->*operation.run)();
      });
    }
  }
  list_.onSelectionChanged = [this] { updateButtons(); };
  list_.onDoubleClick = [this] {
    // Milder than the button's condition: a double click on the current state sets it once more.
    if (hasSelection()) onSetCurrent();
  };
  list_.onRightClick = [this] { showMenu(); };
  // Second half of renaming. onRename() just opens the label for editing, and the new name arrives
  // here when that ends.
  list_.onEndLabelEdit = [this](int index, const OdString& text) { onRenamed(index, trimmed(text)); };
}

void CTzBvstateDialog::OnInitDialog() {
  fillList(states_.current());
  list_.setToolTip(kListTip.load());
  for (const Operation& operation : kOperations) {
    control(operation.button).setToolTip(operation.toolTip.load());
  }
}

bool CTzBvstateDialog::PreTranslateMessage(Key key) {
  // Returning false passes the key on. This includes F2 during a label edit, which must not start
  // another one.
  if (key != Key::kF2 || !hasSelection() || list_.labelEdit()) return false;
  onRename();
  return true;
}

// Rebuilds the control from states_, marks the current state by its icon and selects the given
// index.
void CTzBvstateDialog::fillList(int selected) {
  OdArray<CKyUiList::Item> items;
  for (int index = 0; index < states_.count(); ++index) {
    const bool isCurrent = index == states_.current();
    items.push_back(
        {.texts = {states_[index].name}, .icon = loadIcon(isCurrent ? IDI_CURRENT_STATE : IDI_OTHER_STATE)});
  }
  list_.setItems(std::move(items));
  // An index outside the list falls back to the first state. onDelete() counts on this when it
  // removes state 0 and asks for -1.
  list_.select(selected >= 0 && selected < states_.count() ? selected : 0);
  updateButtons();
}

void CTzBvstateDialog::updateButtons() {
  for (const Operation& operation : kOperations) {
    control(operation.button).enable((this->*operation.isPossible)());
  }
}

void CTzBvstateDialog::showMenu() {
  OdArray<CKyUiMenuItem> menu;
  for (const Operation& operation : kOperations) {
    // An empty item sets the two move commands apart from those above.
    if (operation.menuItem == IDM_MOVE_UP) menu.emplace_back();
    menu.push_back({operation.menuItem, operation.menuText.load(), (this->*operation.isPossible)()});
  }
  trackPopupMenu(menu);
}

void CTzBvstateDialog::onSetCurrent() {
  states_.setCurrent(selected());
  // The refill moves the icon of the current state and disables the operations that need another
  // state than the current one.
  fillList(states_.current());
}

void CTzBvstateDialog::onNew() {
  CTzBvstateNewDialog dialog(states_);
  if (dialog.DoModal() != IDOK) return;
  // The new dialog has only read access to the list, so the state is added here, and not at all
  // after a cancel.
  states_.add(dialog.name(), dialog.choice());
  fillList(states_.current());
}

void CTzBvstateDialog::onDelete() {
  const int index = selected();
  states_.remove(index);
  // Selects the state above the removed one: after state 3 is removed, state 2.
  fillList(index - 1);
}

void CTzBvstateDialog::onRenamed(int index, const OdString& name) {
  // An empty name gives up the renaming without a message.
  if (name.empty()) return;
  if (states_.find(name)) {
    KyUiMessageBox(formatText(kNotRenamed.load(), name));
    return;
  }
  states_.rename(index, name);
  fillList(index);
}

// The two states change places and the selection goes along. Callers pass a direct neighbour, so
// the order of the others is kept.
void CTzBvstateDialog::moveSelectedTo(int index) {
  states_.exchange(selected(), index);
  fillList(index);
}
