// A modal dialog, built from a template (DialogTemplate.h) and worked by the user through the host.
//
// A dialog class declares the controls that it reads as members and binds its handlers in its constructor.
// The template's other controls are made for it. Anything else waits for OnInitDialog, when the template is
// in force:
//
//   class NameDialog : public CKyUiDialog {
//    public:
//     NameDialog() : CKyUiDialog(IDD_NAME) {
//       onCommand(IDC_CLEAR, [this] { name_.setText({}); });
//     }
//
//    private:
//     void OnInitDialog() override { control(IDC_CLEAR).setToolTip(L"Empties the name."); }
//
//     CKyUiEdit name_{*this, IDC_NAME};
//   };
#pragma once

#include <map>

#include "base/Library.h"
#include "base/Scope.h"
#include "ui/Controls.h"
#include "ui/KyUiMessageBox.h"
#include "ui/UserInterface.h"

// While the guard lives, new dialogs take their templates and icons from this library.
ScopedValue<HINSTANCE> useResourceHandle(HINSTANCE library);

class CKyUiDialog {
 public:
  // Without a library, the current resource handle serves.
  explicit CKyUiDialog(int templateId, HINSTANCE resources = nullptr);
  CKyUiDialog(const CKyUiDialog&) = delete;
  CKyUiDialog& operator=(const CKyUiDialog&) = delete;
  virtual ~CKyUiDialog();

  // Runs the dialog, once: IDOK or IDCANCEL. A template that is missing or does not fit the members is
  // reported to the user, and cancels.
  int DoModal();
  bool hasEnded() const { return result_ != 0; }

  const OdString& caption() const { return caption_; }
  const OdString& dialogName() const { return dialogName_; }
  // In the template's order.
  const OdArray<CKyUiControl*>& controls() const { return controls_; }
  // Null when there is none.
  CKyUiControl* findControl(int id) const;
  CKyUiButton* findButton(ButtonRole role) const;
  // The one that Enter presses: OK, unless another has been named.
  CKyUiButton* defaultButton() const;

  // What the user does. A key that the control with the focus has no use for may stand for a button.
  void pressKey(Key key);

 protected:
  virtual void OnInitDialog() {}
  // The handlers of the buttons with these roles, and of Escape. The help button and F1 call kyedFunHelp.
  virtual void OnOK() { EndDialog(IDOK); }
  virtual void OnCancel() { EndDialog(IDCANCEL); }
  // Sees every key first, and answers whether it used it up.
  virtual bool PreTranslateMessage(Key) { return false; }

  void EndDialog(int result) { result_ = result; }
  // Binds the handler of a button or of a menu item.
  void onCommand(int id, std::function<void()> handler) { commands_[id] = std::move(handler); }
  // Shows a context menu and runs the command that the user picks.
  void trackPopupMenu(const OdArray<CKyUiMenuItem>& menu);

  // Throws std::out_of_range when the template has no such control.
  CKyUiControl& control(int id) const;
  void setCaption(OdString caption) { caption_ = std::move(caption); }
  // The name under which a host may keep the dialog's placement.
  void SetDialogName(OdString name) { dialogName_ = std::move(name); }
  // These add to a control's LayoutRule.
  void MoveControlX(int id, int percent) { control(id).layout_.moveX = percent; }
  void MoveControlXY(int id, int percentX, int percentY);
  void StretchControlX(int id, int percent) { control(id).layout_.stretchX = percent; }
  void StretchControlY(int id, int percent) { control(id).layout_.stretchY = percent; }
  void StretchControlXY(int id, int percentX, int percentY);
  void setDefaultButton(int id) { defaultButtonId_ = id; }
  // An icon is the few characters in the resource ID.icon; empty when there is none.
  OdString loadIcon(int id) const;

 private:
  friend class CKyUiControl;
  friend class CKyUiButton;

  bool createControls();
  // The member or a new control for an entry of the template; null when the two do not fit.
  CKyUiControl* controlFor(int id, ControlKind kind);
  void runButton(const CKyUiButton& button);
  void runCommand(int id);

  int templateId_;
  HINSTANCE resources_;
  OdString caption_;
  OdString dialogName_;
  OdArray<CKyUiControl*> controls_;
  OdArray<std::unique_ptr<CKyUiControl>> ownControls_;  // those that are no members
  std::map<int, std::function<void()>> commands_;
  CKyUiControl* focus_ = nullptr;
  int defaultButtonId_ = 0;
  int result_ = 0;
};
