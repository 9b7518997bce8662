#include "RangeCheck.h"

#include <algorithm>

#include "kit/db/OdDbUndoLog.h"

namespace host {

void RangeCheck::verify() {
  std::ranges::sort(changedIds_);
  changedIds_.erase(std::unique(changedIds_.begin(), changedIds_.end()), changedIds_.end());
  OdDbDwgFiler filer(OdDbDwgFiler::kFileFiler);
  for (const OdDbObjectId id : changedIds_) {
    if (!id.isLive()) continue;
    filer.clear();
    id.safeOpenObject()->dwgOutFields(filer);
    throwIfFailed(filer.filerStatus());
  }
}

// The other changes are those of long lists of ids, which would be filed again for every command.
void RangeCheck::objectModified(OdDbDatabase&, OdDbObject& object) {
  if (database_.undoLog().hasWrittenFields(object)) changedIds_.push_back(object.objectId());
}

}  // namespace host
