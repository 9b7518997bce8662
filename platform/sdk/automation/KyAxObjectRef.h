// What an automation object keeps of its drawing object: the id, or the object itself while it is in no
// drawing, and the pointer through which a member opens it.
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

 private:
  KyAxObjectRef(OdDbObjectId id, OdDbObjectPtr held) : id_(id), held_(std::move(held)) {}

  OdDbObjectId id_;
  OdDbObjectPtr held_;
};

// Opens the object of a reference as OdDbObjectId::open does, for as long as it lives. An object that is held
// is lent, not taken: it stays with the reference. The status is eNullObjectPointer when there is neither id
// nor object.
template <class T>
class KyAxObjectRefPtr {
 public:
  KyAxObjectRefPtr(const KyAxObjectRef& ref, OdDb::OpenMode mode) : status_(open(ref, mode)) {}

  OdResult openStatus() const { return status_; }
  T* get() const { return object_.get(); }
  T* operator->() const { return object_.get(); }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return static_cast<bool>(object_); }

 private:
  OdResult open(const KyAxObjectRef& ref, OdDb::OpenMode mode) {
    if (!ref.objectId().isNull()) return ref.objectId().open(object_, mode);
    object_ = ref.heldObject().as<T>();
    if (object_) return eOk;
    return ref.heldObject() ? eNotThatKindOfClass : eNullObjectPointer;
  }

  OdSmartPtr<T> object_;
  OdResult status_;
};
