/*
 * Converts between wide text and bytes and compares, cuts and parses wide text. Decoding rests on
 * takeCharacter and encoding on appendUtf8, with one wide unit for a whole character; the system
 * variants add carried bytes, so that malformed input survives the way in and out again. The
 * case-blind comparisons share the single-character toUpper, and both number parsers share one
 * template.
 */
#include "base/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr std::string_view kReplacementBytes = "\xEF\xBF\xBD";
// A byte from 0x80 up, carried in wide text; the bytes below are characters of their own.
constexpr char32_t kCarriedBytes = 0xDC00;

bool isScalarValue(char32_t c) { return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF); }

// Takes one character off the front of non-empty bytes.
char32_t takeCharacter(std::string_view& bytes) {
  const auto lead = static_cast<unsigned char>(bytes.front());
  bytes.remove_prefix(1);
  if (lead < 0x80) return lead;
  if (lead < 0xC0 || lead >= 0xF8) return kReplacement;

  const int trailing = lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
  // The mask keeps the payload of the lead byte. For E2 82 AC, trailing is 2 and the mask 0x0F, so
  // c goes 0x2, 0x82, 0x20AC.
  char32_t c = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that breaks the sequence stays in the input, since it may begin the next character.
    if (bytes.empty() || (bytes.front() & 0xC0) != 0x80) return kReplacement;
    c = c << 6 | (bytes.front() & 0x3F);
    bytes.remove_prefix(1);
  }
  constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  // Each length has a smallest value, which rejects overlong forms: C0 80 decodes to 0, below
  // 0x80. Surrogates and values above 0x10FFFF are rejected too.
  return c >= kSmallest[trailing] && isScalarValue(c) ? c : kReplacement;
}

template <class Number>
std::optional<Number> parse(std::wstring_view text) {
  const std::string bytes = toUtf8(trimmed(text));
  const char* const end = bytes.data() + bytes.size();
  // std::from_chars takes no leading plus, so one is skipped here. In "+-5" it is left standing,
  // which makes the parse fail.
  const bool plus = bytes.starts_with('+') && !bytes.starts_with("+-");
  Number value{};
  const auto [stop, error] = std::from_chars(bytes.data() + (plus ? 1 : 0), end, value);
  // Stopping early counts as failure, so "12abc" gives nothing, as do empty text and a number out
  // of range.
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

bool isCarriedByte(wchar_t unit) {
  const auto c = static_cast<char32_t>(unit);
  return c >= kCarriedBytes + 0x80 && c <= kCarriedBytes + 0xFF;
}

void appendUtf8(std::string& bytes, wchar_t unit) {
  const char32_t c = isScalarValue(unit) ? unit : kReplacement;
  const int trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
  constexpr char32_t kLead[] = {0, 0xC0, 0xE0, 0xF0};
  // The lead byte carries the top bits and the loop adds six bits at a time: U+00E9 becomes C3 A9.
  bytes += static_cast<char>(kLead[trailing] | c >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
}

}  // namespace

std::string toUtf8(std::wstring_view text) {
  // Most texts are plain, and then each unit is its byte.
  if (std::all_of(text.begin(), text.end(), [](wchar_t unit) { return unit >= 0 && unit < 0x80; })) {
    return std::string(text.begin(), text.end());
  }
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t unit : text) appendUtf8(bytes, unit);
  return bytes;
}

OdString fromUtf8(std::string_view bytes) {
  OdString text;
  // No character takes less than one byte, so the byte count is enough room.
  text.reserve(bytes.size());
  while (!bytes.empty()) text += static_cast<wchar_t>(takeCharacter(bytes));
  return text;
}

OdString fromSystemText(std::string_view bytes) {
  OdString text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    std::string_view rest = bytes;
    const char32_t c = takeCharacter(rest);
    // U+FFFD may also be genuine input, spelled EF BF BD; only a replacement without those bytes
    // marks a malformed one. ASCII bytes decode to themselves, so a carried byte is at least 0x80.
    if (c == kReplacement && !bytes.starts_with(kReplacementBytes)) {
      // Only the first byte, since those that follow may begin a character.
      text += static_cast<wchar_t>(kCarriedBytes + static_cast<unsigned char>(bytes.front()));
      bytes.remove_prefix(1);
    } else {
      text += static_cast<wchar_t>(c);
      bytes = rest;
    }
  }
  return text;
}

std::string toSystemText(std::wstring_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (const wchar_t unit : text) {
    // This must come before encoding, because appendUtf8 would turn the surrogate into U+FFFD and
    // lose the byte.
    if (isCarriedByte(unit)) {
      bytes += static_cast<char>(unit - kCarriedBytes);
    } else {
      appendUtf8(bytes, unit);
    }
  }
  return bytes;
}

wchar_t toUpper(wchar_t c) {
  if (c < 0x80) return c >= L'a' && c <= L'z' ? c - 0x20 : c;
  // In these ranges a capital lies 0x20 below its small letter. The division sign and the final
  // sigma have no capital there and stay as they are.
  const bool small = (c >= L'à' && c <= L'þ' && c != L'÷') || (c >= L'α' && c <= L'ω' && c != L'ς') ||
                     (c >= L'а' && c <= L'я');
  return small ? c - 0x20 : c;
}

OdString toUpper(std::wstring_view text) {
  OdString upper(text);
  for (wchar_t& c : upper) c = toUpper(c);
  return upper;
}

int compareIgnoreCase(std::wstring_view a, std::wstring_view b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    const wchar_t left = toUpper(a[i]);
    const wchar_t right = toUpper(b[i]);
    if (left != right) return left < right ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

bool equalsIgnoreCase(std::wstring_view a, std::wstring_view b) {
  return a.size() == b.size() && compareIgnoreCase(a, b) == 0;
}

bool startsWithIgnoreCase(std::wstring_view text, std::wstring_view prefix) {
  // substr stops at the end of the text, so a text shorter than the prefix fails on its size.
  return equalsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

bool endsWithIgnoreCase(std::wstring_view text, std::wstring_view suffix) {
  // The size test comes first because the subtraction would wrap around for a text shorter than
  // the suffix.
  return text.size() >= suffix.size() && equalsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

OdString trimmed(std::wstring_view text) {
  constexpr std::wstring_view kWhiteSpace = L" \t\r\n\v\f\u3000";
  const std::size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::wstring_view::npos) return {};
  return OdString(text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1));
}

OdArray<OdString> split(std::wstring_view text, wchar_t separator) {
  OdArray<OdString> fields;
  for (;;) {
    const std::size_t end = text.find(separator);
    // Without a separator the rest is the last field, so empty text gives one empty field and "a,"
    // gives "a" and an empty one.
    fields.emplace_back(text.substr(0, end));
    if (end == std::wstring_view::npos) return fields;
    text.remove_prefix(end + 1);
  }
}

OdString join(const OdArray<OdString>& fields, std::wstring_view separator) {
  OdString text;
  for (const OdString& field : fields) {
    // Addresses are compared, not contents, so a later field equal to the first still gets its
    // separator.
    if (&field != &fields.front()) text += separator;
    text += field;
  }
  return text;
}

std::optional<double> parseDouble(std::wstring_view text) {
  const auto value = parse<double>(text);
  // std::from_chars also accepts "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

std::optional<std::int64_t> parseInteger(std::wstring_view text) { return parse<std::int64_t>(text); }
