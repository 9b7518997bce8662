/*
 * Reads a lookup table in both directions. The constructor finds the parameter's own column and
 * the input columns whose properties exist; read() goes from evaluated inputs to a text, and
 * inputsOf() from a text back to input values. Both take the first row that fits, so the order of
 * the rows matters. Without a table there are no rows, and the loops over them do nothing.
 */
#include "kit/dynblock/LookupColumn.h"

#include <algorithm>

#include "base/Text.h"

namespace dynblock {

namespace {

// A cell holds some 15 digits, and an evaluated value its own rounding errors.
constexpr double kMatchTolerance = 1e-9;

std::optional<OdDbEvalVariant> acceptCell(const ParameterProperty& property, const OdString& cell) {
  if (property.type() == OdDb::kDwgText) return property.accept({cell});
  // Cells are text, so one for a numeric property must parse as a number before the property is
  // asked to accept it.
  const std::optional<double> number = parseDouble(cell);
  return number ? property.accept({*number}) : std::nullopt;
}

bool matches(Quantity quantity, const OdDbEvalVariant& a, const OdDbEvalVariant& b) {
  const double* const x = a.getIf<double>();
  const double* const y = b.getIf<double>();
  if (!x || !y) return a == b;
  // Angles that differ by whole turns are equal: 0 matches a full turn.
  const double gap = quantity == Quantity::kAngle ? std::remainder(*x - *y, kTwoPi) : *x - *y;
  // The tolerance is absolute up to a value of 1 and relative above it, so 1000 may be off by
  // 1e-6.
  return std::abs(gap) <= kMatchTolerance * std::max(1.0, std::abs(*x));
}

}  // namespace

LookupColumn::LookupColumn(const OdDbEvalGraph& graph, const OdDbBlockParameter& parameter) {
  const auto* lookup = OdDbBlockLookUpParameter::cast(&parameter);
  const auto table = graph.getNode<OdDbBlockLookupAction>(lookup ? lookup->lookupActionId : 0);
  for (int column = 0; table && column < table->numberOfColumns(); ++column) {
    const OdDbBlockLookupAction::ColumnInfo& info = table->columns[column];
    // `table_` is set only once the parameter's own column turns up; until then the object acts as
    // if it had no table.
    if (info.isLookup && info.nodeId == parameter.nodeId()) {
      table_ = table;
      column_ = column;
    } else if (const auto quantity = quantityOf(info.connection); quantity && !info.isLookup) {
      // A column whose property is not found is left out and so does not restrict the match.
      if (auto property = findProperty(graph, {info.nodeId, *quantity})) {
        inputs_.push_back({column, std::move(*property)});
      }
    }
  }
}

OdArray<OdDbEvalVariant> LookupColumn::allowedValues() const {
  OdArray<OdDbEvalVariant> values;
  std::unordered_set<OdString> seen;
  for (int row = 0; row < rowCount(); ++row) {
    const OdString text = table_->cell(row, column_);
    // Repeated texts keep the place of their first row, the one that inputsOf() would pick.
    if (!text.empty() && seen.insert(text).second) values.push_back({text});
  }
  return values;
}

OdDbEvalVariant LookupColumn::read(const BlockEvaluation& evaluation) const {
  for (int row = 0; row < rowCount(); ++row) {
    if (rowMatches(row, evaluation)) return {table_->cell(row, column_)};
  }
  return {table_ ? table_->columns[column_].unmatchedText : OdString()};
}

bool LookupColumn::rowMatches(int row, const BlockEvaluation& evaluation) const {
  return std::all_of(inputs_.begin(), inputs_.end(), [&](const Input& input) {
    const OdString cell = table_->cell(row, input.column);
    // An empty cell matches any value.
    if (cell.empty()) return true;
    const std::optional<OdDbEvalVariant> wanted = acceptCell(input.property, cell);
    // A cell that its property refuses makes the row unmatchable.
    return wanted && matches(input.property.quantity, *wanted, evaluation.read(input.property));
  });
}

std::optional<PropertyValues> LookupColumn::inputsOf(const OdDbEvalVariant& text) const {
  const OdString* const wanted = text.getIf<OdString>();
  if (!wanted || wanted->empty()) return std::nullopt;
  int row = 0;
  while (row < rowCount() && table_->cell(row, column_) != *wanted) ++row;
  if (row == rowCount()) return std::nullopt;

  PropertyValues values;
  for (const Input& input : inputs_) {
    const OdString cell = table_->cell(row, input.column);
    // An empty cell gives no value, so the caller gets no entry for that property.
    if (cell.empty()) continue;
    const std::optional<OdDbEvalVariant> value = acceptCell(input.property, cell);
    if (!value) return std::nullopt;
    values[input.property.key()] = *value;
  }
  return values;
}

}  // namespace dynblock
