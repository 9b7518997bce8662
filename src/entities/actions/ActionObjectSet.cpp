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
  // Large sets mostly come in the order of creation, which proves that none is listed twice. Else each id is
  // kept at its first place, which an index finds without hashing while the ids lie close together.
  if (std::ranges::adjacent_find(ids, std::greater_equal()) != ids.end()) {
    const ObjectIdIndex firstPlaces(ids);
    std::size_t place = 0;
    std::erase_if(ids, [&](OdDbObjectId id) { return firstPlaces.find(id) != place++; });
  }
  committed_ = OdDbSharedIdArray(std::move(ids));
}

void ActionObjectSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(filer.filerType() == OdDbDwgFiler::kUndoFiler ? committed_.ids() : members());
}
