// The least and the greatest of some ids. An id outside them is none of those ids, which tells the objects
// that a command makes, and the drawing's own tables and records, from those that a large table holds,
// without a look-up in a table that has outgrown the caches.
#pragma once

#include <algorithm>

#include "kit/db/OdDbObjectId.h"

class ObjectIdBounds {
 public:
  void add(OdDbObjectId id) {
    first_ = first_.isNull() ? id : std::min(first_, id);
    last_ = std::max(last_, id);
  }
  // False only for an id that was never added.
  bool mayHold(OdDbObjectId id) const { return !first_.isNull() && first_ <= id && id <= last_; }

 private:
  OdDbObjectId first_;
  OdDbObjectId last_;
};
