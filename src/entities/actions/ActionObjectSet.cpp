#include "entities/actions/ActionObjectSet.h"

#include <algorithm>

#include "kit/db/OdDbDwgFiler.h"

bool ActionObjectSet::hasMembers() const {
  return std::any_of(committed_.begin(), committed_.end(), [](OdDbObjectId id) { return id.isLive(); });
}

void ActionObjectSet::commit() {
  if (!staged_) return;
  committed_ = *std::exchange(staged_, std::nullopt);
  OdDbObjectIdSet listed(committed_.size());
  std::erase_if(committed_, [&](OdDbObjectId id) { return id.isNull() || !listed.insert(id).second; });
  committed_.shrink_to_fit();
}

void ActionObjectSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(filer.filerType() == OdDbDwgFiler::kUndoFiler ? committed_ : members());
}
