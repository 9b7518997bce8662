#include "dialogs/Gestures.h"

#include <algorithm>
#include <limits>
#include <span>

#include "base/Format.h"
#include "base/Text.h"
#include "dialogs/TextForm.h"
#include "ui/CKyUiGrid.h"
#include "ui/Lists.h"

namespace host {
namespace {

// What follows the name of the gesture.
using Words = std::span<const OdString>;

template <class... Arguments>
[[noreturn]] void refuse(std::wstring_view format, const Arguments&... arguments) {
  throw GestureRefused{formatText(format, arguments...)};
}

// Nothing for a word that is no whole number from 0 up.
std::optional<int> wholeNumberOf(const OdString& word) {
  const auto number = parseInteger(word);
  if (!number || *number < 0 || *number > std::numeric_limits<int>::max()) return std::nullopt;
  return static_cast<int>(*number);
}

int numberOf(const OdString& word) {
  const auto number = wholeNumberOf(word);
  if (!number) refuse(L"\"%s\" is not a whole number from 0 up", word);
  return *number;
}

OdString textOf(Words words) { return join({words.begin(), words.end()}, L" "); }

template <class Value, std::size_t N>
const Value* findNamed(const std::pair<std::wstring_view, Value> (&table)[N], std::wstring_view name) {
  for (const auto& [entryName, value] : table) {
    if (equalsIgnoreCase(entryName, name)) return &value;
  }
  return nullptr;
}

CKyUiControl& anyControl(const GestureTarget& target, const OdString& name) {
  static constexpr std::pair<std::wstring_view, ButtonRole> kRoles[] = {
      {L"OK", ButtonRole::kOk}, {L"Cancel", ButtonRole::kCancel}, {L"Help", ButtonRole::kHelp}};
  const ButtonRole* const role = findNamed(kRoles, name);
  const std::optional<int> id = wholeNumberOf(name);
  if (!role && !id) {
    refuse(L"\"%s\" names no control: give its id, a whole number from 0 up, or OK, Cancel or Help", name);
  }
  CKyUiControl* const control = role ? target.dialog.findButton(*role) : target.dialog.findControl(*id);
  if (!control) refuse(L"the dialog has no control %s", name);
  return *control;
}

template <class Control = CKyUiControl>
Control& usableControl(const GestureTarget& target, const OdString& name) {
  auto* const control = dynamic_cast<Control*>(&anyControl(target, name));
  if (!control) refuse(L"control %s does not take this gesture", name);
  if (!control->acceptsInput()) {
    refuse(L"control %s is %s", name, control->isEnabled() ? L"read-only" : L"disabled");
  }
  return *control;
}

// The index of the item that a word names: by its text, then by that text in another case, then as the same
// number written differently, and at last as #position. `hasText(index, test)` tries the texts of one item.
template <class HasText>
int findItem(const OdString& word, int count, const HasText& hasText) {
  const auto number = parseDouble(word);
  const std::function<bool(const OdString&)> tests[] = {
      [&](const OdString& text) { return text == word; },
      [&](const OdString& text) { return equalsIgnoreCase(text, word); },
      [&](const OdString& text) { return number && parseDouble(text) == number; },
  };
  for (const auto& test : tests) {
    for (int index = 0; index < count; ++index) {
      if (hasText(index, test)) return index;
    }
  }
  const auto position = word.starts_with(L'#') ? parseInteger(word.substr(1)) : std::nullopt;
  if (!position || *position < 1 || *position > count) refuse(L"there is no item \"%s\"", word);
  return static_cast<int>(*position) - 1;
}

int findItem(const CKyUiList& list, const OdString& word) {
  return findItem(word, list.count(), [&](int index, const auto& test) {
    return std::ranges::any_of(list.items()[index].texts, test);
  });
}

int findOption(const OdArray<OdString>& options, const OdString& word) {
  return findItem(word, countOf(options), [&](int index, const auto& test) { return test(options[index]); });
}

struct Place {
  int row;
  int column;
};

Place visibleCell(const CKyUiGrid& grid, const OdString& row, const OdString& column) {
  const Place place{numberOf(row), numberOf(column)};
  if (!grid.hasCell(place.row, place.column) || grid.columnWidth(place.column) == 0) {
    refuse(L"grid %d has no cell at row %s, column %s", grid.id(), row, column);
  }
  return place;
}

int rowWithHeader(const CKyUiGrid& grid, const OdString& word) {
  const int row = numberOf(word);
  if (row == 0 || row >= grid.rowCount() || grid.columnWidth(0) == 0) {
    refuse(L"grid %d has no row header %s", grid.id(), word);
  }
  return row;
}

void press(const GestureTarget& target, Words words) {
  // Taking the focus ends an in-place edit, whose handler may disable the button.
  usableControl<CKyUiButton>(target, words[0]).setFocus();
  usableControl<CKyUiButton>(target, words[0]).click();
}

void type(const GestureTarget& target, Words words) {
  auto* const list = dynamic_cast<CVnUiListCtrl*>(&usableControl(target, words[0]));
  if (list && list->labelEdit()) return list->typeLabel(textOf(words.subspan(1)));
  usableControl<CKyUiEdit>(target, words[0]).type(textOf(words.subspan(1)));
}

// A click ends an in-place edit before anything else, and that may change the items.
template <class List = CKyUiList>
List& settledList(const GestureTarget& target, const OdString& name) {
  List& list = usableControl<List>(target, name);
  if (auto* const editable = dynamic_cast<CVnUiListCtrl*>(&list)) editable->endLabelEdit();
  return list;
}

void choose(const GestureTarget& target, Words words) {
  CKyUiList& list = settledList(target, words[0]);
  OdArray<int> indices;
  for (const OdString& word : words.subspan(1)) indices.push_back(findItem(list, word));
  if (indices.size() > 1 && !list.style().multiSelect) refuse(L"list %d takes one item at a time", list.id());
  list.click(indices);
}

void doubleClick(const GestureTarget& target, Words words) {
  CKyUiList& list = settledList(target, words[0]);
  list.doubleClick(findItem(list, words[1]));
}

void label(const GestureTarget& target, Words words) {
  auto& list = settledList<CVnUiListCtrl>(target, words[0]);
  if (!list.style().editLabels) refuse(L"the labels of list %d cannot be edited", list.id());
  const int index = findItem(list, words[1]);
  list.click({index});
  list.editLabel(index);
  list.typeLabel(textOf(words.subspan(2)));
  list.endLabelEdit();
}

void cell(const GestureTarget& target, Words words) {
  auto& grid = usableControl<CKyUiGrid>(target, words[0]);
  const auto [row, column] = visibleCell(grid, words[1], words[2]);
  if (!grid.isEditable(row, column)) refuse(L"the cell at row %d, column %d is read-only", row, column);
  CKyUiGridCell::Entry entry{.text = textOf(words.subspan(3))};
  if (const auto* options = grid.cell(row, column)->options(); options && !entry.text.empty()) {
    entry.option = findOption(*options, entry.text);
    entry.text = (*options)[*entry.option];
  }
  grid.click(row, column);
  grid.edit(row, column, entry);
}

void click(const GestureTarget& target, Words words) {
  auto& grid = usableControl<CKyUiGrid>(target, words[0]);
  const auto [row, column] = visibleCell(grid, words[1], words[2]);
  grid.click(row, column);
}

void rows(const GestureTarget& target, Words words) {
  auto& grid = usableControl<CKyUiGrid>(target, words[0]);
  OdArray<int> pressed;
  for (const OdString& word : words.subspan(1)) pressed.push_back(rowWithHeader(grid, word));
  for (std::size_t i = 0; i < pressed.size(); ++i) grid.click(pressed[i], 0, /*withCtrl=*/i > 0);
}

void drag(const GestureTarget& target, Words words) {
  auto& grid = usableControl<CKyUiGrid>(target, words[0]);
  const int from = rowWithHeader(grid, words[1]);
  grid.dragRows(from, visibleCell(grid, words[2], L"0").row);
}

void height(const GestureTarget& target, Words words) {
  auto& grid = usableControl<CKyUiGrid>(target, words[0]);
  const int row = numberOf(words[1]);
  if (row >= grid.rowCount()) refuse(L"grid %d has no row %d", grid.id(), row);
  grid.resizeRow(row, numberOf(words[2]));
}

void rightClick(const GestureTarget& target, Words words) {
  if (auto* const grid = dynamic_cast<CKyUiGrid*>(&usableControl(target, words[0]))) {
    const auto [row, column] = visibleCell(*grid, words[1], words[2]);
    return grid->rightClick(row, column);
  }
  auto& list = settledList<CVnUiListCtrl>(target, words[0]);
  const int row = numberOf(words[1]);
  if (row > list.count()) refuse(L"list %d has no row %d", list.id(), row);
  list.rightClick(row - 1);
}

void menu(const GestureTarget& target, Words words) {
  const ScopedValue wanted(target.menuCommand,
                           words.size() > 3 ? std::optional(numberOf(words[3])) : std::nullopt);
  rightClick(target, words);
  if (target.menuCommand) refuse(L"no menu offers command %d there", *target.menuCommand);
}

void key(const GestureTarget& target, Words words) {
  static constexpr std::pair<std::wstring_view, Key> kKeys[] = {{L"Enter", Key::kEnter},
                                                                {L"Escape", Key::kEscape},
                                                                {L"Delete", Key::kDelete},
                                                                {L"F1", Key::kF1},
                                                                {L"F2", Key::kF2}};
  const Key* const pressed = findNamed(kKeys, words[1]);
  if (!pressed) refuse(L"there is no key \"%s\"", words[1]);
  usableControl(target, words[0]).setFocus();
  target.dialog.pressKey(*pressed);
}

void show(const GestureTarget& target, Words) { target.console.printLine(textForm(target.dialog)); }

void about(const GestureTarget& target, Words words) {
  target.console.printLine(aboutText(anyControl(target, words[0])));
}

void help(const GestureTarget& target, Words) { target.console.printLine(gestureHelp()); }

struct Gesture {
  static constexpr int kMany = std::numeric_limits<int>::max();

  std::wstring_view usage;
  int fewestWords;
  int mostWords;
  void (*perform)(const GestureTarget&, Words);
  std::wstring_view purpose;
  bool changesForm = true;
};

// clang-format off
constexpr std::pair<std::wstring_view, Gesture> kGestures[] = {
    {L"press",    {L"ID",                      1, 1,              press,       L"a button; also OK, Cancel or Help"}},
    {L"type",     {L"ID text",                 1, Gesture::kMany, type,        L"into an edit box, or a label being edited"}},
    {L"choose",   {L"ID item...",              1, Gesture::kMany, choose,      L"select items of a list"}},
    {L"dblclick", {L"ID item",                 2, 2,              doubleClick, L"double-click an item"}},
    {L"label",    {L"ID item text",            2, Gesture::kMany, label,       L"edit an item's label in place"}},
    {L"cell",     {L"ID row column text",      3, Gesture::kMany, cell,        L"type into a cell, or pick one of its choices"}},
    {L"click",    {L"ID row column",           3, 3,              click,       L"click a cell"}},
    {L"rows",     {L"ID row...",               2, Gesture::kMany, rows,        L"press row headers, all but the first with Ctrl"}},
    {L"drag",     {L"ID row row",              3, 3,              drag,        L"drag from a row header to another row"}},
    {L"height",   {L"ID row pixels",           3, 3,              height,      L"resize a row"}},
    {L"menu",     {L"ID row column [COMMAND]", 3, 4,              menu,        L"right-click, and pick from the menu"}},
    {L"key",      {L"ID key",                  2, 2,              key,         L"Enter, Escape, Delete, F1 or F2"}},
    {L"show",     {L"",                        0, 0,              show,        L"the dialog as it stands", false}},
    {L"about",    {L"ID",                      1, 1,              about,       L"a control's tooltip and layout", false}},
    {L"help",     {L"",                        0, 0,              help,        L"this list", false}},
};
// clang-format on

}  // namespace

void performGesture(const GestureTarget& target, const OdArray<OdString>& words) {
  const Gesture* const gesture = findNamed(kGestures, words.front());
  if (!gesture) {
    refuse(L"unknown gesture \"%s\"; a dialog is open, and \"help\" lists what it takes", words.front());
  }
  const Words rest = Words(words).subspan(1);
  if (countOf(rest) < gesture->fewestWords || countOf(rest) > gesture->mostWords) {
    refuse(L"usage: %s", trimmed(formatText(L"%s %s", words.front(), gesture->usage)));
  }
  gesture->perform(target, rest);
}

bool isGesture(std::wstring_view name) { return findNamed(kGestures, name) != nullptr; }

bool changesForm(std::wstring_view gestureName) {
  const Gesture* const gesture = findNamed(kGestures, gestureName);
  return gesture && gesture->changesForm;
}

OdString gestureHelp() {
  OdArray<OdString> lines{L"Gestures, one to a line:"};
  for (const auto& [name, gesture] : kGestures) {
    lines.push_back(formatText(L"  %-30s%s", formatText(L"%s %s", name, gesture.usage), gesture.purpose));
  }
  return join(lines, L"\n");
}

}  // namespace host
