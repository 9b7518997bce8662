/*
 * Turns distances and angles into text. Unit and precision come from the working drawing's
 * settings or, without a drawing, from their initial values, and one helper does the formatting
 * for both kinds.
 */
#include "kit/db/NumberFormat.h"

#include "base/Format.h"
#include "kit/db/HeaderVariables.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"

namespace {

int setting(std::wstring_view name) {
  if (const OdDbDatabase* database = workingDatabase()) return database->sysVar<std::int16_t>(name);
  return std::get<std::int16_t>(headerVariables()[findHeaderVariable(name)].initial.value);
}

// Formats twice: precision 2 and L"f" first give "%.2f", which then formats the number. A small
// negative number such as -0.001 would come out as "-0.00", so its sign is cut off.
OdString formatNumber(double number, int precision, std::wstring_view conversion) {
  OdString text = formatText(formatText(L"%%.%d%s", precision, conversion), number);
  const bool isNegativeZero = text.starts_with(L'-') && parseDouble(text) == 0.0;
  return isNegativeZero ? text.substr(1) : text;
}

}  // namespace

NumberFormat distanceFormat() { return {setting(L"LUNITS"), setting(L"LUPREC")}; }

NumberFormat angleFormat() { return {setting(L"AUNITS"), setting(L"AUPREC")}; }

OdString formatDistance(double distance, NumberFormat format) {
  return formatNumber(distance, format.precision, format.unit == kScientificUnits ? L"E" : L"f");
}

OdString formatAngle(double angle, NumberFormat format) {
  return formatNumber(format.unit == kRadianUnits ? angle : toDegrees(angle), format.precision, L"f");
}
