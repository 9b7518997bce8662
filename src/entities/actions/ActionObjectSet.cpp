#include "entities/actions/ActionObjectSet.h"

#include <algorithm>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbDwgFiler.h"

bool ActionObjectSet::hasMembers() const {
  return std::any_of(committed_.begin(), committed_.end(), [](OdDbObjectId id) { return id.isLive(); });
}

void ActionObjectSet::commit() {
  if (!staged_) return;
  OdDbObjectIdArray ids = *std::exchange(staged_, std::nullopt);
  std::erase(ids, OdDbObjectId());
  OdDbSharedIdArray committed(std::move(ids));
  // Many sets hold the same list, which keeps its ascending order, and that shows whether any id is listed
  // twice. If so, each is kept at its first place, which an index finds without hashing while the ids lie
  // close together.
  const OdDbSharedIdArray ascending = committed.sorted();
  if (std::ranges::adjacent_find(ascending) != ascending.end()) {
    OdDbObjectIdArray unique = committed.ids();
    const ObjectIdIndex firstPlaces(unique);
    std::size_t place = 0;
    std::erase_if(unique, [&](OdDbObjectId id) { return firstPlaces.find(id) != place++; });
    committed = OdDbSharedIdArray(std::move(unique));
  }
  committed_ = std::move(committed);
}

void ActionObjectSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(filer.filerType() == OdDbDwgFiler::kUndoFiler ? committed_.ids() : members());
}
