// The grip of a lookup parameter: a triangle that points down.
#pragma once

#include "entities/grips/KyDbBlockGripEntity.h"

class KyDbBlockLookupGripEntity : public KyDbBlockGripEntity {
  KY_RX_CLASS(KyDbBlockLookupGripEntity)

 public:
  // It registers the class if need be.
  KyDbBlockLookupGripEntity();

  static OdGePoint3dArray getPointCtrl(const OdGePoint3d& centre, double size);

  OdString getGripType() const override;

 protected:
  OdGePoint3dArray GetGripPoint() const override { return getPointCtrl(position_, GetGripSize()); }
};
