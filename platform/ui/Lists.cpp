#include "ui/Lists.h"

#include <algorithm>
#include <utility>

#include "base/Text.h"

OdArray<int> CKyUiList::selection() const {
  OdArray<int> indices;
  for (int i = 0; i < count(); ++i) {
    if (items_[i].selected) indices.push_back(i);
  }
  return indices;
}

std::optional<int> CKyUiList::selectedItem() const {
  const OdArray<int> indices = selection();
  return indices.size() == 1 ? std::optional(indices.front()) : std::nullopt;
}

void CKyUiList::setSelection(const OdArray<int>& indices) {
  for (Item& item : items_) item.selected = false;
  for (const int index : indices) {
    if (isIndexOf(items_, index)) items_[index].selected = true;
  }
  if (kind() == ControlKind::kListCtrl) notify(onSelectionChanged);
}

void CKyUiList::click(const OdArray<int>& indices) {
  // A click beside an in-place editor takes the focus from it.
  OnKillFocus();
  setFocus();
  setSelection(indices);
  if (kind() == ControlKind::kListBox) notify(onSelectionChanged);
  notify(onClick);
}

void CKyUiList::doubleClick(int index) {
  click({index});
  notify(onDoubleClick);
}

void CVnUiListBox::setStrings(OdArray<OdString> strings) {
  if (style().sorted) std::stable_sort(strings.begin(), strings.end(), LessIgnoreCase());
  items_.clear();
  for (OdString& text : strings) items_.push_back({.texts = {std::move(text)}});
}

void CVnUiListBox::insertString(int index, OdString text) {
  items_.insert(items_.begin() + std::clamp(index, 0, count()), {.texts = {std::move(text)}});
}

std::optional<int> CVnUiListBox::findStringExact(std::wstring_view text) const {
  for (int i = 0; i < count(); ++i) {
    if (equalsIgnoreCase(label(i), text)) return i;
  }
  return std::nullopt;
}

void CVnUiListCtrl::setItems(OdArray<Item> items) {
  labelEdit_.reset();
  items_ = std::move(items);
  notify(onSelectionChanged);
}

void CVnUiListCtrl::editLabel(int index) {
  endLabelEdit();
  if (!style().editLabels || !isIndexOf(items_, index)) return;
  setFocus();
  labelEdit_ = {index, label(index)};
}

void CVnUiListCtrl::typeLabel(OdString text) {
  if (labelEdit_) labelEdit_->text = std::move(text);
}

void CVnUiListCtrl::endLabelEdit() {
  // The handler may refill the list or move the focus, so the edit is taken out of its reach first.
  if (const auto edit = std::exchange(labelEdit_, std::nullopt)) {
    notify(onEndLabelEdit, edit->index, edit->text);
  }
}

void CVnUiListCtrl::rightClick(int index) {
  endLabelEdit();
  setFocus();
  if (isIndexOf(items_, index) && !items_[index].selected) select(index);
  notify(onRightClick);
}

bool CVnUiListCtrl::OnKeyDown(Key key) {
  if (!labelEdit_) return false;
  if (key == Key::kEnter) endLabelEdit();
  if (key == Key::kEscape) labelEdit_.reset();
  return key != Key::kF1;
}
