// The grip of a rotation parameter: a disc.
#pragma once

#include "entities/grips/KyDbBlockGripEntity.h"

class KyDbBlockRotationGripEntity : public KyDbBlockGripEntity {
  KY_RX_CLASS(KyDbBlockRotationGripEntity)

 public:
  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override { return {}; }
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
};
