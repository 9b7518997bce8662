// The grip of an alignment parameter. It moves only with its parameter.
#pragma once

#include "entities/grips/DirectedGripEntity.h"

class KyDbBlockAlignmentGripEntity : public DirectedGripEntity {
  KY_RX_CLASS(KyDbBlockAlignmentGripEntity)

 public:
  static OdGePoint3dArray getPointCtrl(const OdGePoint3d& centre, const OdGeVector3d& direction, double size);

  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override {
    return getPointCtrl(position_, getDirection(), GetGripSize());
  }
  void modified() override;
  OdGeVector3d directionFor(const KyDbBlockGripParameterEntity& parameter) const override;
  OdResult subTransformBy(const OdGeMatrix3d& /*matrix*/) override { return eOk; }
  OdResult subGetGripPoints(OdGePoint3dArray& /*points*/) const override { return eOk; }
};
