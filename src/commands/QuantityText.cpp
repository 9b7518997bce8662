#include "commands/QuantityText.h"

#include <algorithm>

#include "base/Format.h"
#include "common/Tolerance.h"
#include "sdk/Units.h"

OdString formatQuantity(double value, Quantity quantity) {
  return quantity == Quantity::kAngle ? kydbAngToS(value) : kydbRToS(value);
}

std::optional<double> readQuantity(std::wstring_view text, Quantity quantity) {
  return quantity == Quantity::kAngle ? kydbAngToF(text) : kydbDisToF(text);
}

std::optional<double> readRawQuantity(std::wstring_view text, Quantity quantity) {
  return quantity == Quantity::kAngle ? kydbRawAngToF(text) : kydbDisToF(text);
}

OdString cutZeros(OdString text) {
  if (text.find(L'.') == text.npos || text.find_first_of(L"eE") != text.npos) return text;
  while (text.ends_with(L'0')) text.pop_back();
  if (text.ends_with(L'.')) text.pop_back();
  return text;
}

OdString formatTyped(double value, Quantity quantity) {
  OdString text = formatQuantity(value, quantity);
  // The mark of an exponent is the only capital that the unit formats have.
  std::ranges::replace(text, L'E', L'e');
  return cutZeros(std::move(text));
}

OdString formatNumber(double value) {
  constexpr std::size_t kFixedLength = 17;
  if (value >= 1e15) return formatText(L"%.15e", value);
  if (value < -1e14) return formatText(L"%.14e", value);
  return formatText(value < -kTolerance ? L"%.14f" : L"%.15f", value).substr(0, kFixedLength);
}
