// PROPERTIES, PROPERTY and TOOLTIP, which show and edit the property palette.
#include <cmath>
#include <numbers>

#include "Host.h"
#include "commands/AutomationCalls.h"
#include "commands/Questions.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "ole/ErrorInfo.h"
#include "palette/PropertyPalette.h"
#include "sdk/Editor.h"

namespace host {
namespace {

constexpr std::wstring_view kButton = L"...";

PropertyPalette paletteOf(Host& host, OdDbObjectId id) {
  return {reachByAutomation(id), host.loadedModule().dynamicPropertyEntry()};
}

OdString choicesText(const PaletteRow& row) {
  OdArray<OdString> texts;
  for (const PaletteRow::Choice& choice : row.choices) texts.push_back(choice.text);
  return join(texts, L" | ");
}

OdString rowText(const PaletteRow& row) {
  OdString text = formatText(L"  %s = %s", row.name, row.shownValue());
  if (!row.choices.empty()) text += formatText(L"  [%s]", choicesText(row));
  if (row.button) text += formatText(L"  [%s]", kButton);
  return row.readOnly ? text + L"  (read-only)" : text;
}

void printPalette(Host& host, OdDbObjectId id) {
  const PropertyPalette palette = paletteOf(host, id);
  const OdString name = host.names().nameOf(id);
  host.console().printLine(palette.typeName().empty() ? name
                                                      : formatText(L"%s (%s)", name, palette.typeName()));
  std::optional<PROPCAT> category;
  for (const PaletteRow& row : palette.rows()) {
    if (std::exchange(category, row.category) != row.category) host.console().printLine(row.categoryName);
    host.console().printLine(rowText(row));
  }
}

void showProperties(Host& host) {
  SelectionSet selection;
  kyedSSGetFirst(selection);
  if (selection.empty()) selection = {askObject()};
  for (const OdDbObjectId id : selection) printPalette(host, id);
}

void pressButton(const PaletteRow& row, OdDbObjectId id) {
  if (!row.button) fail(formatText(L"%s has no button", row.name));
  row.button();
  // A command that the button starts works on the object that the palette shows.
  if (hasPostedCommand()) kyedSSSetFirst({id});
}

// What became of a number that the row does not show as it was typed, read from the values before and after:
// the same angle within a turn, a value snapped to a reference's value set, one that the row does not take,
// or one taken without its sign.
OdString outcome(OdDbObjectId id, const PaletteRow& before, const PaletteRow& typed, const PaletteRow& now,
                 const OdString& text) {
  const double number = *typed.value.getIf<double>();
  const auto shows = [&](double value) {
    PaletteRow other = typed;
    other.value = value;
    return other.shownValue() == now.shownValue();
  };
  constexpr double kTurn = 2 * std::numbers::pi;
  if (typed.isAngle && shows(number - std::floor(number / kTurn) * kTurn)) {
    return formatText(L"%s is now %s: %s was taken as the same angle within one turn", now.name,
                      now.shownValue(), text);
  }
  if (id.openObject<OdDbBlockReference>()) {
    return formatText(L"%s is now %s, the nearest value that it allows", now.name, now.shownValue());
  }
  if (now.shownValue() == before.shownValue()) {
    return formatText(L"%s stays %s: it does not take %s", now.name, now.shownValue(), text);
  }
  if (shows(std::fabs(number))) {
    return formatText(L"%s is now %s: %s was taken without its sign", now.name, now.shownValue(), text);
  }
  return formatText(L"%s is now %s: the object took %s as that", now.name, now.shownValue(), text);
}

void enterValue(Host& host, OdDbObjectId id, const PaletteRow& row, const OdString& text) {
  const std::optional<VARIANT> value = row.parse(text);
  if (!value) {
    const OdString number = row.value.type() == VT_R8 ? L"a number" : L"a whole number";
    const OdString expected = row.choices.empty() ? number : L"one of " + choicesText(row);
    fail(formatText(L"%s takes %s, not \"%s\"", row.name, expected, text));
  }
  // What a row that could not be read has left is not about this call.
  GetErrorInfo();
  // Named as the editing commands name what they cannot change.
  checkCall(row.set(*value), formatText(L"cannot change %s: %s", host.names().nameOf(id), row.name));
  if (value->type() != VT_R8) return;

  PaletteRow typed = row;
  typed.value = *value;
  const PropertyPalette palette = paletteOf(host, id);
  const PaletteRow* now = palette.find(row.name);
  if (now && now->shownValue() != typed.shownValue()) {
    host.console().printLine(outcome(id, row, typed, *now, text));
  }
}

PaletteRow askRow(Host& host, OdDbObjectId id) {
  const OdString name = askName(L"Row");
  const PropertyPalette palette = paletteOf(host, id);
  const PaletteRow* row = palette.find(name);
  if (!row) fail(formatText(L"the palette of %s has no row \"%s\"", host.names().nameOf(id), name));
  return *row;
}

void setProperty(Host& host) {
  const OdDbObjectId id = askObject();
  const PaletteRow row = askRow(host, id);
  if (row.readOnly) fail(formatText(L"%s is read-only", row.name));

  const OdString text = askText(L"New value");
  text == kButton ? pressButton(row, id) : enterValue(host, id, row, text);
}

void showToolTip(Host& host) {
  const PaletteRow row = askRow(host, askObject());
  host.console().printLine(formatText(L"%s: %s", row.name, row.toolTip));
}

constexpr HostCommand kCommands[] = {
    {L"PROPERTIES", L"[object]", L"prints the property palette of the selected object", showProperties,
     CommandKind::kKeepsSelection, UndoStep::kNone},
    {L"PROPERTY", L"object row value", L"edits a row of that palette; ... presses its button", setProperty,
     CommandKind::kKeepsSelection},
    {L"TOOLTIP", L"object row", L"prints what a row of that palette is for", showToolTip,
     CommandKind::kKeepsSelection, UndoStep::kNone},
};

}  // namespace

CommandTable paletteCommands() { return kCommands; }

}  // namespace host
