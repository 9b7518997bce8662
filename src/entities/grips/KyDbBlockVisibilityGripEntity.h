// The grip of a visibility parameter.
#pragma once

#include "entities/grips/KyDbBlockLookupGripEntity.h"

class KyDbBlockVisibilityGripEntity : public KyDbBlockLookupGripEntity {
  KY_RX_CLASS(KyDbBlockVisibilityGripEntity)

 public:
  // It registers the class if need be.
  KyDbBlockVisibilityGripEntity();

  OdString getGripType() const override;
};
