#include "sdk/automation/KyAxDocLock.h"

#include "kit/db/OdDbHostAppServices.h"
#include "sdk/Documents.h"

namespace {

OdResult lockStatusOf(const OdDbDatabase* database) {
  if (!database) return eNoDatabase;
  return kyDocManagerPtr()->documentOf(database) ? eOk : eNoDocument;
}

}  // namespace

KyAxDocLock::KyAxDocLock(OdDbObjectId id)
    : status_(lockStatusOf(id.database())), formerWorking_(workingDatabase()) {
  if (status_ == eOk) oddbHostApplicationServices().setWorkingDatabase(id.database());
}

KyAxDocLock::~KyAxDocLock() {
  if (status_ == eOk) oddbHostApplicationServices().setWorkingDatabase(formerWorking_);
}
