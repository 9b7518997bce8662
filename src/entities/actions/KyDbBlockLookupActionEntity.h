// A table of texts with one column for each property that it ties together: choosing a row by a lookup
// column sets the properties of the input columns.
//
// A column whose parameter is erased is kept, so that undo finds it again, but no reader shows it.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"
#include "kit/dynblock/OdDbBlockLookupAction.h"

class KyDbBlockLookupActionEntity : public KyDbBlockActionEntity {
  KY_RX_CLASS(KyDbBlockLookupActionEntity)

 public:
  using ColumnInfo = OdDbBlockLookupAction::ColumnInfo;

  KyDbBlockLookupActionEntity();

  int numberOfRows() const { return readField(rowCount_); }
  int numberOfColumns() const { return countOf(getColumnInfo()); }
  // The cells, row by row. One that is missing reads as empty.
  OdArray<OdString> getValue() const;
  void setValue(int rowCount, OdArray<OdString> cells);
  OdArray<ColumnInfo> getColumnInfo() const;
  // Relinks the parameters of the lookup columns, and leaves the cells as they are.
  void setColumnInfo(OdArray<ColumnInfo> columns);
  // True unless some lookup column allows reverse lookup.
  bool isParamsReadOnly() const;

  bool isObjectAss() const override { return numberOfRows() > 0; }
  // Whether there is a lookup column with a live parameter.
  bool isParameterAss() const override;
  // One for each column.
  OdDbObjectIdArray getParameterIdArray() const override;
  // Adds a lookup column for the parameter, unless it has a column.
  void setParameterId(OdDbObjectId parameterId, bool link) override;
  using KyDbBlockActionEntity::setParameterId;
  void removeParameterId(KyDbBlockGripParameterEntity& parameter) override;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  OdDbObjectIdArray linkedParameterIds() const override;

 private:
  void insertParameterId(OdDbObjectId parameterId);
  OdString cellAt(int row, int column) const;

  std::int32_t rowCount_ = 0;
  OdArray<OdString> cells_;
  OdArray<ColumnInfo> columns_;
};
