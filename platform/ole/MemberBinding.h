// Describes the members of a C++ interface for its type library. The types come from the signatures, in which
// every pointer is an output, so a description cannot disagree with its member.
#pragma once

#include <tuple>

#include "ole/TypeLibrary.h"

namespace binding {

template <class T>
constexpr VARTYPE kTypeOf =
    std::derived_from<std::remove_pointer_t<decltype(T().get())>, IDispatch> ? VT_DISPATCH : VT_UNKNOWN;
template <class T>
requires std::is_enum_v<T>
constexpr VARTYPE kTypeOf<T> = std::same_as<T, VARIANT_BOOL> ? VT_BOOL : VT_I4;
template <>
inline constexpr VARTYPE kTypeOf<std::int32_t> = VT_I4;
template <>
inline constexpr VARTYPE kTypeOf<std::int64_t> = VT_I8;
template <>
inline constexpr VARTYPE kTypeOf<double> = VT_R8;
template <>
inline constexpr VARTYPE kTypeOf<BSTR> = VT_BSTR;
template <>
inline constexpr VARTYPE kTypeOf<VARIANT> = VT_VARIANT;

// The type in which a variant carries a T.
template <class T>
using Carrier = std::conditional_t<kTypeOf<T> == VT_I4, std::int32_t,
                                   std::conditional_t<kTypeOf<T> == VT_DISPATCH, ComPtr<IDispatch>, T>>;

// One argument for the length of a call.
template <class Parameter>
struct Argument {
  using Value = std::remove_cvref_t<Parameter>;

  static void describe(MemberOperation& operation) { operation.inputs.push_back(kTypeOf<Value>); }
  explicit Argument(const VARIANT*& nextInput) : input(*nextInput++) {}
  Parameter pass() const {
    if constexpr (kTypeOf<Value> == VT_VARIANT) {
      return input;
    } else {
      return static_cast<Parameter>(*input.getIf<Carrier<Value>>());
    }
  }
  void collect(OdArray<VARIANT>&) {}

  const VARIANT& input;
};

template <class Value>
struct Argument<Value*> {
  static void describe(MemberOperation& operation) { operation.outputs.push_back(kTypeOf<Value>); }
  explicit Argument(const VARIANT*&) {}
  Value* pass() { return &output; }
  void collect(OdArray<VARIANT>& outputs) { outputs.emplace_back(Carrier<Value>(std::move(output))); }

  Value output{};
};

template <class Interface, class... Parameters>
MemberOperation bind(DispatchKind kind, HRESULT (Interface::*function)(Parameters...)) {
  MemberOperation operation{kind};
  (Argument<Parameters>::describe(operation), ...);
  operation.call = [function](IDispatch& object, const OdArray<VARIANT>& inputs, OdArray<VARIANT>& outputs) {
    [[maybe_unused]] const VARIANT* nextInput = inputs.data();
    // Braces evaluate from left to right.
    std::tuple<Argument<Parameters>...> arguments{Argument<Parameters>(nextInput)...};
    return std::apply(
        [&](auto&... argument) {
          const HRESULT result = (dynamic_cast<Interface&>(object).*function)(argument.pass()...);
          (argument.collect(outputs), ...);
          return result;
        },
        arguments);
  };
  return operation;
}

template <class Function>
MemberInfo method(DISPID id, const wchar_t* name, Function function) {
  return {id, name, {bind(DISPATCH_METHOD, function)}};
}

template <class Get>
MemberInfo readOnly(DISPID id, const wchar_t* name, Get get, const TypeAlias* alias = nullptr) {
  return {id, name, {bind(DISPATCH_PROPERTYGET, get)}, alias};
}

template <class Get, class Put>
MemberInfo property(DISPID id, const wchar_t* name, Get get, Put put, const TypeAlias* alias = nullptr) {
  return {id, name, {bind(DISPATCH_PROPERTYGET, get), bind(DISPATCH_PROPERTYPUT, put)}, alias};
}

}  // namespace binding

// The rows of the member table of the interface that is called `I` where they stand. A property may be
// followed by the address of its TypeAlias.
#define KY_METHOD(id, Name) binding::method(id, L"" #Name, &I::Name)
#define KY_READ_ONLY(id, Name, ...) \
  binding::readOnly(id, L"" #Name, &I::get_##Name __VA_OPT__(, ) __VA_ARGS__)
#define KY_PROPERTY(id, Name, ...) \
  binding::property(id, L"" #Name, &I::get_##Name, &I::put_##Name __VA_OPT__(, ) __VA_ARGS__)
