// A list of ids that never changes once made, for the large lists that many objects hold alike.
//
// Equal lists share one storage, wherever they were made or read: copies cost nothing, comparing two is a
// comparison of their storages, and a list that a file or an undo step brings back joins the one already in
// memory. The storage goes when the last list that holds it goes. A list is filed exactly as an
// OdDbObjectIdArray is, and reads as one wherever one is wanted. Like the databases, it belongs to one
// thread.
#pragma once

#include <initializer_list>
#include <memory>

#include "kit/db/OdDbDwgFiler.h"

class OdDbSharedIdArray {
 public:
  OdDbSharedIdArray() = default;
  // Takes the ids, or the storage of an equal list where there is one. Explicit, since each list that is made
  // costs a look-up in the pool; a plain list is compared with the ids() of a shared one.
  explicit OdDbSharedIdArray(OdDbObjectIdArray ids);
  OdDbSharedIdArray(std::initializer_list<OdDbObjectId> ids) : OdDbSharedIdArray(OdDbObjectIdArray(ids)) {}

  const OdDbObjectIdArray& ids() const;
  operator const OdDbObjectIdArray&() const { return ids(); }

  auto begin() const { return ids().begin(); }
  auto end() const { return ids().end(); }
  std::size_t size() const;
  bool empty() const { return !storage_; }
  OdDbObjectId operator[](std::size_t index) const { return ids()[index]; }

  // Whether both hold the same storage, as equal lists do.
  bool sharesStorageWith(const OdDbSharedIdArray& other) const { return storage_ == other.storage_; }
  bool operator==(const OdDbSharedIdArray& other) const { return sharesStorageWith(other); }

  // The same ids in ascending order, repeats kept. The order is found once for each storage, and kept for as
  // long as the storage lives, so that lists which many objects hold alike are sorted once.
  OdDbSharedIdArray sorted() const;

  void dwgOut(OdDbDwgFiler& filer) const { filer.write(ids()); }
  void dwgIn(OdDbDwgFiler& filer);

  // Lets each list that a newer one closely resembles, as after one small change, keep only the part in
  // which it differs; it gets its ids back when they are next asked for. No reference to the ids of a list
  // may be held across the call, which the end of an undo step makes.
  static void compactOlderLists();

  // Where the pool keeps a list's ids.
  struct Storage;

 private:
  explicit OdDbSharedIdArray(std::shared_ptr<const Storage> storage) : storage_(std::move(storage)) {}

  // Null for an empty list.
  std::shared_ptr<const Storage> storage_;
};
