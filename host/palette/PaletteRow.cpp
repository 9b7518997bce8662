#include "palette/PaletteRow.h"

#include "base/Text.h"
#include "sdk/Units.h"

namespace host {
namespace {

using Choice = PaletteRow::Choice;
using Choices = OdArray<Choice>;

bool standsFor(const Choice& choice, const VARIANT& value) {
  VARIANT converted;
  return SUCCEEDED(VariantChangeType(converted, choice.value, value.type())) && converted == value;
}

const Choice* typedChoice(const Choices& choices, const OdString& text) {
  const std::optional<double> number = parseDouble(text);
  const std::function<bool(const Choice&)> readings[] = {
      [&](const Choice& choice) { return choice.text == text; },
      [&](const Choice& choice) { return equalsIgnoreCase(choice.text, text); },
      [&](const Choice& choice) { return number && parseDouble(choice.text) == number; },
      [&](const Choice& choice) {
        return number && choice.value.type() != VT_R8 && choice.value.number() == number;
      },
  };
  for (const auto& matches : readings) {
    if (const Choice* choice = findIf(choices, matches)) return choice;
  }
  return nullptr;
}

}  // namespace

OdString PaletteRow::shownValue() const {
  if (const Choice* choice = findIf(choices, [&](const Choice& each) { return standsFor(each, value); })) {
    return choice->text;
  }
  if (const auto* real = value.getIf<double>()) return isAngle ? kydbRawAngToS(*real) : kydbRToS(*real);
  VARIANT text;
  return SUCCEEDED(VariantChangeType(text, value, VT_BSTR)) ? *text.getIf<BSTR>() : OdString();
}

std::optional<VARIANT> PaletteRow::parse(const OdString& text) const {
  if (const Choice* choice = typedChoice(choices, text)) return choice->value;
  if (value.type() == VT_R8) return isAngle ? kydbRawAngToF(text) : kydbDisToF(text);
  if (!choices.empty()) return std::nullopt;
  if (value.type() == VT_BSTR) return text;
  return parseInteger(text);
}

}  // namespace host
