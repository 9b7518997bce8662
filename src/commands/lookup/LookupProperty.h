// The values of parameters that a lookup table can have as columns, and a table in those terms.
#pragma once

#include "entities/actions/KyDbBlockLookupActionEntity.h"

enum class LookupValueKind { kDistance = 1, kAngle, kText, kFlip, kVisibility, kDistanceList, kAngleList };

// Input properties select a row; lookup properties take their value from it.
enum class LookupSide { kInput, kLookup };

struct LookupProperty {
  struct Value {
    OdString shown;
    OdString stored;
  };

  LookupSide side() const { return column.isLookup ? LookupSide::kLookup : LookupSide::kInput; }

  OdDbBlockLookupAction::ColumnInfo column;
  OdString parameterName;
  OdString propertyName;  // the column's heading, which also tells the properties apart
  LookupValueKind valueKind = LookupValueKind::kText;
  OdArray<Value> values;  // what the cells of a flip, visibility or list column choose from
};

struct LookupTable {
  int numberOfRows() const { return properties.empty() ? 0 : countOf(cells) / countOf(properties); }

  OdArray<LookupProperty> properties;  // the input properties first
  OdArray<OdString> cells;             // as stored, row by row
};

// A column whose parameter cannot be opened is left out, with its cells.
LookupTable readLookupTable(const KyDbBlockLookupActionEntity& action);
void writeLookupTable(const LookupTable& table, KyDbBlockLookupActionEntity& action);

// The properties of the parameters in model space whose names are not in use, in the order of model space.
OdArray<LookupProperty> collectAvailableProperties(const OdArray<LookupProperty>& used);
