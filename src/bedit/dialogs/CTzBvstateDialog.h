// The dialog in which visibility states are made, renamed, deleted, reordered and made current.
#pragma once

#include "bedit/visibility/VisibilityStateList.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

class CTzBvstateDialog : public CKyUiDialog {
 public:
  // It edits the list in place.
  explicit CTzBvstateDialog(VisibilityStateList& states);

 private:
  // What a button and its item in the context menu do to the selected state.
  struct Operation;
  static const Operation kOperations[];

  void OnInitDialog() override;
  bool PreTranslateMessage(Key key) override;

  void fillList(int selected);
  void updateButtons();
  void showMenu();

  // -1 unless exactly one state is selected.
  int selected() const { return list_.selectedItem().value_or(-1); }
  bool always() const { return true; }
  bool hasSelection() const { return selected() >= 0; }
  bool hasOtherThanCurrent() const { return hasSelection() && selected() != states_.current(); }
  bool canMoveUp() const { return selected() > 0; }
  bool canMoveDown() const { return hasSelection() && selected() < list_.count() - 1; }

  void onSetCurrent();
  void onNew();
  void onDelete();
  void onRename() { list_.editLabel(selected()); }
  void onRenamed(int index, const OdString& name);
  void onMoveUp() { moveSelectedTo(selected() - 1); }
  void onMoveDown() { moveSelectedTo(selected() + 1); }
  void moveSelectedTo(int index);

  VisibilityStateList& states_;
  CVnUiListCtrl list_;
};
