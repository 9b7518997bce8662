// Where in a list each of its ids stands, and which ids it holds, for lists of many entities.
#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "kit/db/OdDbObjectId.h"

class ObjectIdIndex {
 public:
  // An id that the list holds more than once stands at its first place.
  explicit ObjectIdIndex(const OdDbObjectIdArray& ids) {
    const auto [lowest, highest] = std::minmax_element(
        ids.begin(), ids.end(), [](OdDbObjectId a, OdDbObjectId b) { return a.asOldId() < b.asOldId(); });
    // Ids of objects made one after another lie close together, and are then found in a table rather than by
    // hashing.
    if (lowest != ids.end() &&
        static_cast<std::uint64_t>(highest->asOldId() - lowest->asOldId()) < 2 * ids.size()) {
      first_ = lowest->asOldId();
      table_.assign(highest->asOldId() - first_ + 1, kNone);
      for (std::size_t index = ids.size(); index-- > 0;) table_[ids[index].asOldId() - first_] = index;
      return;
    }
    hashed_.reserve(ids.size());
    for (std::size_t index = 0; index < ids.size(); ++index) hashed_.emplace(ids[index], index);
  }

  std::optional<std::size_t> find(OdDbObjectId id) const {
    if (table_.empty()) {
      const auto found = hashed_.find(id);
      return found == hashed_.end() ? std::nullopt : std::optional(found->second);
    }
    const auto place = static_cast<std::uint64_t>(id.asOldId() - first_);
    return place < table_.size() && table_[place] != kNone ? std::optional(table_[place]) : std::nullopt;
  }

 private:
  static constexpr std::size_t kNone = SIZE_MAX;

  std::int64_t first_ = 0;
  OdArray<std::size_t> table_;
  std::unordered_map<OdDbObjectId, std::size_t> hashed_;
};

// Which ids a list holds: a bit for each id over the span of its ids where they lie close together, as ids
// of objects made one after another do, and else the ids in ascending order.
class ObjectIdMarks {
 public:
  explicit ObjectIdMarks(const OdDbObjectIdArray& ids) {
    const auto [lowest, highest] = std::minmax_element(ids.begin(), ids.end());
    if (lowest == ids.end()) return;
    const auto span = static_cast<std::uint64_t>(highest->asOldId() - lowest->asOldId()) + 1;
    if (span / 64 > ids.size()) {
      sorted_ = ids;
      if (!std::is_sorted(sorted_.begin(), sorted_.end())) std::sort(sorted_.begin(), sorted_.end());
      return;
    }
    first_ = lowest->asOldId();
    marked_.resize(span);
    for (const OdDbObjectId id : ids) marked_[id.asOldId() - first_] = true;
  }

  bool holds(OdDbObjectId id) const {
    if (!sorted_.empty()) return std::binary_search(sorted_.begin(), sorted_.end(), id);
    const auto place = static_cast<std::uint64_t>(id.asOldId() - first_);
    return place < marked_.size() && marked_[place];
  }

 private:
  std::int64_t first_ = 0;
  std::vector<bool> marked_;
  OdDbObjectIdArray sorted_;
};
