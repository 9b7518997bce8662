// What an automation object keeps of its drawing object: the id, or the object itself while it is in no
// drawing.
#pragma once

#include "kit/db/OdDbObject.h"

class KyAxObjectRef {
 public:
  KyAxObjectRef() = default;

  // Each gives up what was there before.
  void acquire(OdDbObjectId id) { *this = KyAxObjectRef(id, nullptr); }
  void acquire(OdDbObjectPtr object) { *this = KyAxObjectRef({}, std::move(object)); }
  // Takes out the object that is held, if any.
  OdDbObjectPtr release() { return std::move(held_); }

  bool isNull() const { return id_.isNull() && !held_; }
  // Null for an object that is held.
  OdDbObjectId objectId() const { return id_; }
  const OdDbObjectPtr& heldObject() const { return held_; }

  // As OdDbObjectId::open; eNullObjectPointer when there is neither id nor object.
  template <class T>
  OdResult open(OdSmartPtr<T>& opened, OdDb::OpenMode mode) const {
    if (!id_.isNull()) return id_.open(opened, mode);
    opened = held_.as<T>();
    if (opened) return eOk;
    return held_ ? eNotThatKindOfClass : eNullObjectPointer;
  }

 private:
  KyAxObjectRef(OdDbObjectId id, OdDbObjectPtr held) : id_(id), held_(std::move(held)) {}

  OdDbObjectId id_;
  OdDbObjectPtr held_;
};
