// The one way in which automation members read and write their drawing object: open it, test its class,
// convert the value, close it, and turn every failure into a result code.
//
//   return access.read(text, &Flip::getDescription);
//   return access.write(&Flip::setEndPoint, KyAxPoint3d::fromVariant(point));
#pragma once

#include <cmath>
#include <functional>

#include "sdk/automation/KyAxObjectRef.h"
#include "sdk/automation/KyAxPoint.h"

// Leaves error information for a result code of the kit, and answers a failure that is that code's alone.
// `detail`, when given, describes it in place of the code's own phrase.
HRESULT RaiseArxException(const IID& interfaceId, OdResult code, std::wstring_view detail = {});

// Runs a change under the lock of the object's document, as one step of undo that is rolled back when it
// fails. E_ACCESSDENIED when the lock is refused; an object in no drawing needs none. An OdError that the
// change throws is raised for the interface.
HRESULT KyAxChange(OdDbObjectId id, const IID& interfaceId, const std::function<HRESULT()>& change);

// Where an automation member finds its object.
struct KyAxTarget {
  const KyAxObjectRef& ref;
  IID interfaceId;
  // The answer when the object cannot be opened or is of another class; without one, the reason is raised.
  std::optional<HRESULT> refusal;
  // A runtime class that the object must have as well.
  const OdRxClass* rxClass = nullptr;

  using ClassTest = bool (*)(const OdDbObject* object);
  HRESULT open(OdDb::OpenMode mode, ClassTest accepts, const std::function<HRESULT(OdDbObject&)>& use) const;
};

namespace conversion {

// From a value of the kit to the type that a member hands out. A value that is absent is E_INVALID_STATE.
HRESULT store(VARIANT_BOOL& out, bool truth);
HRESULT store(VARIANT& out, const OdGePoint3d& point);
HRESULT store(VARIANT& out, const OdGePoint2d& point);
HRESULT store(VARIANT& out, const OdArray<OdGePoint2d>& points);
HRESULT store(VARIANT& out, const OdArray<double>& numbers);
template <class Out, class Value>
HRESULT store(Out& out, const Value& value) {
  return answer(&out, static_cast<Out>(value));
}
template <class Out, class Value>
HRESULT store(Out& out, const std::optional<Value>& value) {
  return value ? store(out, *value) : E_INVALID_STATE;
}

// From an argument to the value for the kit; nothing when it is not fit.
inline std::optional<double> accept(double number) {
  return std::isfinite(number) ? std::optional(number) : std::nullopt;
}
inline std::optional<bool> accept(VARIANT_BOOL truth) { return truth == VARIANT_TRUE; }
template <class Value>
std::optional<Value> accept(const Value& value) {
  return value;
}
template <class Value>
std::optional<Value> accept(const std::optional<Value>& value) {
  return value;
}

}  // namespace conversion

template <class T>
class KyAxAccess {
 public:
  explicit KyAxAccess(KyAxTarget target) : target_(target) {}

  // Hands out `get(object)`. The output is left alone on a failure.
  template <class Out, class Get>
  HRESULT read(Out* out, Get get) const {
    if (!out) return E_POINTER;
    return open(OdDb::kForRead,
                [&](T& object) { return conversion::store(*out, std::invoke(get, std::as_const(object))); });
  }

  // Calls `set(object, value)` as KyAxChange does. A number that is not finite and an empty optional are
  // E_INVALIDARG.
  template <class Set, class Argument>
  HRESULT write(Set set, const Argument& argument) const {
    const auto value = conversion::accept(argument);
    return value ? write([&](T& object) { return std::invoke(set, object, *value); }) : E_INVALIDARG;
  }

  // `change(object)` answers a result code or nothing.
  template <class Change>
  HRESULT write(Change change) const {
    return open(OdDb::kForWrite, [&](T& object) -> HRESULT {
      if constexpr (std::is_void_v<decltype(change(object))>) {
        change(object);
        return S_OK;
      } else {
        return change(object);
      }
    });
  }

  // For whatever the others do not fit; `use(object)` answers a result code.
  template <class Use>
  HRESULT open(OdDb::OpenMode mode, Use use) const {
    return target_.open(mode, &accepts, [&](OdDbObject& object) { return use(static_cast<T&>(object)); });
  }

 private:
  static bool accepts(const OdDbObject* object) { return dynamic_cast<const T*>(object) != nullptr; }

  KyAxTarget target_;
};
