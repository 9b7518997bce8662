// The anonymous block that shows a dynamic block as one evaluation shapes it.
#pragma once

#include "kit/dynblock/BlockEvaluation.h"

namespace dynblock {

// Adds it to the definition's drawing, tagged with the definition. Throws eTooManyObjects, before it builds
// anything, for arrays beyond their limits, and eValueOutOfRange for geometry beyond all measure.
OdDbObjectId addRepresentation(OdDbObjectId definitionId, const BlockEvaluation& evaluation);

}  // namespace dynblock
