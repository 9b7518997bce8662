#include "RangeCheck.h"

#include <algorithm>

#include "kit/db/OdDbBlockTableRecord.h"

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

// A block changes with every append, and is a long list without a real number.
void RangeCheck::objectModified(OdDbDatabase&, OdDbObject& object) {
  if (!OdDbBlockTableRecord::cast(&object)) changedIds_.push_back(object.objectId());
}

}  // namespace host
