// The objects that an action works on: a committed set, and the one that is staged to take its place.
#pragma once

#include <optional>

#include "kit/db/OdDbObjectId.h"

class ActionObjectSet {
 public:
  const OdDbObjectIdArray& committed() const;
  // The committed set unless another is staged.
  const OdDbObjectIdArray& pending() const { return staged_ ? *staged_ : committed(); }

  void stage(OdDbObjectIdArray ids) { staged_ = std::move(ids); }
  void dropStaged() { staged_.reset(); }
  // An object that is listed twice is committed once.
  void commit();

  // Both do nothing when the object already is, or is not, in the committed set.
  void add(OdDbObjectId id);
  void remove(OdDbObjectId id) { leaving_.insert(id); }

 private:
  // Removals are gathered and applied in one pass, because erasing a large selection brings them one by one.
  mutable OdDbObjectIdArray committed_;
  mutable OdDbObjectIdSet leaving_;
  std::optional<OdDbObjectIdArray> staged_;
};
