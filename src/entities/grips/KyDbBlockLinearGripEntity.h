// A grip of a linear parameter. It points away from the other end.
#pragma once

#include "entities/grips/DirectedGripEntity.h"

class KyDbBlockLinearGripEntity : public DirectedGripEntity {
  KY_RX_CLASS(KyDbBlockLinearGripEntity)

 public:
  static OdGePoint3dArray getPointCtrl(const OdGePoint3d& centre, const OdGeVector3d& direction, double size);

  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override {
    return getPointCtrl(position_, getDirection(), GetGripSize());
  }
  OdGeVector3d directionFor(const KyDbBlockGripParameterEntity& parameter) const override;
  void initName() override { nameAfterEnd(); }
};
