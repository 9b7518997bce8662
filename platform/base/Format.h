// printf-style formatting of wide text: type-safe, of any length and independent of the C locale.
#pragma once

#include <concepts>
#include <initializer_list>
#include <variant>

#include "base/Types.h"

struct FormatArgument {
  FormatArgument(std::wstring_view text) : value(text) {}
  FormatArgument(const OdString& text) : value(text) {}
  FormatArgument(const wchar_t* text) : value(text ? text : L"") {}
  FormatArgument(double number) : value(number) {}
  template <class T>
  requires std::integral<T> || std::is_enum_v<T> FormatArgument(T number)
      : value(static_cast<std::int64_t>(number)) {}

  std::variant<std::wstring_view, std::int64_t, double> value;
};

// Knows %s (a wide text), %d, %X, %f, %e, %E, %g and %%, with the flags 0 and -, a width and a precision.
// A conversion without an argument is copied as it stands, and an argument of another type than its
// conversion asks for is printed in its own way, so a damaged resource text does no harm.
OdString formatArguments(std::wstring_view format, std::initializer_list<FormatArgument> arguments);

template <class... Arguments>
OdString formatText(std::wstring_view format, const Arguments&... arguments) {
  return formatArguments(format, {FormatArgument(arguments)...});
}
