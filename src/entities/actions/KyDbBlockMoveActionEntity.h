// Moves its objects with a point of a parameter.
#pragma once

#include "entities/actions/DisplacementActionEntity.h"

class KyDbBlockMoveActionEntity : public DisplacementActionEntity {
  KY_RX_CLASS(KyDbBlockMoveActionEntity)

 public:
  KyDbBlockMoveActionEntity() : DisplacementActionEntity(ActionKind::kMove, kAxisConnections) {}
};
