// Copying entities from one block into another.
#pragma once

#include "kit/db/OdDbDatabase.h"
#include "sdk/Input.h"

// Appends transformed copies of the entities to a block of their database, whatever their layers. RTNORM with
// the copies in the order of the originals, or RTERROR with nothing changed.
int tzdbSmartCloneToDb(OdDbDatabase& database, const OdDbObjectIdArray& ids, const OdGeMatrix3d& transform,
                       OdDbObjectIdArray& copies, OdDbObjectId ownerId);
