// The identity of an object in a database, and the way to open it.
//
// An id is a plain number: it is safe to keep when its database is gone, and is then no longer valid.
// Opening gives an OdSmartPtr, and the object is closed when the last of them goes. Opens nest, and an
// object that was opened for write stays so until then.
#pragma once

#include <compare>
#include <concepts>
#include <unordered_map>
#include <unordered_set>

#include "kit/db/OdDb.h"
#include "kit/rx/OdRxObject.h"

class OdDbDatabase;
class OdDbObject;

// A class that declares its own runtime class, whose runtime parents are its C++ bases.
template <class T>
concept HasOwnRxClass = requires {
  { &T::isA } -> std::same_as<OdRxClass* (T::*)() const>;
};

// The object as a T, or null. A class with a runtime class of its own is told by it, as the casts of the
// runtime classes are, which is much cheaper than asking the C++ runtime; an object or class that is not
// registered, or any other class, is asked by dynamic_cast.
template <class T, class Object>
T* asKindOf(Object* object) {
  if constexpr (std::same_as<T, Object>) {
    return object;
  } else if constexpr (HasOwnRxClass<T>) {
    const OdRxClass* own = object ? object->isA() : nullptr;
    if (!own || !T::desc()) return dynamic_cast<T*>(object);
    return own->isDerivedFrom(T::desc()) ? static_cast<T*>(object) : nullptr;
  } else {
    return dynamic_cast<T*>(object);
  }
}

// An object's number within its drawing, which lasts from one session to the next. 0 is none.
using OdDbHandle = std::uint64_t;

class OdDbObjectId {
 public:
  OdDbObjectId() = default;

  // Ids of one database grow with creation.
  auto operator<=>(const OdDbObjectId&) const = default;

  bool isNull() const { return value_ == 0; }
  // Names an object, erased or not.
  bool isValid() const { return object() != nullptr; }
  bool isErased() const;
  // Valid and not erased.
  bool isLive() const;

  // None of these opens the object; each is null or 0 for an id that is not valid.
  OdDbDatabase* database() const;
  OdRxClass* objectClass() const;
  OdDbHandle handle() const;
  OdDbObjectId ownerId() const;
  // As OdDbObject::isWrittenSince, and true for an id that is not valid.
  bool isWrittenSince(std::uint32_t mark) const;
  template <class T>
  bool isKindOf() const {
    const OdRxClass* rxClass = objectClass();
    return rxClass && rxClass->isDerivedFrom(T::desc());
  }

  std::int64_t asOldId() const { return static_cast<std::int64_t>(value_); }
  // A number that names no object gives the null id.
  OdDbObjectId& setFromOldId(std::int64_t number);

  // Null when the object cannot be opened or is no T.
  template <class T = OdDbObject>
  OdSmartPtr<T> openObject(OdDb::OpenMode mode = OdDb::kForRead,
                           OdDb::ErasedObjects erased = OdDb::kSkipErased) const {
    OdSmartPtr<T> opened;
    open(opened, mode, erased);
    return opened;
  }

  // Throws where openObject answers null.
  template <class T = OdDbObject>
  OdSmartPtr<T> safeOpenObject(OdDb::OpenMode mode = OdDb::kForRead,
                               OdDb::ErasedObjects erased = OdDb::kSkipErased) const {
    OdSmartPtr<T> opened;
    throwIfFailed(open(opened, mode, erased));
    return opened;
  }

  // Tells why: eNullObjectId, eUnknownObjectId, eWasErased, eNotThatKindOfClass or eOnLockedLayer.
  template <class T>
  OdResult open(OdSmartPtr<T>& opened, OdDb::OpenMode mode,
                OdDb::ErasedObjects erased = OdDb::kSkipErased) const {
    T* const found = asKindOf<T>(object());
    const OdResult result = admit(found, mode, erased);
    opened = OdSmartPtr<T>(result == eOk ? found : nullptr);
    return result;
  }

 private:
  friend class OdDbDatabase;
  friend class OdDbDwgFiler;
  friend class OdDbObject;

  explicit OdDbObjectId(std::uint64_t value) : value_(value) {}
  OdDbObject* object() const;
  OdResult admit(OdDbObject* ofRightClass, OdDb::OpenMode mode, OdDb::ErasedObjects erased) const;

  std::uint64_t value_ = 0;
};

template <>
struct std::hash<OdDbObjectId> {
  std::size_t operator()(OdDbObjectId id) const noexcept { return static_cast<std::size_t>(id.asOldId()); }
};

constexpr bool isFiniteValue(OdDbObjectId) { return true; }

using OdDbObjectIdArray = OdArray<OdDbObjectId>;
using OdDbObjectIdSet = std::unordered_set<OdDbObjectId>;
// From each original to its copy.
using OdDbIdMapping = std::unordered_map<OdDbObjectId, OdDbObjectId>;

inline OdDbObjectIdSet toSet(const OdDbObjectIdArray& ids) { return {ids.begin(), ids.end()}; }

// Those that are live, in the same order.
OdDbObjectIdArray liveIds(OdDbObjectIdArray ids);
// The copy of an original that has one, else the id itself.
OdDbObjectId copyOf(const OdDbIdMapping& copies, OdDbObjectId id);
// Those that are not among the unwanted, in the same order.
OdDbObjectIdArray withoutIds(OdDbObjectIdArray ids, const OdDbObjectIdArray& unwanted);
