// A grip of an XY parameter, or the grip of a point parameter.
#pragma once

#include "entities/grips/KyDbBlockGripEntity.h"

class KyDbBlockXYGripEntity : public KyDbBlockGripEntity {
  KY_RX_CLASS(KyDbBlockXYGripEntity)

 public:
  static OdGePoint3dArray getPointCtrl(const OdGePoint3d& centre, double size);

  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override { return getPointCtrl(position_, GetGripSize()); }
  void initName() override;
};
