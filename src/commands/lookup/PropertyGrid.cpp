#include "commands/lookup/PropertyGrid.h"

#include "base/Text.h"
#include "commands/QuantityText.h"
#include "sdk/Units.h"

namespace {

using Kind = CGridCtrl::ColumnKind;

constexpr int kNarrowColumn = 65;
constexpr int kWideColumn = 102;

// The cells of a lookup property are texts, whatever its parameter.
Kind kindOf(const LookupProperty& property) {
  // clang-format off
  switch (property.column.isLookup ? LookupValueKind::kText : property.valueKind) {
    case LookupValueKind::kDistance:     return Kind::kPlain;
    case LookupValueKind::kAngle:        return Kind::kAngle;
    case LookupValueKind::kFlip:         return Kind::kFlip;
    case LookupValueKind::kVisibility:   return Kind::kVisibility;
    case LookupValueKind::kDistanceList: return Kind::kDistanceList;
    case LookupValueKind::kAngleList:    return Kind::kAngleList;
    default:                             return Kind::kText;
  }
  // clang-format on
}

bool isTypedNumber(Kind kind) { return kind == Kind::kPlain || kind == Kind::kAngle; }

CGridCellCombo::Options optionsOf(const LookupProperty& property, Kind kind) {
  if (kind == Kind::kText || isTypedNumber(kind)) return nullptr;
  OdArray<OdString> options;
  for (const LookupProperty::Value& value : property.values) options.push_back(value.shown);
  return std::make_shared<const OdArray<OdString>>(std::move(options));
}

// A stored text that makes no sense for its column is shown as it is.
OdString shownText(const LookupProperty& property, Kind kind, const OdString& stored) {
  switch (kind) {
    case Kind::kPlain:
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

}  // namespace

int PropertyGrid::setupColumn(LookupProperty property, int lastEntryRow) {
  const Kind kind = kindOf(property);
  const bool wide = property.column.isLookup || kind == Kind::kVisibility;
  const int column = appendColumn(property.propertyName, wide ? kWideColumn : kNarrowColumn);
  setColumnKind(column, kind);
  CGridCellCombo::Options options = optionsOf(property, kind);
  columns_.push_back({std::move(property), std::move(options)});
  for (int row = 1; row <= lastEntryRow; ++row) resetCell(row, column);
  return column;
}

LookupProperty PropertyGrid::removeProperty(int column) {
  LookupProperty removed = property(column);
  columns_.erase(columns_.begin() + (column - 1));
  DeleteColumn(column);
  return removed;
}

void PropertyGrid::insertEntryRow(int row) {
  insertRow(row);
  for (int column = 1; column < columnCount(); ++column) resetCell(row, column);
}

void PropertyGrid::resetCell(int row, int column) {
  const Column& owner = columns_[column - 1];
  if (owner.options) {
    setCellType<CGridCellCombo>(row, column).SetOptions(owner.options);
  } else {
    setCellType<CGridCell>(row, column);
  }
  cellAt(row, column).countIn(owner.texts);
}

OdString PropertyGrid::storedText(int row, int column) const {
  const CGridCell& cell = cellAt(row, column);
  if (cell.source()) return *cell.source();
  if (const auto* combo = dynamic_cast<const CGridCellCombo*>(&cell); combo && combo->choice()) {
    return property(column).values.at(*combo->choice()).stored;
  }
  return isTypedNumber(columnKind(column)) && !cell.text().empty() ? formatNumber(cell.value()) : cell.text();
}

void PropertyGrid::setStoredText(int row, int column, const OdString& stored) {
  CGridCell& cell = cellAt(row, column);
  cell.setText(shownText(property(column), columnKind(column), stored));
  cell.setSource(stored);
  cell.SetValue(kydbDisToF(stored).value_or(0));
}

int PropertyGrid::countEmptyCells(int row) const {
  int empty = 0;
  for (int column = 1; column < columnCount(); ++column) empty += storedText(row, column).empty();
  return empty;
}

void PropertyGrid::clearCell(int row, int column) {
  if (isEditable(row, column)) setItemText(row, column, {});
}
