// The property of a lookup parameter. It has no value of its own, but stands for a row of its table.
#pragma once

#include "kit/dynblock/BlockEvaluation.h"
#include "kit/dynblock/OdDbBlockLookupAction.h"

namespace dynblock {

class LookupColumn {
 public:
  // A parameter that is in no table is read-only and reads as empty.
  LookupColumn(const OdDbEvalGraph& graph, const OdDbBlockParameter& parameter);

  bool isReadOnly() const { return !table_ || !table_->columns[column_].allowsReverseLookup; }
  // The cells that are not empty, each once.
  OdArray<OdDbEvalVariant> allowedValues() const;
  // The cell of the first row whose inputs all match, else the unmatched text.
  OdDbEvalVariant read(const BlockEvaluation& evaluation) const;
  // The inputs of the first row with that text. Nothing when there is none, or an input refuses its cell.
  std::optional<PropertyValues> inputsOf(const OdDbEvalVariant& text) const;

 private:
  struct Input {
    int column;
    ParameterProperty property;
  };

  int rowCount() const { return table_ ? table_->numberOfRows() : 0; }
  bool rowMatches(int row, const BlockEvaluation& evaluation) const;

  OdSmartPtr<OdDbBlockLookupAction> table_;
  int column_ = 0;
  OdArray<Input> inputs_;
};

}  // namespace dynblock
