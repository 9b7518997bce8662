// The grip of a flip parameter. Its direction is that of the line of reflection.
#pragma once

#include "entities/grips/DirectedGripEntity.h"

class KyDbBlockFlipGripEntity : public DirectedGripEntity {
  KY_RX_CLASS(KyDbBlockFlipGripEntity)

 public:
  static OdGePoint3dArray getPointCtrl(const OdGePoint3d& centre, const OdGeVector3d& direction, double size);

  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override {
    return getPointCtrl(position_, getDirection(), GetGripSize());
  }
  OdGeVector3d directionFor(const KyDbBlockGripParameterEntity& parameter) const override;
};
