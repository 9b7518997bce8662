#include "kit/db/OdDbSharedIdArray.h"

#include <algorithm>
#include <bit>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

// What a look-up reads of it, its count of references included, lies at its head.
struct OdDbSharedIdArray::Storage : std::enable_shared_from_this<Storage> {
  Storage(OdDbObjectIdArray ids, std::size_t hash, std::uint64_t made)
      : ids(std::move(ids)), size(this->ids.size()), hash(hash), made(made) {}
  Storage(const Storage&) = delete;
  Storage& operator=(const Storage&) = delete;
  // It leaves the pool.
  ~Storage();

  // A list that a newer one closely resembles holds only the part in which it differs: it is that list's ids
  // with those between `front` and `back` from the end replaced by `middle`. It gets its ids back when they
  // are next asked for.
  struct Difference {
    std::shared_ptr<const Storage> newer;
    std::size_t front = 0;
    std::size_t back = 0;
    OdDbObjectIdArray middle;
  };

  const OdDbObjectIdArray& all() const;

  // Empty while a difference stands for the ids.
  mutable OdDbObjectIdArray ids;
  mutable std::unique_ptr<Difference> difference;
  const std::size_t size;
  const std::size_t hash;
  // The number of compactions before it was made.
  const std::uint64_t made;
  // Whether the pool finds it by its ends.
  mutable bool indexed = false;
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

// Lists shorter than this are kept whole: their difference would save little.
constexpr std::size_t kLeastIdsToShare = 256;
// A list keeps its difference from a newer one where the parts in which they differ are at most this share of
// it, so that getting its ids back costs little beside its size.
constexpr std::size_t kMostDifferingPart = 8;  // one eighth

// Two ends of a list, by which a newer list finds the older ones that it may resemble: one small change to a
// list keeps at least one of them.
enum class End { kFirst, kLast };

OdDbObjectId idAt(const Storage& storage, End end) {
  const OdDbObjectIdArray& ids = storage.all();
  return end == End::kFirst ? ids.front() : ids.back();
}

// The storages that lists hold, by the hash of their ids. A storage leaves as it goes, so the pool holds only
// those in use. The table is open: a look-up reads one place, and the next ones only on a collision, where a
// table of chained nodes reads a node of its own at each step, which a pool of many lists does not keep in
// the caches. Large storages that hold all their ids are also found by their ends, and those made since the
// last compaction are noted for it.
class Pool {
 public:
  std::shared_ptr<const Storage> storageOf(OdDbObjectIdArray ids) {
    const std::size_t hash = hashOf(ids);
    if (!places_.empty()) {
      for (std::size_t place = homeOf(hash); places_[place].storage; place = nextOf(place)) {
        if (places_[place].hash == hash && places_[place].storage->all() == ids) {
          return places_[place].storage->shared_from_this();
        }
      }
    }
    // It may be kept for long, so it keeps no room to grow.
    ids.shrink_to_fit();
    if ((count_ + 1) * kMostLoad > places_.size()) grow();
    // Made with its count of references, which the look-up reads with it.
    const auto storage = std::make_shared<Storage>(std::move(ids), hash, compactions_);
    enter({hash, storage.get()});
    if (storage->size >= kLeastIdsToShare) {
      index(*storage);
      madeSince_.push_back(storage);
    }
    return storage;
  }

  // Of a storage that holds all its ids again.
  void index(const Storage& storage) {
    if (storage.size < kLeastIdsToShare || storage.indexed) return;
    for (const End end : {End::kFirst, End::kLast}) ends(end).emplace(idAt(storage, end), &storage);
    storage.indexed = true;
  }

  void compact() {
    for (const std::weak_ptr<const Storage>& made : std::exchange(madeSince_, {})) {
      if (const std::shared_ptr<const Storage> newer = made.lock(); newer && !newer->difference) {
        shareWithOlder(newer);
      }
    }
    ++compactions_;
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

  using ByEnd = std::unordered_multimap<OdDbObjectId, const Storage*>;

  ByEnd& ends(End end) { return end == End::kFirst ? byFirst_ : byLast_; }

  void unindex(const Storage& storage) {
    if (!std::exchange(storage.indexed, false)) return;
    for (const End end : {End::kFirst, End::kLast}) {
      ByEnd& byEnd = ends(end);
      for (auto [found, last] = byEnd.equal_range(idAt(storage, end)); found != last; ++found) {
        if (found->second == &storage) {
          byEnd.erase(found);
          break;
        }
      }
    }
  }

  // The older storage that resembles the newer most closely, if one does closely enough, keeps only its
  // difference from it. Those made since the last compaction are all the newest, and stay whole.
  void shareWithOlder(const std::shared_ptr<const Storage>& newer) {
    const OdDbObjectIdArray& newIds = newer->ids;
    const Storage* closest = nullptr;
    std::pair<std::size_t, std::size_t> closestEnds;
    std::size_t closestPart = 0;
    for (const End end : {End::kFirst, End::kLast}) {
      for (auto [found, last] = ends(end).equal_range(idAt(*newer, end)); found != last; ++found) {
        const Storage& older = *found->second;
        const std::size_t most = older.size / kMostDifferingPart;
        if (older.made == compactions_ || older.size + most < newIds.size() ||
            newIds.size() + most < older.size) {
          continue;
        }
        const auto [front, back] = commonEnds(older.ids, newIds);
        const std::size_t part = older.size + newIds.size() - 2 * (front + back);
        if (part <= most && (!closest || part < closestPart)) {
          closest = &older;
          closestEnds = {front, back};
          closestPart = part;
        }
      }
    }
    if (!closest) return;
    unindex(*closest);
    const auto [front, back] = closestEnds;
    const OdDbObjectIdArray& olderIds = closest->ids;
    closest->difference = std::make_unique<Storage::Difference>(
        Storage::Difference{.newer = newer,
                            .front = front,
                            .back = back,
                            .middle = OdDbObjectIdArray(olderIds.begin() + front, olderIds.end() - back)});
    OdDbObjectIdArray().swap(closest->ids);
  }

 public:
  // As a storage goes. The places after the freed one move back where their own place allows, so that no
  // search stops short.
  void forget(const Storage& storage) {
    unindex(storage);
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

 private:
  std::vector<Place> places_;  // a power of two of them
  int shift_ = 64;             // leaves the bits that number the places
  std::size_t count_ = 0;
  ByEnd byFirst_;
  ByEnd byLast_;
  std::uint64_t compactions_ = 0;
  OdArray<std::weak_ptr<const Storage>> madeSince_;
};

// Lists can outlast everything that static destructors take down, so the pool is never destroyed.
Pool& pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

}  // namespace

OdDbSharedIdArray::Storage::~Storage() { pool().forget(*this); }

// Built from the nearest storage along the chain of newer ones that holds its ids: each older one is that
// with its own part in place of the newer one's.
const OdDbObjectIdArray& OdDbSharedIdArray::Storage::all() const {
  if (!difference) return ids;
  OdArray<const Storage*> chain = {this};
  while (chain.back()->difference) chain.push_back(chain.back()->difference->newer.get());
  OdDbObjectIdArray built = chain.back()->ids;
  for (std::size_t link = chain.size() - 1; link-- > 0;) {
    const Difference& part = *chain[link]->difference;
    OdDbObjectIdArray older;
    older.reserve(chain[link]->size);
    older.insert(older.end(), built.begin(), built.begin() + static_cast<std::ptrdiff_t>(part.front));
    older.insert(older.end(), part.middle.begin(), part.middle.end());
    older.insert(older.end(), built.end() - static_cast<std::ptrdiff_t>(part.back), built.end());
    built = std::move(older);
  }
  ids = std::move(built);
  difference.reset();
  pool().index(*this);
  return ids;
}

void OdDbSharedIdArray::compactOlderLists() { pool().compact(); }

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
  return storage_ ? storage_->all() : none;
}

std::size_t OdDbSharedIdArray::size() const { return storage_ ? storage_->size : 0; }

OdDbSharedIdArray OdDbSharedIdArray::sorted() const {
  if (!storage_) return {};
  if (!storage_->ascending) storage_->ascending = std::ranges::is_sorted(storage_->all());
  if (*storage_->ascending) return *this;
  if (!storage_->sorted) {
    storage_->sorted = pool().storageOf(sortedIds(storage_->all()));
    storage_->sorted->ascending = true;
  }
  return OdDbSharedIdArray(storage_->sorted);
}
