#include "sdk/Cloning.h"

#include "kit/db/OdDbEntity.h"
#include "kit/db/OdDbUndoLog.h"

int tzdbSmartCloneToDb(OdDbDatabase& database, const OdDbObjectIdArray& ids, const OdGeMatrix3d& transform,
                       OdDbObjectIdArray& copies, OdDbObjectId ownerId) {
  try {
    const OdDbLayerLockOverride unlocked(database);
    OdDbTransaction transaction(database);
    OdDbObjectIdArray made = database.deepCloneObjects(ids, ownerId);
    if (!transform.isIdentity()) {
      for (const OdDbObjectId id : made) {
        throwIfFailed(id.safeOpenObject<OdDbEntity>(OdDb::kForWrite)->transformBy(transform));
      }
    }
    transaction.commit();
    copies = std::move(made);
    return RTNORM;
  } catch (const OdError&) {
    return RTERROR;
  }
}
