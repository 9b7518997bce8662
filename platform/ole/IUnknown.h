// The root of all component interfaces, and the counted pointer that holds one.
//
// An interface derives virtually from its base and names its id `kIid`. A member answers an HRESULT, takes
// its arguments as values or references and hands its results out through pointers, which it checks.
#pragma once

#include <concepts>
#include <utility>

#include "base/Guid.h"
#include "ole/HResult.h"

template <class Interface>
class ComPtr;

struct IUnknown {
  static constexpr IID kIid = "{00000000-0000-0000-C000-000000000046}"_guid;

  // Answers the part of the object that has the interface; for kIid itself, always the same pointer.
  // `queryInterface<I>` is the typed form.
  virtual HRESULT QueryInterface(const IID& iid, ComPtr<IUnknown>* part) = 0;
  // For ComPtr. Both answer the new count.
  virtual ULONG AddRef() = 0;
  virtual ULONG Release() = 0;

 protected:
  virtual ~IUnknown() = default;
};

// Null when the object is null or lacks the interface.
template <class Interface>
ComPtr<Interface> queryInterface(IUnknown* object);

template <class Interface>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(std::nullptr_t) {}
  // Takes a reference of its own.
  explicit ComPtr(Interface* object) : object_(object) {
    if (object_) object_->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.object_) {}
  ComPtr(ComPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<Interface> Derived>
  ComPtr(const ComPtr<Derived>& other) : ComPtr(other.get()) {}
  ~ComPtr() { reset(); }

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() {
    if (object_) std::exchange(object_, nullptr)->Release();
  }

  Interface* get() const { return object_; }
  Interface* operator->() const { return object_; }
  Interface& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const ComPtr&) const = default;

  template <class Other>
  ComPtr<Other> as() const {
    return queryInterface<Other>(object_);
  }

 private:
  Interface* object_ = nullptr;
};

template <class Interface>
ComPtr<Interface> queryInterface(IUnknown* object) {
  ComPtr<IUnknown> part;
  if (!object || FAILED(object->QueryInterface(Interface::kIid, &part))) return nullptr;
  return ComPtr<Interface>(dynamic_cast<Interface*>(part.get()));
}

// Whether the id is that of one of the interfaces.
template <class... Interfaces>
constexpr bool isOneOf(const IID& iid) {
  return ((iid == Interfaces::kIid) || ...);
}
