// The simple controls of a dialog. They have state but no pixels.
//
// The dialog's code calls the plain members. The host calls those under "What the user does", and only on a
// control that accepts input; they run the handlers.
#pragma once

#include <functional>

#include "base/Types.h"

class CKyUiDialog;

enum class ControlKind {
  kStatic,
  kEdit,
  kButton,
  kCheckBox,
  kRadio,
  kListBox,
  kListCtrl,
  kGrid,
  kOwnerDrawn
};
enum class Key { kEnter, kEscape, kDelete, kF1, kF2 };

// A button that stands for one of the dialog's standard handlers, whatever its id.
enum class ButtonRole { kNone, kOk, kCancel, kHelp };

// What a template says of a control beside its text.
struct ControlStyle {
  ButtonRole role = ButtonRole::kNone;
  bool readOnly = false;
  bool sorted = false;
  bool multiSelect = false;
  bool editLabels = false;
  int width = 0;  // in pixels; only owner-drawn controls have a size
  int height = 0;
};

// By how many percent of a change in the dialog's size a control moves and stretches.
struct LayoutRule {
  static constexpr int kFully = 100;

  int moveX = 0;
  int moveY = 0;
  int stretchX = 0;
  int stretchY = 0;
};

// Calls a handler that may be unbound.
template <class Handler, class... Arguments>
void notify(const Handler& handler, const Arguments&... arguments) {
  if (handler) handler(arguments...);
}

// A control that is a member of a dialog takes the place of the template's control of the same id and kind:
//
//   CKyUiEdit name_{*this, IDC_NAME};
class CKyUiControl {
 public:
  CKyUiControl(CKyUiDialog& dialog, int id, ControlKind kind);
  CKyUiControl(const CKyUiControl&) = delete;
  CKyUiControl& operator=(const CKyUiControl&) = delete;
  virtual ~CKyUiControl() = default;

  int id() const { return id_; }
  ControlKind kind() const { return kind_; }
  CKyUiDialog& dialog() const { return dialog_; }
  const ControlStyle& style() const { return style_; }
  // For a member that the template does not list: it takes the place and the text of this static control.
  void setPlaceholder(int id) { placeholderId_ = id; }

  const OdString& text() const { return text_; }
  void setText(OdString text);
  bool isEnabled() const { return enabled_; }
  void enable(bool enabled) { enabled_ = enabled; }
  bool acceptsInput() const { return enabled_ && !style_.readOnly && kind_ != ControlKind::kStatic; }

  bool hasFocus() const;
  void setFocus();

  const OdString& toolTip() const { return toolTip_; }
  void setToolTip(OdString text) { toolTip_ = std::move(text); }
  const LayoutRule& layout() const { return layout_; }

 protected:
  virtual void OnTextChanged() {}
  // Whether the key was used up.
  virtual bool OnKeyDown(Key) { return false; }
  virtual void OnKillFocus() {}
  // The dialog has ended.
  virtual void OnDestroy() {}

 private:
  friend class CKyUiDialog;

  CKyUiDialog& dialog_;
  int id_;
  int placeholderId_ = 0;
  ControlKind kind_;
  ControlStyle style_;
  OdString text_;
  OdString toolTip_;
  LayoutRule layout_;
  bool enabled_ = true;
};

class CKyUiEdit : public CKyUiControl {
 public:
  CKyUiEdit(CKyUiDialog& dialog, int id) : CKyUiControl(dialog, id, ControlKind::kEdit) {}

  // Also takes the focus.
  void selectAll();
  bool isAllSelected() const { return allSelected_; }

  // What the user does: replaces the text.
  void type(OdString text);

 private:
  void OnTextChanged() override { allSelected_ = false; }
  bool OnKeyDown(Key key) override;

  bool allSelected_ = false;
};

// A push button, a check box or a radio button. A click runs the dialog's command of the same id.
class CKyUiButton : public CKyUiControl {
 public:
  CKyUiButton(CKyUiDialog& dialog, int id, ControlKind kind = ControlKind::kButton)
      : CKyUiControl(dialog, id, kind) {}

  bool isChecked() const { return checked_; }
  // The radio buttons of a dialog are one group: checking one clears the others.
  void setChecked(bool checked);

  // What the user does.
  void click();

 private:
  bool checked_ = false;
};

struct CKyUiCheckBox : CKyUiButton {
  CKyUiCheckBox(CKyUiDialog& dialog, int id) : CKyUiButton(dialog, id, ControlKind::kCheckBox) {}
};

struct CKyUiRadioButton : CKyUiButton {
  CKyUiRadioButton(CKyUiDialog& dialog, int id) : CKyUiButton(dialog, id, ControlKind::kRadio) {}
};
