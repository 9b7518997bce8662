// The values of a parameter, from its element to its node and back. `basePoint` is the position of the
// block's base-point parameter, which the node's defining points are relative to.
#pragma once

#include "entities/parameters/KyDbBlockParameterEntity.h"
#include "kit/dynblock/OdDbBlockParameter.h"

// Both are in no database, and have neither name nor links yet. Null for a kind that the module does not
// author.
OdSmartPtr<OdDbBlockParameter> makeParameterNode(const KyDbBlockParameterEntity& parameter,
                                                 const OdGeVector3d& basePoint);
OdSmartPtr<KyDbBlockParameterEntity> makeParameterElement(const OdDbBlockParameter& node,
                                                          const OdGeVector3d& basePoint);

// A node numbers the grip of its base point first, an element that of its end point. The answer is the place
// in the node's list for an element's grip index, and the other way round.
inline int swappedGripIndex(int index) { return index < 2 ? 1 - index : index; }
