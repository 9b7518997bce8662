// The result codes and fixed-width numbers of component interfaces.
#pragma once

#include <cstdint>

using HRESULT = std::int32_t;
using LONG = std::int32_t;
using ULONG = std::uint32_t;

// The sign bit marks failure, so S_FALSE, which is 1, counts as success too.
constexpr bool SUCCEEDED(HRESULT result) { return result >= 0; }
constexpr bool FAILED(HRESULT result) { return result < 0; }

// Failure codes have the top bit set and exceed the largest int32. The cast keeps the bits and so
// makes them negative: 0x80004003 becomes -2147467261, which FAILED recognises.
constexpr HRESULT toHResult(std::uint32_t bits) { return static_cast<HRESULT>(bits); }

constexpr HRESULT S_OK = 0;
// A success that differs from S_OK, so comparing with S_OK is no test for success.
constexpr HRESULT S_FALSE = 1;
constexpr HRESULT E_NOTIMPL = toHResult(0x80004001);
constexpr HRESULT E_NOINTERFACE = toHResult(0x80004002);
constexpr HRESULT E_POINTER = toHResult(0x80004003);
constexpr HRESULT E_FAIL = toHResult(0x80004005);
constexpr HRESULT DISP_E_MEMBERNOTFOUND = toHResult(0x80020003);
constexpr HRESULT DISP_E_TYPEMISMATCH = toHResult(0x80020005);
constexpr HRESULT DISP_E_UNKNOWNNAME = toHResult(0x80020006);
constexpr HRESULT DISP_E_OVERFLOW = toHResult(0x8002000A);
constexpr HRESULT DISP_E_BADPARAMCOUNT = toHResult(0x8002000E);
constexpr HRESULT CLASS_E_NOAGGREGATION = toHResult(0x80040110);
constexpr HRESULT CLASS_E_CLASSNOTAVAILABLE = toHResult(0x80040111);
constexpr HRESULT REGDB_E_CLASSNOTREG = toHResult(0x80040154);
constexpr HRESULT CONNECT_E_NOCONNECTION = toHResult(0x80040200);
constexpr HRESULT CONNECT_E_CANNOTCONNECT = toHResult(0x80040202);
constexpr HRESULT E_ACCESSDENIED = toHResult(0x80070005);
constexpr HRESULT E_INVALIDARG = toHResult(0x80070057);
// The system's ERROR_INVALID_STATE as a result code.
constexpr HRESULT E_INVALID_STATE = toHResult(0x8007139F);

// Hands a value out through an out-pointer, which a caller may have left null.
template <class Out, class Value>
HRESULT answer(Out* out, Value&& value) {
  // A null pointer fails before the value is touched, so a value passed for moving stays with the
  // caller.
  if (!out) return E_POINTER;
  *out = static_cast<Value&&>(value);
  return S_OK;
}
