/*
 * Runs a modal dialog from its template to its result. DoModal first matches the template's
 * entries with the member controls and makes the others, then calls OnInitDialog, hands the dialog
 * to the host and at the end calls OnDestroy on each control. While it runs, the host passes keys
 * to pressKey, and button presses and menu choices reach the handlers by role or by id. The dialog
 * counts as ended once result_ is not 0, which EndDialog brings about.
 */
#include "ui/CKyUiDialog.h"

#include <algorithm>
#include <stdexcept>

#include "base/Format.h"
#include "base/Text.h"
#include "ui/DialogTemplate.h"

namespace {

// Read only by the constructor, so a dialog keeps its library after the guard that set this has
// gone.
HINSTANCE g_resourceHandle = nullptr;

// Null for the kinds that are of no use unless the dialog holds them as members.
std::unique_ptr<CKyUiControl> makeControl(CKyUiDialog& dialog, int id, ControlKind kind) {
  switch (kind) {
    case ControlKind::kStatic:
      return std::make_unique<CKyUiControl>(dialog, id, kind);
    case ControlKind::kEdit:
      return std::make_unique<CKyUiEdit>(dialog, id);
    case ControlKind::kButton:
    case ControlKind::kCheckBox:
    case ControlKind::kRadio:
      return std::make_unique<CKyUiButton>(dialog, id, kind);
    default:
      return nullptr;
  }
}

void kyedFunHelp() {
  if (UserInterface* const user = UserInterface::current()) user->showHelp();
}

}  // namespace

ScopedValue<HINSTANCE> useResourceHandle(HINSTANCE library) { return {g_resourceHandle, library}; }

CKyUiDialog::CKyUiDialog(int templateId, HINSTANCE resources)
    : templateId_(templateId), resources_(resources ? resources : g_resourceHandle) {}

CKyUiDialog::~CKyUiDialog() = default;

int CKyUiDialog::DoModal() {
  UserInterface* const user = UserInterface::current();
  if (!user) return IDCANCEL;
  if (!createControls()) {
    user->reportFailure(formatText(L"dialog template %d is missing or damaged", templateId_));
    return IDCANCEL;
  }
  // Set up only once the controls are complete, and ahead of OnInitDialog, so that the controls
  // are also told when a handler throws.
  const ScopeExit destroy([this] {
    for (CKyUiControl* control : controls_) control->OnDestroy();
  });
  OnInitDialog();
  // OnInitDialog may already have ended the dialog, and then the host never shows it.
  if (!hasEnded()) user->runModal(*this);
  // The host may return without a decision. That counts as a cancel and goes through OnCancel, so
  // that an override still does its work.
  if (!hasEnded()) OnCancel();
  // Whatever else was given to EndDialog becomes IDCANCEL, as does a result still at 0 because an
  // override of OnCancel did not end the dialog.
  return result_ == IDOK ? IDOK : IDCANCEL;
}

bool CKyUiDialog::createControls() {
  const auto text = loadResource(resources_, templateId_, L"dialog");
  const auto layout = text ? DialogTemplate::parse(*text) : std::nullopt;
  if (!layout) return false;
  caption_ = layout->caption;
  OdArray<CKyUiControl*> ordered;
  for (const DialogTemplate::Control& entry : layout->controls) {
    CKyUiControl* const control = controlFor(entry.id, entry.kind);
    if (!control) return false;
    control->style_ = entry.style;
    control->enabled_ = entry.enabled;
    // An entry without a text leaves the one that the member already has.
    if (!entry.text.empty()) control->setText(entry.text);
    // The first control in the template's order that accepts input gets the focus.
    if (!focus_ && control->acceptsInput()) focus_ = control;
    ordered.push_back(control);
  }
  // A member that the template lacks is in controls_ but not in ordered. With three entries and
  // two members, one of them unmatched, two controls are made, which gives 4 against 3, and the
  // dialog is refused.
  if (ordered.size() != controls_.size()) return false;
  controls_ = std::move(ordered);
  return true;
}

CKyUiControl* CKyUiDialog::controlFor(int id, ControlKind kind) {
  // A member may take the place of a static entry that has its placeholderId_. This is tried
  // before the plain ids, and the member's own kind does not matter, but the entry must be static.
  const auto standIn = std::ranges::find(controls_, id, &CKyUiControl::placeholderId_);
  if (standIn != controls_.end()) return kind == ControlKind::kStatic ? *standIn : nullptr;
  if (CKyUiControl* const member = findControl(id)) return member->kind() == kind ? member : nullptr;
  // For a kind that makeControl does not make, this returns null and createControls fails.
  return ownControls_.emplace_back(makeControl(*this, id, kind)).get();
}

CKyUiControl* CKyUiDialog::findControl(int id) const {
  const auto found = std::ranges::find(controls_, id, &CKyUiControl::id);
  return found == controls_.end() ? nullptr : *found;
}

CKyUiControl& CKyUiDialog::control(int id) const {
  if (CKyUiControl* found = findControl(id)) return *found;
  throw std::out_of_range(toUtf8(formatText(L"dialog template %d has no control %d", templateId_, id)));
}

CKyUiButton* CKyUiDialog::findButton(ButtonRole role) const {
  for (CKyUiControl* control : controls_) {
    if (control->style().role == role) return dynamic_cast<CKyUiButton*>(control);
  }
  return nullptr;
}

CKyUiButton* CKyUiDialog::defaultButton() const {
  // An id of 0 means that no button was named. A named control that is missing or is no button
  // gives null, and Enter then does nothing.
  if (defaultButtonId_ == 0) return findButton(ButtonRole::kOk);
  return dynamic_cast<CKyUiButton*>(findControl(defaultButtonId_));
}

void CKyUiDialog::pressKey(Key key) {
  // The dialog class comes first, then the control with the focus; the keys below get their usual
  // meaning only when neither has used them up.
  if (PreTranslateMessage(key) || (focus_ && focus_->OnKeyDown(key))) return;
  switch (key) {
    case Key::kEnter: {
      // Enter presses the push button that has the focus rather than the default one. Check boxes
      // and radio buttons are of other kinds, so from them Enter goes to the default button.
      const bool onPushButton = focus_ && focus_->kind() == ControlKind::kButton;
      CKyUiButton* const button = onPushButton ? dynamic_cast<CKyUiButton*>(focus_) : defaultButton();
      if (button && button->acceptsInput()) button->click();
      break;
    }
    case Key::kEscape:
      OnCancel();
      break;
    case Key::kF1:
      kyedFunHelp();
      break;
    default:
      break;
  }
}

void CKyUiDialog::runButton(const CKyUiButton& button) {
  // The role decides before the id: a handler bound with onCommand runs from here only for a
  // button without a role.
  switch (button.style().role) {
    case ButtonRole::kOk:
      return OnOK();
    case ButtonRole::kCancel:
      return OnCancel();
    case ButtonRole::kHelp:
      return kyedFunHelp();
    case ButtonRole::kNone:
      return runCommand(button.id());
  }
}

void CKyUiDialog::runCommand(int id) {
  // A command without a handler is ignored. Buttons and menu items share this map, so equal ids
  // run the same handler.
  if (const auto found = commands_.find(id); found != commands_.end()) found->second();
}

void CKyUiDialog::trackPopupMenu(const OdArray<CKyUiMenuItem>& menu) {
  UserInterface* const user = UserInterface::current();
  // Without a host, or when the user picks nothing, no command runs.
  if (const auto command = user ? user->chooseFromMenu(menu) : std::nullopt) runCommand(*command);
}

void CKyUiDialog::MoveControlXY(int id, int percentX, int percentY) {
  MoveControlX(id, percentX);
  control(id).layout_.moveY = percentY;
}

void CKyUiDialog::StretchControlXY(int id, int percentX, int percentY) {
  StretchControlX(id, percentX);
  StretchControlY(id, percentY);
}

OdString CKyUiDialog::loadIcon(int id) const {
  return trimmed(loadResource(resources_, id, L"icon").value_or(L""));
}
