// The values of an action, from its element to its node and back. `basePoint` is the position of the block's
// base-point parameter, which the node's stretch frame is relative to.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"
#include "kit/dynblock/OdDbBlockAction.h"

// Both are in no database, and have neither name nor links yet: the connections have only their names. Null
// for a kind that the module does not author.
OdSmartPtr<OdDbBlockAction> makeActionNode(const KyDbBlockActionEntity& action,
                                           const OdGeVector3d& basePoint);
OdSmartPtr<KyDbBlockActionEntity> makeActionElement(const OdDbBlockAction& node,
                                                    const OdGeVector3d& basePoint);
