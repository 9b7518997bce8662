#include "kit/db/OdDbSharedIdArray.h"

#include <algorithm>
#include <bit>
#include <optional>
#include <vector>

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
// those in use. The table is open: a look-up reads one place, and the next ones only on a collision, where a
// table of chained nodes reads a node of its own at each step, which a pool of many lists does not keep in
// the caches.
class Pool {
 public:
  std::shared_ptr<const Storage> storageOf(OdDbObjectIdArray ids) {
    const std::size_t hash = hashOf(ids);
    if (!places_.empty()) {
      for (std::size_t place = homeOf(hash); places_[place].storage; place = nextOf(place)) {
        if (places_[place].hash == hash && places_[place].storage->ids == ids) {
          return places_[place].storage->shared_from_this();
        }
      }
    }
    // It may be kept for long, so it keeps no room to grow.
    ids.shrink_to_fit();
    if ((count_ + 1) * kMostLoad > places_.size()) grow();
    const std::shared_ptr<Storage> storage(new Storage(std::move(ids), hash), [this](Storage* gone) {
      forget(*gone);
      delete gone;
    });
    enter({hash, storage.get()});
    return storage;
  }

 private:
  struct Place {
    std::size_t hash = 0;
    Storage* storage = nullptr;  // null for a free place
  };
  // At most one place in this many is taken.
  static constexpr std::size_t kMostLoad = 2;
  static constexpr std::size_t kFirstSize = 64;
  // 2^64 divided by the golden ratio: the high bits of a product with it depend on every bit of the hash.
  static constexpr std::size_t kSpreading = 0x9e37'79b9'7f4a'7c15;

  std::size_t homeOf(std::size_t hash) const { return (hash * kSpreading) >> shift_; }
  std::size_t nextOf(std::size_t place) const { return (place + 1) & (places_.size() - 1); }

  void enter(Place entry) {
    std::size_t place = homeOf(entry.hash);
    while (places_[place].storage) place = nextOf(place);
    places_[place] = entry;
    ++count_;
  }

  void grow() {
    std::vector<Place> former(places_.empty() ? kFirstSize : 2 * places_.size());
    former.swap(places_);
    shift_ = 64 - std::countr_zero(places_.size());
    count_ = 0;
    for (const Place& entry : former) {
      if (entry.storage) enter(entry);
    }
  }

  // The places after the freed one move back where their own place allows, so that no search stops short.
  void forget(const Storage& storage) {
    std::size_t freed = homeOf(storage.hash);
    while (places_[freed].storage != &storage) freed = nextOf(freed);
    for (std::size_t place = nextOf(freed); places_[place].storage; place = nextOf(place)) {
      const std::size_t home = homeOf(places_[place].hash);
      const bool staysAfterFreed =
          freed <= place ? freed < home && home <= place : freed < home || home <= place;
      if (staysAfterFreed) continue;
      places_[freed] = places_[place];
      freed = place;
    }
    places_[freed] = {};
    --count_;
  }

  std::vector<Place> places_;  // a power of two of them
  int shift_ = 64;             // leaves the bits that number the places
  std::size_t count_ = 0;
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
