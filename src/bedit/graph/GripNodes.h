// The values of a grip, from its element to its node and back. `basePoint` is the position of the block's
// base-point parameter, which the node's position is relative to.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "kit/dynblock/OdDbBlockGrip.h"

// Both are in no database, and have neither name nor links yet. Null for a kind that the module does not
// author.
OdSmartPtr<OdDbBlockGrip> makeGripNode(const KyDbBlockGripEntity& grip, const OdGeVector3d& basePoint);
OdSmartPtr<KyDbBlockGripEntity> makeGripElement(const OdDbBlockGrip& node, const OdGeVector3d& basePoint);

// The values of its parameter that the grip's X and Y expressions read.
KyDbBlockActionEntity::ConnectionPair gripExpressionNames(const KyDbBlockGripEntity& grip);
