/*
 * Translates between the columns and cells stored in a lookup action and the LookupTable that is
 * edited. Each kind of parameter is turned into the properties it offers, with the connection,
 * value type and choices of each. Reading matches the stored columns against those properties,
 * writing turns properties back into columns, and the collection for the add dialog runs over the
 * parameters in model space. Input properties come before lookup properties in a table that is
 * read, and the cells of each row are rearranged to match.
 */
#include "commands/lookup/LookupProperty.h"

#include <algorithm>

#include "base/Text.h"
#include "commands/QuantityText.h"
#include "common/OpenHelpers.h"
#include "common/Texts.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbVariPartReference.h"

namespace {

using ColumnInfo = OdDbBlockLookupAction::ColumnInfo;
using Units = OdDbBlkParamPropertyDescriptor::UnitsType;

// The value types of columns are group codes.
constexpr int kTextType = 1;
constexpr int kRealType = 40;
constexpr int kInt16Type = 70;

// Saving the block puts the parameter's node in its place.
constexpr OdDbEvalNodeId kPlaceholderNode = 1;
// A fixed text for input columns; lookupStringProperty replaces it with one from the resources.
constexpr const wchar_t* kInputUnmatchedText = L"Custom";

// Leaves the parameter's id and name empty; collectParameterProperties fills them in for all kinds
// alike.
LookupProperty makeProperty(OdString name, const wchar_t* connection, LookupValueKind kind, int valueType,
                            Units units = Units::kNoUnits) {
  return {
      .column = {.valueType = valueType,
                 .unitsType = units,
                 .unmatchedText = kInputUnmatchedText,
                 .connection = connection},
      .propertyName = std::move(name),
      .valueKind = kind,
  };
}

LookupProperty distanceProperty(OdString name, const wchar_t* connection) {
  return makeProperty(std::move(name), connection, LookupValueKind::kDistance, kRealType, Units::kDistance);
}

LookupProperty freeProperty(OdString name, Quantity quantity) {
  switch (quantity) {
    case Quantity::kAngle:
      return makeProperty(std::move(name), kUpdatedAngle, LookupValueKind::kAngle, kRealType,
                          Units::kAngular);
    case Quantity::kXDistance:
      return distanceProperty(std::move(name), kUpdatedDistanceX);
    case Quantity::kYDistance:
      return distanceProperty(std::move(name), kUpdatedDistanceY);
    default:
      return distanceProperty(std::move(name), kUpdatedDistance);
  }
}

OdArray<LookupProperty::Value> formatValueList(const OdArray<double>& numbers, Quantity quantity) {
  OdArray<LookupProperty::Value> values;
  for (const double number : numbers) {
    // The first text is the one shown, in the form of the quantity; the second is the plain number
    // that the table stores.
    values.push_back({formatQuantity(number, quantity), formatNumber(number)});
  }
  return values;
}

OdArray<LookupProperty> measuredProperties(const KyDbBlockPropParameterEntity& parameter) {
  OdArray<LookupProperty> properties;
  for (const Quantity quantity : parameter.quantities()) {
    // One property is added per quantity, so the count so far is the index of this quantity's
    // label.
    LookupProperty property = freeProperty(parameter.getLabelName(countOf(properties)), quantity);
    // A list value set limits the entries to its values. The column keeps its real type and units,
    // and just the kind of value changes. An empty list offers the current value, so there is one
    // choice at least.
    if (const ValueSetReader set = parameter.valueSet(quantity); set.getType() == ValSetType::kList) {
      property.valueKind = set.isAngle() ? LookupValueKind::kAngleList : LookupValueKind::kDistanceList;
      property.values = formatValueList(
          set.getList().empty() ? OdArray<double>{set.currentValue()} : set.getList(), quantity);
    }
    properties.push_back(std::move(property));
  }
  return properties;
}

LookupProperty flipProperty(const KyDbBlockFlipParameterEntity& flip) {
  LookupProperty property = makeProperty(flip.getLabel(), kUpdatedFlip, LookupValueKind::kFlip, kInt16Type);
  // The table stores the state as 0 or 1, while the user sees the parameter's own names for the
  // two.
  property.values = {{flip.getStBase(), L"0"}, {flip.getStFlip(), L"1"}};
  return property;
}

LookupProperty visibilityProperty(const KyDbBlockVisibilityParameterEntity& visibility) {
  LookupProperty property =
      makeProperty(visibility.getLabel(), kVisibilityState, LookupValueKind::kVisibility, kTextType);
  for (const KyVisState& state : visibility.getVisStates()) {
    property.values.push_back({state.name, state.name});
  }
  return property;
}

LookupProperty lookupStringProperty(const OdString& label) {
  LookupProperty property = makeProperty(label, kLookupString, LookupValueKind::kText, kTextType);
  property.column.isLookup = true;
  property.column.unmatchedText = texts::kCustom.load();
  return property;
}

// The special kinds are tested first, and what is left counts as measured. The lookup and point
// tests compare the exact class, so a class derived from one of them would go on to
// measuredProperties. A point labelled P gives two properties, "P X" and "P Y".
OdArray<LookupProperty> propertiesByKind(const KyDbBlockPropParameterEntity& parameter) {
  const OdString& label = parameter.getLabel();
  if (const auto* flip = dynamic_cast<const KyDbBlockFlipParameterEntity*>(&parameter)) {
    return {flipProperty(*flip)};
  }
  if (const auto* visibility = dynamic_cast<const KyDbBlockVisibilityParameterEntity*>(&parameter)) {
    return {visibilityProperty(*visibility)};
  }
  if (parameter.isA() == KyDbBlockLookupParameterEntity::desc()) return {lookupStringProperty(label)};
  if (parameter.isA() == KyDbBlockPointParameterEntity::desc()) {
    return {distanceProperty(label + L" X", kUpdatedX), distanceProperty(label + L" Y", kUpdatedY)};
  }
  return measuredProperties(parameter);
}

OdArray<LookupProperty> collectParameterProperties(const KyDbBlockPropParameterEntity& parameter) {
  OdArray<LookupProperty> properties = propertiesByKind(parameter);
  for (LookupProperty& property : properties) {
    property.column.parameterId = parameter.objectId();
    property.parameterName = parameter.getName();
  }
  return properties;
}

// A column that names none of its parameter's properties has no heading, and its cells are plain texts.
std::optional<LookupProperty> columnToProperty(const ColumnInfo& column) {
  // A column whose parameter cannot be opened is given up, and readLookupTable then leaves out its
  // cells as well.
  const auto parameter = column.parameterId.openObject<KyDbBlockPropParameterEntity>();
  if (!parameter) return std::nullopt;
  LookupProperty found{.parameterName = parameter->getName()};
  const OdArray<LookupProperty> offered = collectParameterProperties(*parameter);
  for (const LookupProperty& property : offered) {
    // A parameter with a single property leaves no doubt, so its connection is not compared.
    // Otherwise the connection decides, in any letter case.
    if (offered.size() == 1 || equalsIgnoreCase(property.column.connection, column.connection)) {
      found = property;
    }
  }
  // The stored column replaces the offered one, which keeps its saved unmatched text and
  // reverse-lookup setting. The match contributes names, kind and choices.
  found.column = column;
  return found;
}

OdArray<ColumnInfo> propertiesToColumns(const OdArray<LookupProperty>& properties) {
  OdArray<ColumnInfo> columns;
  for (const LookupProperty& property : properties) {
    ColumnInfo& column = columns.emplace_back(property.column);
    column.nodeId = kPlaceholderNode;
    // Reverse lookup has a meaning for lookup columns alone, so the flag is cleared on the others.
    if (!column.isLookup) column.allowsReverseLookup = false;
  }
  return columns;
}

}  // namespace

// Reads the columns in two passes, inputs first, and remembers in sources where each came from.
// For stored columns lookup, input, input the sources are {1, 2, 0}, and a row of cells c, a, b
// becomes a, b, c.
LookupTable readLookupTable(const KyDbBlockLookupActionEntity& action) {
  const OdArray<ColumnInfo> columns = action.getColumnInfo();
  LookupTable table;
  OdArray<std::size_t> sources;
  for (const bool isLookup : {false, true}) {
    for (std::size_t i = 0; i < columns.size(); ++i) {
      auto property = columns[i].isLookup == isLookup ? columnToProperty(columns[i]) : std::nullopt;
      if (!property) continue;
      table.properties.push_back(std::move(*property));
      sources.push_back(i);
    }
  }
  // Also protects the loop below, whose step is the number of columns: with no columns it would
  // never advance.
  if (sources.empty()) return table;

  const OdArray<OdString> cells = action.getValue();
  // Steps by the stored number of columns, including those left out. An incomplete last row is
  // ignored, so 7 cells in 3 columns give 2 rows.
  for (std::size_t row = 0; row + columns.size() <= cells.size(); row += columns.size()) {
    for (const std::size_t source : sources) table.cells.push_back(cells[row + source]);
  }
  return table;
}

void writeLookupTable(const LookupTable& table, KyDbBlockLookupActionEntity& action) {
  // The cells must be in the order of table.properties, since the columns are written in that
  // order.
  action.setValue(table.numberOfRows(), table.cells);
  action.setColumnInfo(propertiesToColumns(table.properties));
}

OdArray<LookupProperty> collectAvailableProperties(const OdArray<LookupProperty>& used) {
  const auto modelSpace = openModelSpace(oddbHostApplicationServices().workingDatabase());
  if (!modelSpace) return {};
  // Names alone decide what is taken. Of two parameters whose properties share a name, the first
  // one met is offered, and neither is if the table uses that name.
  std::unordered_set<OdString> usedNames;
  for (const LookupProperty& property : used) usedNames.insert(property.propertyName);

  OdArray<LookupProperty> available;
  for (const OdDbObjectId id : modelSpace->entityIds()) {
    const auto parameter = id.openObject<KyDbBlockPropParameterEntity>();
    if (!parameter) continue;
    for (LookupProperty& property : collectParameterProperties(*parameter)) {
      // A lookup property whose parameter already has an action is not offered to another.
      const bool hasItsAction = property.column.isLookup && !parameter->getActionObjIds().empty();
      // The action is tested before the insertion, so a property that is refused for it does not
      // occupy its name.
      if (!hasItsAction && usedNames.insert(property.propertyName).second) {
        available.push_back(std::move(property));
      }
    }
  }
  return available;
}
