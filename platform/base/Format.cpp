/*
 * Builds wide text in one pass over the format. formatArguments copies plain characters and, at a
 * '%', lets takeConversion parse what follows; std::visit then picks the convert overload by the
 * argument's own type, and padded fills the result up to the width. The letter therefore only
 * chooses a notation among those that the argument's type offers.
 */
#include "base/Format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>

#include "base/Text.h"

namespace {

constexpr int kLargestField = 100;

struct Conversion {
  bool leftAligned = false;
  bool zeroPadded = false;
  int width = 0;
  int precision = 6;
  wchar_t letter = 0;
};

bool take(std::wstring_view& text, wchar_t c) {
  if (!text.starts_with(c)) return false;
  text.remove_prefix(1);
  return true;
}

int takeNumber(std::wstring_view& text) {
  int number = 0;
  for (; !text.empty() && isDigit(text.front()); text.remove_prefix(1)) {
    // Clamping after each digit keeps the number from overflowing, however many digits come: 250
    // goes 2, 25, 100.
    number = std::min(number * 10 + (text.front() - L'0'), kLargestField);
  }
  return number;
}

// Takes what follows a '%' off the format, if it is a conversion.
std::optional<Conversion> takeConversion(std::wstring_view& format) {
  // Parsing works on a copy, so a failed attempt leaves the format untouched and the caller prints
  // the '%' and what follows as plain text.
  std::wstring_view rest = format;
  Conversion conversion;
  conversion.leftAligned = take(rest, L'-');
  conversion.zeroPadded = take(rest, L'0');
  conversion.width = takeNumber(rest);
  if (take(rest, L'.')) conversion.precision = takeNumber(rest);
  take(rest, L'l');
  if (rest.empty() || !contains(std::wstring_view(L"sdXfeEg"), rest.front())) return std::nullopt;
  conversion.letter = rest.front();
  format = rest.substr(1);
  return conversion;
}

template <class... Arguments>
OdString numberText(Arguments... arguments) {
  // A sign, 309 digits, the point and 100 decimals take 411 of the 420 places, so the buffer
  // relies on takeNumber capping the precision.
  std::array<char, 320 + kLargestField> buffer;  // the largest double has 309 digits
  return OdString(buffer.data(),
                  std::to_chars(buffer.data(), buffer.data() + buffer.size(), arguments...).ptr);
}

OdString convert(std::wstring_view text, const Conversion&) { return OdString(text); }

OdString convert(double number, const Conversion& conversion) {
  switch (conversion.letter) {
    case L'f':
      return numberText(number, std::chars_format::fixed, conversion.precision);
    case L'e':
      return numberText(number, std::chars_format::scientific, conversion.precision);
    case L'E':
      return toUpper(numberText(number, std::chars_format::scientific, conversion.precision));
    default:
      return numberText(number, std::chars_format::general, conversion.precision);
  }
}

OdString convert(std::int64_t number, const Conversion& conversion) {
  // Going through the unsigned type prints -1 as sixteen F digits instead of a minus sign and a 1.
  if (conversion.letter == L'X') return toUpper(numberText(static_cast<std::uint64_t>(number), 16));
  if (conversion.letter == L'd' || conversion.letter == L's') return numberText(number);
  return convert(static_cast<double>(number), conversion);
}

OdString padded(OdString field, const Conversion& conversion) {
  const int missing = std::max(conversion.width - countOf(field), 0);
  if (conversion.leftAligned) return field.append(missing, L' ');
  // Zeros go behind a minus sign: -42 in a width of 5 becomes -0042.
  if (conversion.zeroPadded) return field.insert(field.starts_with(L'-') ? 1 : 0, missing, L'0');
  return field.insert(0, missing, L' ');
}

}  // namespace

OdString formatArguments(std::wstring_view format, std::initializer_list<FormatArgument> arguments) {
  OdString text;
  const FormatArgument* next = arguments.begin();
  while (!format.empty()) {
    const wchar_t c = format.front();
    format.remove_prefix(1);
    // The second '%' is taken before the arguments are tested, so %% shrinks to one '%' even when
    // no argument is left.
    const bool converts = c == L'%' && !take(format, L'%') && next != arguments.end();
    if (const auto conversion = converts ? takeConversion(format) : std::nullopt) {
      const auto convertValue = [&](auto value) { return convert(value, *conversion); };
      // An argument is used up only here, after its conversion has parsed.
      text += padded(std::visit(convertValue, next++->value), *conversion);
    } else {
      text += c;
    }
  }
  return text;
}
