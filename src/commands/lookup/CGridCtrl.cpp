#include "commands/lookup/CGridCtrl.h"

#include "base/Text.h"
#include "commands/lookup/QuantityText.h"
#include "sdk/Units.h"

namespace {

using Kind = LookupValueKind;
using Value = LookupProperty::Value;

constexpr int kNarrowColumn = 65;
constexpr int kWideColumn = 102;

// The cells of a lookup property are texts, whatever its parameter.
Kind kindOf(const LookupProperty& property) {
  return property.column.isLookup ? Kind::kText : property.valueKind;
}

CKyUiGrid::Options optionsOf(const LookupProperty& property) {
  const Kind kind = kindOf(property);
  if (kind == Kind::kText || kind == Kind::kDistance || kind == Kind::kAngle) return nullptr;
  OdArray<OdString> options;
  for (const Value& value : property.values) options.push_back(value.shown);
  return std::make_shared<const OdArray<OdString>>(std::move(options));
}

// A stored text that makes no sense for its column is shown as it is.
OdString shownText(const LookupProperty& property, const OdString& stored) {
  switch (kindOf(property)) {
    case Kind::kDistance:
    case Kind::kDistanceList: {
      const auto distance = kydbDisToF(stored);
      return distance ? cutZeros(kydbRToS(*distance)) : stored;
    }
    case Kind::kAngle:
    case Kind::kAngleList: {
      const auto radians = kydbDisToF(stored);
      return radians ? kydbAngToS(*radians) : stored;
    }
    case Kind::kFlip: {
      const auto index = parseInteger(stored);
      return index && isIndexOf(property.values, *index) ? property.values[*index].shown : stored;
    }
    default:
      return stored;
  }
}

// Only the start is examined; the rest may be in any unit format.
bool isNumericText(std::wstring_view text) {
  if (text.starts_with(L'-') || text.starts_with(L'+')) text.remove_prefix(1);
  return !text.empty() && text.front() >= L'0' && text.front() <= L'9';
}

// A text that does not even begin like a number is zero. One that only begins like it leaves the old value.
Value readTypedNumber(const OdString& text, Quantity quantity, const OdString& oldStored) {
  if (!isNumericText(text)) return {quantity == Quantity::kAngle ? kydbAngToS(0) : L"0", formatNumber(0)};
  if (const auto typed = readQuantity(text, quantity))
    return {formatTyped(*typed, quantity), formatNumber(*typed)};
  const auto old = kydbDisToF(oldStored);
  return {formatTyped(old.value_or(0), quantity), old ? oldStored : formatNumber(0)};
}

}  // namespace

int CGridCtrl::appendProperty(LookupProperty property, int lastRow) {
  const bool wide = property.column.isLookup || property.valueKind == Kind::kVisibility;
  const int column = appendColumn(property.propertyName, wide ? kWideColumn : kNarrowColumn);
  const Options options = optionsOf(property);
  for (int row = 1; row <= lastRow; ++row) setCell(row, column, {.options = options});
  columns_.push_back({std::move(property), options});
  return column;
}

LookupProperty CGridCtrl::removeProperty(int column) {
  LookupProperty removed = property(column);
  columns_.erase(columns_.begin() + (column - 1));
  deleteColumn(column);
  return removed;
}

void CGridCtrl::insertEntryRow(int row) {
  insertRow(row);
  for (int column = 1; column < columnCount(); ++column) {
    setCell(row, column, {.options = columns_[column - 1].options});
  }
}

void CGridCtrl::setStoredText(int row, int column, const OdString& stored) {
  setContent(row, column, shownText(property(column), stored), stored);
}

int CGridCtrl::countEmptyCells(int row) const {
  int empty = 0;
  for (int column = 1; column < columnCount(); ++column) empty += storedText(row, column).empty();
  return empty;
}

void CGridCtrl::clearCell(int row, int column) {
  if (isEditable(row, column)) setContent(row, column, {});
}

void CGridCtrl::OnEndEdit(int row, int column, const Entry& entry) {
  auto [shown, stored] = readEntry(row, column, entry);
  setContent(row, column, std::move(shown), std::move(stored));
  notify(onEndEdit, row, column);
}

Value CGridCtrl::readEntry(int row, int column, const Entry& entry) const {
  const auto& [property, options] = columns_.at(column - 1);
  if (options && entry.option) return property.values.at(*entry.option);
  const Kind kind = kindOf(property);
  if (entry.text.empty() || (kind != Kind::kDistance && kind != Kind::kAngle))
    return {entry.text, entry.text};
  const Quantity quantity = kind == Kind::kAngle ? Quantity::kAngle : Quantity::kDistance;
  return readTypedNumber(trimmed(entry.text), quantity, storedText(row, column));
}
