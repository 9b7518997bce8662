// The node that holds a lookup table: rows of property values, each with the text that stands for it.
#pragma once

#include "kit/dynblock/OdDbBlockAction.h"

class OdDbBlockLookupAction : public OdDbBlockAction {
  KY_RX_CLASS(OdDbBlockLookupAction)

 public:
  struct ColumnInfo {
    OdDbEvalNodeId nodeId = 0;
    // A group code: 40 a real, 70 a 16-bit integer, 1 a text.
    std::int32_t valueType = 0;
    // 0 none, 1 angle, 2 distance.
    std::int32_t unitsType = 0;
    // The table gives a lookup column its value; the others, the input columns, select the row.
    bool isLookup = false;
    // What a lookup column reads when no row matches.
    OdString unmatchedText;
    // Whether a lookup column may be set, which sets the inputs.
    bool allowsReverseLookup = false;
    OdString connection;
    // The parameter's entity, while the block is edited.
    OdDbObjectId parameterId;

    bool operator==(const ColumnInfo&) const = default;
    void dwgOut(OdDbDwgFiler& filer) const;
    void dwgIn(OdDbDwgFiler& filer);
  };

  int numberOfColumns() const { return countOf(columns); }
  // The rows that have cells, however many a damaged file claims.
  int numberOfRows() const;
  // A missing cell reads as empty.
  OdString cell(int row, int column) const;
  const OdArray<OdString>& getTableValue() const { return readField(cells); }
  const OdArray<ColumnInfo>& getColumnsInfo() const { return readField(columns); }
  // The cells run row by row over the columns, one record for each. A table of another shape is refused.
  OdResult setTableValueAndColumnsInfo(int rows, int columnCount, OdArray<OdString> values,
                                       OdArray<ColumnInfo> records);
  // Whether some column is a lookup column.
  void setUnk1(bool value) { writeField(hasLookupColumn, value); }

  std::int32_t rowCount = 0;
  // Row by row. Numbers are decimals, angles in radians, flip states "0" and "1".
  OdArray<OdString> cells;
  OdArray<ColumnInfo> columns;
  bool hasLookupColumn = false;

 protected:
  void fileFields(const FieldFiler& file) override;
};
