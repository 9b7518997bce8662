// Wide text: encoding, letter case, trimming and numbers. Nothing here depends on the C locale.
#pragma once

#include <optional>

#include "base/Types.h"

std::string toUtf8(std::wstring_view text);
// Malformed bytes become U+FFFD.
OdString fromUtf8(std::string_view bytes);

// What comes from outside and may name a file, such as typed input, arguments and the system's own paths,
// need not be UTF-8, and a file name must reach the system as the bytes it was given in. Each byte that is no
// part of a character is carried as U+DC80 to U+DCFF, a lone surrogate that no character decodes to; toUtf8
// shows it as U+FFFD, and toSystemText gives it back as that byte.
OdString fromSystemText(std::string_view bytes);
std::string toSystemText(std::wstring_view text);

// Case folding covers the Latin-1, Greek and Cyrillic alphabets.
wchar_t toUpper(wchar_t c);
OdString toUpper(std::wstring_view text);

constexpr bool isDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

bool equalsIgnoreCase(std::wstring_view a, std::wstring_view b);
bool startsWithIgnoreCase(std::wstring_view text, std::wstring_view prefix);
bool endsWithIgnoreCase(std::wstring_view text, std::wstring_view suffix);

// Negative, zero or positive, as `a` sorts before, with or after `b` without regard to case.
int compareIgnoreCase(std::wstring_view a, std::wstring_view b);

struct LessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::wstring_view a, std::wstring_view b) const { return compareIgnoreCase(a, b) < 0; }
};

// Without the white space at both ends.
OdString trimmed(std::wstring_view text);

// The fields between separators, empty ones included.
OdArray<OdString> split(std::wstring_view text, wchar_t separator);
OdString join(const OdArray<OdString>& fields, std::wstring_view separator);

// The whole text, blanks at its ends aside, as a finite decimal number with an optional exponent.
std::optional<double> parseDouble(std::wstring_view text);
std::optional<std::int64_t> parseInteger(std::wstring_view text);
