// A counted reference to a kit object. For an object in a database each reference is also an open.
#pragma once

#include <concepts>
#include <cstddef>
#include <utility>

template <class T>
class OdSmartPtr {
 public:
  OdSmartPtr() = default;
  OdSmartPtr(std::nullptr_t) {}
  // Never give it an object that lives on the stack or as a member.
  explicit OdSmartPtr(T* object) : object_(object) {
    if (object_) object_->addRef();
  }
  OdSmartPtr(const OdSmartPtr& other) : OdSmartPtr(other.object_) {}
  OdSmartPtr(OdSmartPtr&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
  template <std::derived_from<T> Derived>
  OdSmartPtr(const OdSmartPtr<Derived>& other) : OdSmartPtr(other.get()) {}
  ~OdSmartPtr() { reset(); }

  OdSmartPtr& operator=(OdSmartPtr other) noexcept {
    std::swap(object_, other.object_);
    return *this;
  }

  void reset() {
    if (object_) std::exchange(object_, nullptr)->release();
  }

  T* get() const { return object_; }
  T* operator->() const { return object_; }
  T& operator*() const { return *object_; }
  explicit operator bool() const { return object_ != nullptr; }
  bool operator==(const OdSmartPtr&) const = default;

  // The same object as another C++ class, registered or not; null when it is none.
  template <class Other>
  OdSmartPtr<Other> as() const {
    return OdSmartPtr<Other>(dynamic_cast<Other*>(object_));
  }

 private:
  T* object_ = nullptr;
};

template <class T, class... Arguments>
OdSmartPtr<T> makeObject(Arguments&&... arguments) {
  return OdSmartPtr<T>(new T(std::forward<Arguments>(arguments)...));
}
