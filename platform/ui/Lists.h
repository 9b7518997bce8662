// The list box and the list control.
#pragma once

#include <optional>

#include "ui/Controls.h"

// What the two have in common: items, of which some are selected.
class CKyUiList : public CKyUiControl {
 public:
  struct Item {
    OdArray<OdString> texts;  // one for each column; the first is the label
    OdString icon;            // see CKyUiDialog::loadIcon
    bool selected = false;
  };

  const OdArray<Item>& items() const { return items_; }
  int count() const { return countOf(items_); }
  const OdString& label(int index) const { return items_.at(static_cast<std::size_t>(index)).texts.at(0); }

  // Ascending.
  OdArray<int> selection() const;
  // The selected item, when there is exactly one.
  std::optional<int> selectedItem() const;
  // Selects this item alone; an index outside the list selects none.
  void select(int index) { setSelection({index}); }

  // After every change of the selection in a list control; in a list box only after the user's.
  std::function<void()> onSelectionChanged;
  std::function<void()> onClick;
  std::function<void()> onDoubleClick;

  // What the user does. A click on no item clears the selection.
  void click(const OdArray<int>& indices);
  void doubleClick(int index);

 protected:
  using CKyUiControl::CKyUiControl;

  void setSelection(const OdArray<int>& indices);

  OdArray<Item> items_;
};

class CVnUiListBox : public CKyUiList {
 public:
  CVnUiListBox(CKyUiDialog& dialog, int id) : CKyUiList(dialog, id, ControlKind::kListBox) {}

  // Replaces the items, and sorts them when the template says so.
  void setStrings(OdArray<OdString> strings);
  void insertString(int index, OdString text);
  // The first item with this text, without regard to case.
  std::optional<int> findStringExact(std::wstring_view text) const;
};

// A list with columns and icons, whose labels the user may edit in place.
class CVnUiListCtrl : public CKyUiList {
 public:
  CVnUiListCtrl(CKyUiDialog& dialog, int id) : CKyUiList(dialog, id, ControlKind::kListCtrl) {}

  const OdArray<OdString>& headings() const { return headings_; }
  void setHeadings(OdArray<OdString> headings) { headings_ = std::move(headings); }
  // Also drops an open label edit.
  void setItems(OdArray<Item> items);

  struct LabelEdit {
    int index = 0;
    OdString text;
  };
  // Opens the editor on an item, if the template allows it. Enter or a move of the focus ends the edit, and
  // Escape drops it.
  void editLabel(int index);
  const std::optional<LabelEdit>& labelEdit() const { return labelEdit_; }

  // The list never takes the typed text itself. A dropped edit is not told.
  std::function<void(int index, const OdString& text)> onEndLabelEdit;
  std::function<void()> onRightClick;

  // What the user does. A right click on an item outside the selection selects that item first.
  void typeLabel(OdString text);
  void endLabelEdit();
  void rightClick(int index);

 private:
  bool OnKeyDown(Key key) override;
  void OnKillFocus() override { endLabelEdit(); }

  OdArray<OdString> headings_;
  std::optional<LabelEdit> labelEdit_;
};
