#include "entities/actions/ActionObjectSet.h"

#include <algorithm>

#include "kit/db/OdDbDwgFiler.h"

bool ActionObjectSet::hasMembers() const {
  return std::any_of(committed_.begin(), committed_.end(), [](OdDbObjectId id) { return id.isLive(); });
}

void ActionObjectSet::commit() {
  if (!staged_) return;
  committed_ = *std::exchange(staged_, std::nullopt);
  std::erase(committed_, OdDbObjectId());
  // Large sets mostly come in the order of creation, which proves that none is listed twice.
  if (std::ranges::adjacent_find(committed_, std::greater_equal()) != committed_.end()) {
    OdDbObjectIdSet listed(committed_.size());
    std::erase_if(committed_, [&](OdDbObjectId id) { return !listed.insert(id).second; });
  }
  committed_.shrink_to_fit();
}

void ActionObjectSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(filer.filerType() == OdDbDwgFiler::kUndoFiler ? committed_ : members());
}
