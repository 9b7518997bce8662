#include "ui/DialogTemplate.h"

#include <algorithm>
#include <array>

#include "base/Text.h"

namespace {

// In the order of ControlKind.
constexpr std::array<std::wstring_view, 9> kKindNames{L"static",  L"edit", L"button", L"check",  L"radio",
                                                      L"listbox", L"list", L"grid",   L"picture"};

struct Line {
  OdArray<OdString> words;
  OdString quoted;
};

Line splitLine(OdString text) {
  Line line;
  const std::size_t open = text.find(L'"');
  const std::size_t close = text.rfind(L'"');
  if (open != close) {
    line.quoted = text.substr(open + 1, close - open - 1);
    text.erase(open, close - open + 1);
  }
  line.words = split(text, L' ');
  std::erase(line.words, OdString());
  return line;
}

std::optional<int> parsePositive(std::wstring_view word) {
  constexpr int kLargest = 0xFFFF;
  const auto number = parseInteger(word);
  return number && *number > 0 && *number <= kLargest ? std::optional<int>(*number) : std::nullopt;
}

bool applySize(ControlStyle& style, std::wstring_view word) {
  const OdArray<OdString> sides = split(word, L'x');
  if (sides.size() != 2) return false;
  style.width = parsePositive(sides[0]).value_or(0);
  style.height = parsePositive(sides[1]).value_or(0);
  return style.width > 0 && style.height > 0;
}

bool applyOption(DialogTemplate::Control& control, std::wstring_view word) {
  using Control = DialogTemplate::Control;
  static constexpr std::pair<std::wstring_view, void (*)(Control&)> kOptions[] = {
      {L"ok", [](Control& c) { c.style.role = ButtonRole::kOk; }},
      {L"cancel", [](Control& c) { c.style.role = ButtonRole::kCancel; }},
      {L"help", [](Control& c) { c.style.role = ButtonRole::kHelp; }},
      {L"disabled", [](Control& c) { c.enabled = false; }},
      {L"readonly", [](Control& c) { c.style.readOnly = true; }},
      {L"sorted", [](Control& c) { c.style.sorted = true; }},
      {L"multiselect", [](Control& c) { c.style.multiSelect = true; }},
      {L"editlabels", [](Control& c) { c.style.editLabels = true; }},
  };
  for (const auto& [name, apply] : kOptions) {
    if (name != word) continue;
    apply(control);
    return true;
  }
  return applySize(control.style, word);
}

std::optional<DialogTemplate::Control> parseControl(const Line& line) {
  if (line.words.size() < 2) return std::nullopt;
  const int kind = indexOf(kKindNames, line.words[0]);
  const auto id = parsePositive(line.words[1]);
  if (kind < 0 || !id) return std::nullopt;
  DialogTemplate::Control control{.kind = static_cast<ControlKind>(kind), .id = *id, .text = line.quoted};
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    if (!applyOption(control, line.words[i])) return std::nullopt;
  }
  return control;
}

}  // namespace

std::optional<DialogTemplate> DialogTemplate::parse(std::wstring_view text) {
  DialogTemplate parsed;
  for (const OdString& raw : split(text, L'\n')) {
    const Line line = splitLine(trimmed(raw));
    if (line.words.empty() || line.words[0].starts_with(L'#')) continue;
    if (line.words[0] == L"caption") {
      parsed.caption = line.quoted;
      continue;
    }
    const auto control = parseControl(line);
    if (!control || std::ranges::count(parsed.controls, control->id, &Control::id) > 0) return std::nullopt;
    parsed.controls.push_back(*control);
  }
  return parsed;
}

std::wstring_view nameOf(ControlKind kind) { return kKindNames.at(static_cast<std::size_t>(kind)); }
