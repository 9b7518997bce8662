#include "commands/ValueListText.h"

#include <algorithm>

#include "base/Text.h"

namespace {

bool isDigits(std::wstring_view text) {
  return !text.empty() && text.find_first_not_of(L"0123456789") == text.npos;
}

std::optional<double> readField(std::wstring_view field) {
  OdString number = trimmed(field);
  const bool negative = number.starts_with(L'-');
  if (negative || number.starts_with(L'+')) number = trimmed(number.substr(1));

  const OdArray<OdString> parts = split(number, L'.');
  if (!std::all_of(parts.begin(), parts.end(), isDigits)) return std::nullopt;
  const std::optional<double> magnitude = parseDouble(number);
  return magnitude && negative ? -*magnitude : magnitude;
}

}  // namespace

std::optional<double> readListNumber(std::wstring_view text, std::size_t& position) {
  while (position < text.size()) {
    const std::size_t start = text[position] == L',' ? position + 1 : position;
    position = std::min(text.find(L',', start), text.size());
    if (const auto number = readField(text.substr(start, position - start))) return number;
  }
  return std::nullopt;
}
