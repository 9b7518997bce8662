/*
 * Holds the table of drawing header variables with their initial values, limits and lifetimes, and
 * the rules for values given to them. Small builder functions describe the rows, check judges a
 * new value against its row, and asRead mends a filed one. findHeaderVariable turns a name into a
 * row number of the table that headerVariables returns.
 */
#include "kit/db/HeaderVariables.h"

#include <map>
#include <unordered_map>

#include "base/Text.h"
#include "kit/db/NumberFormat.h"

namespace {

HeaderVariable number(const wchar_t* name, int initial, int minimum, int maximum) {
  // The limits are doubles even for whole numbers, so that check can use one range test for shorts
  // and reals.
  return {name, OdResBuf::ofShort(initial), static_cast<double>(minimum), static_cast<double>(maximum)};
}

HeaderVariable flag(const wchar_t* name, bool initial) { return number(name, initial, 0, 1); }

HeaderVariable size(const wchar_t* name, double initial) {
  // The range includes zero, so a size may be zero but not negative.
  return {name, OdResBuf::ofReal(initial), 0, kLargestCoordinate};
}

HeaderVariable color(const wchar_t* name) {
  return number(name, kColorByBlock, kColorByBlock, kColorByLayer);
}

// The platform reads and shows angles in these units only.
constexpr int kAngleUnits[] = {kDegreeUnits, kRadianUnits};

HeaderVariable lineWeight(const wchar_t* name) {
  constexpr int kHeaviest = 211;
  return number(name, OdDb::kLnWtByBlock, OdDb::kLnWtByBlock, kHeaviest);
}

HeaderVariable onlyOf(HeaderVariable variable, std::span<const int> values) {
  // The variable keeps only a view of the values, so they must outlive the table, as the constant
  // array kAngleUnits does.
  variable.only = values;
  return variable;
}

HeaderVariable unsaved(HeaderVariable variable) {
  variable.lifetime = HeaderVariable::kSession;
  return variable;
}

}  // namespace

OdResult HeaderVariable::check(const OdResBuf& value) const {
  // The kind must match exactly: a real given for a short variable is refused, even when it is a
  // whole number.
  if (value.value.index() != initial.value.index()) return eInvalidInput;
  const auto inRange = [&](double given) {
    return std::isfinite(given) && given >= minimum && given <= maximum;
  };
  // A short must lie in the range and, where a list is set, on the list too. LUPREC runs from 0 to
  // 8, so 8 passes and 9 does not.
  if (const auto* given = value.getIf<std::int16_t>();
      given && (!inRange(*given) || (!only.empty() && !contains(only, int{*given})))) {
    return eValueOutOfRange;
  }
  if (const auto* given = value.getIf<double>(); given && !inRange(*given)) return eValueOutOfRange;
  // Points need only be finite, and the kinds not tested here pass on their type alone.
  if (const auto* given = value.getIf<OdGePoint3d>(); given && !given->isFinite()) return eValueOutOfRange;
  return eOk;
}

OdResBuf HeaderVariable::asRead(const OdResBuf& filed) const {
  const auto* given = filed.getIf<std::int16_t>();
  // Only a value within the limits but off the list falls back to the initial one, such as an
  // AUNITS between 0 and 3 that kAngleUnits lacks. A value beyond the limits is returned as filed,
  // and check still refuses it.
  const bool notTaken =
      given && !only.empty() && *given >= minimum && *given <= maximum && !contains(only, int{*given});
  return notTaken ? initial : filed;
}

std::span<const HeaderVariable> headerVariables() {
  // The table is built once, at the first call, and lives on, so the returned span stays valid.
  // The order of the rows sets the numbers that findHeaderVariable gives.
  static const HeaderVariable variables[] = {
      unsaved(flag(L"BLOCKEDITOR", false)),
      unsaved({L"BEDITBLOCK", OdResBuf::ofId({})}),
      unsaved({L"BEDITANONYBLOCK", OdResBuf::ofId({})}),
      {L"CLAYER", OdResBuf::ofId({})},
      flag(L"TILEMODE", true),
      number(L"CVPORT", 2, 1, INT16_MAX),
      flag(L"FILLMODE", true),
      flag(L"MEASUREMENT", true),
      {L"UCSORG", OdResBuf::ofPoint({})},
      {L"UCSXDIR", OdResBuf::ofPoint({1, 0, 0})},
      {L"UCSYDIR", OdResBuf::ofPoint({0, 1, 0})},
      number(L"LUNITS", 2, 1, 2),
      number(L"LUPREC", 4, 0, 8),
      onlyOf(number(L"AUNITS", kDegreeUnits, 0, 3), kAngleUnits),
      number(L"AUPREC", 0, 0, 8),

      {L"DIMBLK", OdResBuf::ofString({})},
      flag(L"DIMSAH", false),
      number(L"DIMATFIT", 3, 0, 3),
      number(L"DIMJUST", 0, 0, 4),
      lineWeight(L"DIMLWD"),
      lineWeight(L"DIMLWE"),
      size(L"DIMSCALE", 1),
      flag(L"DIMTIH", false),
      flag(L"DIMTOH", false),
      flag(L"DIMTOFL", true),
      size(L"DIMEXE", 1.25),
      size(L"DIMEXO", 0.625),
      flag(L"DIMSD1", false),
      flag(L"DIMSD2", false),
      flag(L"DIMSE1", false),
      flag(L"DIMSE2", false),
      flag(L"DIMSOXD", false),
      number(L"DIMTFILL", 0, 0, 2),
      flag(L"DIMTIX", false),
      number(L"DIMTMOVE", 0, 0, 2),
      number(L"DIMTAD", 1, 0, 4),
      size(L"DIMASZ", 2.5),
      size(L"DIMTXT", 2.5),
      size(L"DIMGAP", 0.625),
      color(L"DIMCLRD"),
      color(L"DIMCLRE"),
      color(L"DIMCLRT"),
  };
  return variables;
}

int findHeaderVariable(std::wstring_view name) {
  // The code names them as they are listed, and every entity that is added asks for CLAYER, so the name as
  // given is tried first.
  static const auto exactly = [] {
    std::unordered_map<std::wstring_view, int> byName;
    // The count before insertion is the row number. This holds only while names are unique, since
    // a repeated name would not be inserted and later rows would get numbers too low.
    for (const HeaderVariable& variable : headerVariables()) byName.emplace(variable.name, countOf(byName));
    return byName;
  }();
  static const auto ignoringCase = [] {
    std::map<std::wstring_view, int, LessIgnoreCase> byName;
    // Here names must differ in more than letter case for the count to match the row.
    for (const HeaderVariable& variable : headerVariables()) byName.emplace(variable.name, countOf(byName));
    return byName;
  }();
  if (const auto found = exactly.find(name); found != exactly.end()) return found->second;
  // "clayer" misses the exact table and is found here as row 3; an unknown name gives -1.
  const auto found = ignoringCase.find(name);
  return found == ignoringCase.end() ? -1 : found->second;
}
