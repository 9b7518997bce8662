#include "kit/db/OdDbSharedIdArray.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

struct OdDbSharedIdArray::Storage : std::enable_shared_from_this<Storage> {
  Storage(OdDbObjectIdArray ids, std::size_t hash) : ids(std::move(ids)), hash(hash) {}

  const OdDbObjectIdArray ids;
  const std::size_t hash;
  // Once it is asked for: whether the ids ascend, and else the storage of their ascending order.
  mutable std::optional<bool> ascending;
  mutable std::shared_ptr<const Storage> sorted;
};

namespace {

using Storage = OdDbSharedIdArray::Storage;

// A list mostly comes in the order of creation, or in a few runs of it when some of its objects were made
// again; those runs are merged. Other lists are sorted.
OdDbObjectIdArray sortedIds(OdDbObjectIdArray ids) {
  constexpr int kMostRuns = 16;
  OdArray<std::size_t> runEnds;
  for (auto end = ids.begin(); end != ids.end() && runEnds.size() <= kMostRuns;) {
    end = std::is_sorted_until(end, ids.end());
    runEnds.push_back(end - ids.begin());
  }
  if (runEnds.size() > kMostRuns) {
    std::ranges::sort(ids);
    return ids;
  }
  for (std::size_t run = 1; run < runEnds.size(); ++run) {
    std::inplace_merge(ids.begin(), ids.begin() + runEnds[run - 1], ids.begin() + runEnds[run]);
  }
  return ids;
}

std::size_t hashOf(const OdDbObjectIdArray& ids) {
  std::size_t hash = ids.size();
  for (const OdDbObjectId id : ids) hash = (hash ^ std::hash<OdDbObjectId>{}(id)) * 0x100'0000'01b3;
  return hash;
}

// The storages that lists hold, by the hash of their ids. A storage leaves as it goes, so the pool holds only
// those in use.
class Pool {
 public:
  std::shared_ptr<const Storage> storageOf(OdDbObjectIdArray ids) {
    const std::size_t hash = hashOf(ids);
    for (auto [found, end] = storages_.equal_range(hash); found != end; ++found) {
      if (found->second->ids == ids) return found->second->shared_from_this();
    }
    // It may be kept for long, so it keeps no room to grow.
    ids.shrink_to_fit();
    const std::shared_ptr<Storage> storage(new Storage(std::move(ids), hash), [this](Storage* gone) {
      forget(*gone);
      delete gone;
    });
    storages_.emplace(hash, storage.get());
    return storage;
  }

 private:
  void forget(const Storage& storage) {
    for (auto [found, end] = storages_.equal_range(storage.hash); found != end; ++found) {
      if (found->second == &storage) {
        storages_.erase(found);
        return;
      }
    }
  }

  std::unordered_multimap<std::size_t, Storage*> storages_;
};

// Lists can outlast everything that static destructors take down, so the pool is never destroyed.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

}  // namespace

OdDbSharedIdArray::OdDbSharedIdArray(OdDbObjectIdArray ids) {
  if (!ids.empty()) storage_ = pool().storageOf(std::move(ids));
}

void OdDbSharedIdArray::dwgIn(OdDbDwgFiler& filer) {
  OdDbObjectIdArray ids;
  filer.read(ids);
  *this = OdDbSharedIdArray(std::move(ids));
}

const OdDbObjectIdArray& OdDbSharedIdArray::ids() const {
  static const OdDbObjectIdArray none;
  return storage_ ? storage_->ids : none;
}

OdDbSharedIdArray OdDbSharedIdArray::sorted() const {
  if (!storage_) return {};
  if (!storage_->ascending) storage_->ascending = std::ranges::is_sorted(storage_->ids);
  if (*storage_->ascending) return *this;
  if (!storage_->sorted) {
    storage_->sorted = pool().storageOf(sortedIds(storage_->ids));
    storage_->sorted->ascending = true;
  }
  return OdDbSharedIdArray(storage_->sorted);
}
