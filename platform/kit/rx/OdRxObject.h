// Runtime classes: objects that know their class, and classes that can be found by name and extended.
#pragma once

#include <type_traits>

#include "kit/rx/OdResult.h"
#include "kit/rx/OdSmartPtr.h"

class OdRxClass;
class OdRxObject;
using OdRxObjectPtr = OdSmartPtr<OdRxObject>;

// The runtime class of a C++ class; null while it is not registered.
template <class T>
inline OdRxClass* rxClassOf = nullptr;

class OdRxObject {
 public:
  OdRxObject() = default;
  OdRxObject(const OdRxObject&) = delete;
  OdRxObject& operator=(const OdRxObject&) = delete;
  virtual ~OdRxObject() = default;

  static OdRxClass* desc() { return rxClassOf<OdRxObject>; }
  virtual OdRxClass* isA() const { return desc(); }

  // Whether the object's runtime class is the given one or derives from it.
  bool isKindOf(const OdRxClass* rxClass) const;

  // The object itself when it is of the class, else the extension that its class has for that protocol.
  OdRxObject* queryX(const OdRxClass* protocol) const;

  // For OdSmartPtr.
  void addRef() { ++references_; }
  virtual void release();
  int numRefs() const { return references_; }

 private:
  int references_ = 0;
};

struct OdRxClassInfo {
  OdString name;
  OdString dxfName;
  OdString appName;
  int dwgVersion = 0;
  int maintenanceVersion = 0;
  int proxyFlags = 0;
};

class OdRxClass {
 public:
  using PseudoConstructor = OdRxObjectPtr (*)();

  OdRxClass(OdRxClassInfo info, const OdRxClass* parent, PseudoConstructor constructor)
      : info_(std::move(info)), parent_(parent), constructor_(constructor) {}

  static OdRxClass* find(std::wstring_view name);

  const OdRxClassInfo& info() const { return info_; }
  const OdString& name() const { return info_.name; }
  const OdString& dxfName() const { return info_.dxfName; }
  const OdRxClass* parent() const { return parent_; }
  bool isDerivedFrom(const OdRxClass* ancestor) const;

  // Null for an abstract class.
  OdRxObjectPtr create() const { return constructor_ ? constructor_() : nullptr; }

  // Protocol extensions are not owned, and a class inherits those of its parents.
  void addX(const OdRxClass* protocol, OdRxObject& extension);
  void delX(const OdRxClass* protocol);
  OdRxObject* queryX(const OdRxClass* protocol) const;

 private:
  OdRxClassInfo info_;
  const OdRxClass* parent_;
  PseudoConstructor constructor_;
  OdArray<std::pair<const OdRxClass*, OdRxObject*>> extensions_;
};

// Registers a class and stores it in `slot`; throws eClassAlreadyRegistered.
void newOdRxClass(OdRxClass*& slot, const OdRxClassInfo& info, const OdRxClass* parent,
                  OdRxClass::PseudoConstructor constructor);
// Throws eClassNotRegistered.
void deleteOdRxClass(OdRxClass*& slot);

template <class T>
OdRxObjectPtr pseudoConstructor() {
  return makeObject<T>();
}

template <class T>
OdSmartPtr<T> createRxObject() {
  if (!T::desc()) throw OdError(eClassNotRegistered);
  OdSmartPtr<T> object = T::cast(T::desc()->create());
  if (!object) throw OdError(eNotThatKindOfClass);
  return object;
}

template <class T>
T* rxCast(const OdRxObject* object) {
  return object ? static_cast<T*>(object->queryX(T::desc())) : nullptr;
}

// Opens the body of every class that has a runtime class. The casts follow the runtime parents, and give
// null for null.
#define KY_RX_CLASS(Class)                                                             \
 public:                                                                               \
  static OdRxClass* desc() { return rxClassOf<Class>; }                                \
  OdRxClass* isA() const override { return desc(); }                                   \
  static OdSmartPtr<Class> createObject() { return createRxObject<Class>(); }          \
  static Class* cast(OdRxObject* object) { return rxCast<Class>(object); }             \
  static const Class* cast(const OdRxObject* object) { return rxCast<Class>(object); } \
  template <class Other>                                                               \
  static OdSmartPtr<Class> cast(const OdSmartPtr<Other>& object) {                     \
    return OdSmartPtr<Class>(cast(object.get()));                                      \
  }

// Classes that are registered together and removed in reverse order with the set.
class OdRxClassSet {
 public:
  OdRxClassSet() = default;
  OdRxClassSet(const OdRxClassSet&) = delete;
  OdRxClassSet& operator=(const OdRxClassSet&) = delete;
  ~OdRxClassSet();

  // A class without a public default constructor is registered as abstract.
  template <class T, class Parent = OdRxObject>
  void add(OdString name, OdString dxfName = {}) {
    static_assert(std::is_base_of_v<Parent, T>);
    OdRxClass::PseudoConstructor constructor = nullptr;
    if constexpr (std::is_default_constructible_v<T>) constructor = &pseudoConstructor<T>;
    newOdRxClass(rxClassOf<T>, {std::move(name), std::move(dxfName)}, Parent::desc(), constructor);
    slots_.push_back(&rxClassOf<T>);
  }

 private:
  OdArray<OdRxClass**> slots_;
};
