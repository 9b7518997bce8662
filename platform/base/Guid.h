// 128-bit identifiers of classes and interfaces.
#pragma once

#include <compare>

#include "base/Types.h"

struct GUID {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  auto operator<=>(const GUID&) const = default;
};
using CLSID = GUID;
using IID = GUID;

// "{61D0A8E3-C792-4956-8E96-594315B95902}"_guid; anything but 32 hexadecimal digits does not compile.
consteval GUID operator""_guid(const char* text, std::size_t length) {
  GUID guid;
  int digits = 0;
  for (const char c : std::string_view(text, length)) {
    const std::size_t value = std::string_view("0123456789ABCDEF").find(c);
    if (value == std::string_view::npos) continue;
    std::uint64_t& half = digits++ < 16 ? guid.high : guid.low;
    half = half << 4 | value;
  }
  if (digits != 32) throw "a GUID has 32 hexadecimal digits";
  return guid;
}

// The braced form shown above.
OdString toText(const GUID& guid);

GUID createGuid();
