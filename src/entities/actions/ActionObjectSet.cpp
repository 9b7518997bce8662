#include "entities/actions/ActionObjectSet.h"

#include <algorithm>

#include "kit/db/ObjectIdIndex.h"
#include "kit/db/OdDbDwgFiler.h"

bool ActionObjectSet::hasMembers() const {
  return std::any_of(committed_.begin(), committed_.end(), [](OdDbObjectId id) { return id.isLive(); });
}

const OdDbObjectIdArray& ActionObjectSet::pending() const {
  if (!staged_) return committed_.ids();
  if (const auto* shared = std::get_if<OdDbSharedIdArray>(&*staged_)) return shared->ids();
  return std::get<OdDbObjectIdArray>(*staged_);
}

namespace {

// The staged list without null ids, shared.
OdDbSharedIdArray withoutNullIds(std::variant<OdDbObjectIdArray, OdDbSharedIdArray> staged) {
  if (const auto* shared = std::get_if<OdDbSharedIdArray>(&staged)) {
    // A null id comes first in the ascending order, which the storage keeps.
    if (shared->empty() || !shared->sorted()[0].isNull()) return *shared;
    staged = shared->ids();
  }
  OdDbObjectIdArray ids = std::get<OdDbObjectIdArray>(std::move(staged));
  std::erase(ids, OdDbObjectId());
  return OdDbSharedIdArray(std::move(ids));
}

}  // namespace

void ActionObjectSet::commit() {
  if (!staged_) return;
  OdDbSharedIdArray committed = withoutNullIds(*std::exchange(staged_, std::nullopt));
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
