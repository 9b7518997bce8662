#include "entities/actions/ActionObjectSet.h"

#include <algorithm>

#include "kit/db/OdDbDwgFiler.h"

namespace {

// The list that was committed last, for as long as a set holds it. An object that is listed twice is kept
// once; a list equal to that one has none twice.
std::shared_ptr<const OdDbObjectIdArray> sharedList(OdDbObjectIdArray ids) {
  static std::weak_ptr<const OdDbObjectIdArray> last;
  if (auto known = last.lock(); known && *known == ids) return known;
  // Large sets mostly come in the order of creation, which proves that none is listed twice.
  if (std::ranges::adjacent_find(ids, std::greater_equal()) != ids.end()) {
    OdDbObjectIdSet listed(ids.size());
    std::erase_if(ids, [&](OdDbObjectId id) { return !listed.insert(id).second; });
  }
  if (auto known = last.lock(); known && *known == ids) return known;
  ids.shrink_to_fit();
  auto made = std::make_shared<const OdDbObjectIdArray>(std::move(ids));
  last = made;
  return made;
}

}  // namespace

bool ActionObjectSet::hasMembers() const {
  return std::any_of(committed_->begin(), committed_->end(), [](OdDbObjectId id) { return id.isLive(); });
}

void ActionObjectSet::commit() {
  if (!staged_) return;
  OdDbObjectIdArray ids = *std::exchange(staged_, std::nullopt);
  std::erase(ids, OdDbObjectId());
  committed_ = sharedList(std::move(ids));
}

void ActionObjectSet::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(filer.filerType() == OdDbDwgFiler::kUndoFiler ? *committed_ : members());
}
