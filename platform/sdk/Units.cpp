#include "sdk/Units.h"

#include "base/Text.h"

namespace {

NumberFormat chosenFormat(NumberFormat current, int unit, int precision = kCurrentUnits) {
  return {unit == kCurrentUnits ? current.unit : unit, precision < 0 ? current.precision : precision};
}

}  // namespace

OdString kydbRToS(double distance, int unit, int precision) {
  return formatDistance(distance, chosenFormat(distanceFormat(), unit, precision));
}

std::optional<double> kydbDisToF(std::wstring_view text, int /*unit*/) { return parseDouble(text); }

OdString kydbAngToS(double angle, int unit, int precision) {
  // A rounding error below zero is no whole turn.
  return kydbRawAngToS(std::abs(angle) <= OdGeContext::gTol ? 0 : withinOneTurn(angle), unit, precision);
}

std::optional<double> kydbAngToF(std::wstring_view text, int unit) {
  const auto angle = kydbRawAngToF(text, unit);
  return angle ? std::optional(withinOneTurn(*angle)) : std::nullopt;
}

OdString kydbRawAngToS(double angle, int unit, int precision) {
  return formatAngle(angle, chosenFormat(angleFormat(), unit, precision));
}

std::optional<double> kydbRawAngToF(std::wstring_view text, int unit) {
  const auto number = parseDouble(text);
  if (!number || chosenFormat(angleFormat(), unit).unit == kRadianUnits) return number;
  const double angle = toRadians(*number);
  return std::isfinite(angle) ? std::optional(angle) : std::nullopt;
}
