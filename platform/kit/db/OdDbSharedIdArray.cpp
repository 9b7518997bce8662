#include "kit/db/OdDbSharedIdArray.h"

#include <unordered_map>

namespace {

std::size_t hashOf(const OdDbObjectIdArray& ids) {
  std::size_t hash = ids.size();
  for (const OdDbObjectId id : ids) hash = (hash ^ std::hash<OdDbObjectId>{}(id)) * 0x100'0000'01b3;
  return hash;
}

// The storages that lists hold, by the hash of their ids. A storage leaves as it goes, so the pool holds only
// those in use.
class Pool {
 public:
  std::shared_ptr<const OdDbObjectIdArray> storageOf(OdDbObjectIdArray ids) {
    const std::size_t hash = hashOf(ids);
    for (auto [found, end] = storages_.equal_range(hash); found != end; ++found) {
      if (found->second->ids == ids) return share(found->second->shared_from_this());
    }
    // It may be kept for long, so it keeps no room to grow.
    ids.shrink_to_fit();
    const std::shared_ptr<Storage> storage(new Storage(std::move(ids), hash), [this](Storage* gone) {
      forget(*gone);
      delete gone;
    });
    storages_.emplace(hash, storage.get());
    return share(storage);
  }

 private:
  struct Storage : std::enable_shared_from_this<Storage> {
    Storage(OdDbObjectIdArray ids, std::size_t hash) : ids(std::move(ids)), hash(hash) {}

    const OdDbObjectIdArray ids;
    const std::size_t hash;
  };

  static std::shared_ptr<const OdDbObjectIdArray> share(const std::shared_ptr<Storage>& storage) {
    return {storage, &storage->ids};
  }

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

const OdDbObjectIdArray& OdDbSharedIdArray::noIds() {
  static const OdDbObjectIdArray none;
  return none;
}
