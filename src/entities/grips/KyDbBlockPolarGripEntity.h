// A grip of a polar parameter.
#pragma once

#include "entities/grips/KyDbBlockXYGripEntity.h"

class KyDbBlockPolarGripEntity : public KyDbBlockXYGripEntity {
  KY_RX_CLASS(KyDbBlockPolarGripEntity)

 public:
  OdString getGripType() const override;

 protected:
  void initName() override { nameAfterEnd(); }
};
