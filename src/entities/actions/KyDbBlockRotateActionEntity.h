// Turns its objects by the change of a rotation parameter's angle.
#pragma once

#include "entities/actions/BasePointActionEntity.h"

class KyDbBlockRotateActionEntity : public BasePointActionEntity {
  KY_RX_CLASS(KyDbBlockRotateActionEntity)

 public:
  KyDbBlockRotateActionEntity() : BasePointActionEntity(ActionKind::kRotate, kConnections) {}

  void initConnections() { assignConnections({L"UpdatedBaseX", L"UpdatedBaseY", L"AngleDelta"}); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  static constexpr int kConnections = 3;
};
