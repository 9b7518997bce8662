// Scales its objects by the change of a parameter's distance.
#pragma once

#include "entities/actions/BasePointActionEntity.h"

class KyDbBlockScaleActionEntity : public BasePointActionEntity {
  KY_RX_CLASS(KyDbBlockScaleActionEntity)

 public:
  KyDbBlockScaleActionEntity() : BasePointActionEntity(ActionKind::kScale, kConnections) {}

  void initConnections() {
    assignConnections({L"UpdatedBaseX", L"UpdatedBaseY", L"Scale", L"XScale", L"YScale"});
  }

  DisType getDistanceType() const { return readField(scaleType_); }
  void setDistanceType(DisType type) { writeField(scaleType_, type); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  static constexpr int kConnections = 5;

  DisType scaleType_ = DisType::kXY;
};
