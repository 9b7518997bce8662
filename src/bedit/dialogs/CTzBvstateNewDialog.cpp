/*
 * Asks for the name of a new visibility state and for one of three choices about its content. OK
 * closes the dialog only with a name that is neither empty nor taken. The list of states is only
 * read here; the caller adds the state from name() and choice().
 */
#include "bedit/dialogs/CTzBvstateNewDialog.h"

#include <algorithm>

#include "base/Format.h"
#include "base/Text.h"

namespace {

enum : int {
  IDD_NEW_STATE = 4030,
  IDC_STATE_NAME = 4032,
  IDC_KEEP_CURRENT = 4034,
  IDC_HIDE_ALL = 4035,
  IDC_SHOW_ALL = 4036,
};

// Kept while the program runs and shared by later dialogs, so the last accepted choice is offered
// again. A cancel leaves it unchanged.
NewStateChoice lastNewStateChoice = NewStateChoice::kKeepCurrent;

}  // namespace

// The buttons must stand in the order of NewStateChoice, not of their ids, since choice() turns
// the position into the value.
CTzBvstateNewDialog::CTzBvstateNewDialog(const VisibilityStateList& states)
    : CKyUiDialog(IDD_NEW_STATE, g_hDialogLib),
      states_(states),
      name_(*this, IDC_STATE_NAME),
      choices_{{{*this, IDC_HIDE_ALL}, {*this, IDC_SHOW_ALL}, {*this, IDC_KEEP_CURRENT}}} {}

OdString CTzBvstateNewDialog::name() const { return trimmed(name_.text()); }

NewStateChoice CTzBvstateNewDialog::choice() const {
  // The position of the checked button is the choice: the second button gives value 1. This needs
  // one button checked, which OnInitDialog() sees to.
  const auto checked = std::find_if(choices_.begin(), choices_.end(), std::mem_fn(&CKyUiButton::isChecked));
  return static_cast<NewStateChoice>(checked - choices_.begin());
}

void CTzBvstateNewDialog::OnInitDialog() {
  name_.setText(states_.unusedName());
  choices_[static_cast<int>(lastNewStateChoice)].setChecked(true);
}

void CTzBvstateNewDialog::OnOK() {
  if (name().empty()) {
    KyUiMessageBox(VisibilityStateList::kNameIsEmpty.load());
    // An empty name is replaced by a fresh proposal, whereas a used one stays in the box, selected
    // for correction.
    name_.setText(states_.unusedName());
    name_.selectAll();
  } else if (states_.find(name())) {
    KyUiMessageBox(formatText(VisibilityStateList::kNameIsUsed.load(), name()));
    name_.selectAll();
  } else {
    lastNewStateChoice = choice();
    EndDialog(IDOK);
  }
}
