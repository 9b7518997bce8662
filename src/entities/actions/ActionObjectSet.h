// The objects that an action works on: a committed set, and the one that is staged to take its place.
//
// An erased object stays listed, and does not count as a member for as long as it is erased. So erasing one,
// or bringing it back, costs nothing for the size of the set, and leaves undo nothing to save. Actions often
// work on the same objects, and sets that commit equal lists share one.
#pragma once

#include <optional>
#include <variant>

#include "kit/db/OdDbSharedIdArray.h"

class ActionObjectSet {
 public:
  OdDbObjectIdArray members() const { return liveIds(committed_); }
  bool hasMembers() const;

  // Both with the erased objects. The second is the committed set unless another is staged.
  const OdDbSharedIdArray& committed() const { return committed_; }
  const OdDbObjectIdArray& pending() const;

  void stage(OdDbObjectIdArray ids) { staged_ = std::move(ids); }
  // A list that is shared already commits without a look-up in the pool.
  void stage(const OdDbSharedIdArray& ids) { staged_ = ids; }
  void dropStaged() { staged_.reset(); }
  // An object that is listed twice is committed once.
  void commit();

  // The members as a list of ids; for undo, all that are committed.
  void dwgOut(OdDbDwgFiler& filer) const;

 private:
  OdDbSharedIdArray committed_;
  std::optional<std::variant<OdDbObjectIdArray, OdDbSharedIdArray>> staged_;
};
