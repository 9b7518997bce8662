#include "ui/Controls.h"

#include "ui/CKyUiDialog.h"

CKyUiControl::CKyUiControl(CKyUiDialog& dialog, int id, ControlKind kind)
    : dialog_(dialog), id_(id), kind_(kind) {
  dialog.controls_.push_back(this);
}

void CKyUiControl::setText(OdString text) {
  text_ = std::move(text);
  OnTextChanged();
}

bool CKyUiControl::hasFocus() const { return dialog_.focus_ == this; }

void CKyUiControl::setFocus() {
  if (dialog_.focus_ && !hasFocus()) dialog_.focus_->OnKillFocus();
  dialog_.focus_ = this;
}

void CKyUiEdit::selectAll() {
  setFocus();
  allSelected_ = true;
}

void CKyUiEdit::type(OdString text) {
  setFocus();
  setText(std::move(text));
}

bool CKyUiEdit::OnKeyDown(Key key) {
  if (key != Key::kDelete) return false;
  // The caret stands at the end of the text, so only a selection has anything to lose.
  if (allSelected_) setText({});
  return true;
}

void CKyUiButton::setChecked(bool checked) {
  if (checked && kind() == ControlKind::kRadio) {
    for (CKyUiControl* other : dialog().controls()) {
      if (other->kind() == ControlKind::kRadio) static_cast<CKyUiButton*>(other)->checked_ = false;
    }
  }
  checked_ = checked;
}

void CKyUiButton::click() {
  setFocus();
  if (kind() != ControlKind::kButton) setChecked(kind() == ControlKind::kRadio || !checked_);
  dialog().runButton(*this);
}
