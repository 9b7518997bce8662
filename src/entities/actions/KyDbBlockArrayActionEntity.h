// Repeats its objects in as many rows and columns as fit a parameter's distances.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"

class KyDbBlockArrayActionEntity : public KyDbBlockActionEntity {
  KY_RX_CLASS(KyDbBlockArrayActionEntity)

 public:
  KyDbBlockArrayActionEntity() : KyDbBlockActionEntity(ActionKind::kArray, kConnections) {}

  void initConnections() { assignConnections({L"Base", L"End", L"UpdatedBase", L"UpdatedEnd"}); }

  // A negative offset is stored without its sign.
  double getRowOffset() const { return readField(rowOffset_); }
  void setRowOffset(double offset);
  double getColOffset() const { return readField(columnOffset_); }
  void setColOffset(double offset);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void subList() const override;

 private:
  static constexpr int kConnections = 4;

  double rowOffset_ = 1;
  double columnOffset_ = 1;
};
