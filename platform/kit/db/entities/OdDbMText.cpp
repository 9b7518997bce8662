/*
 * Turns text with format codes into one plain line and draws it. parseFormatCodes takes the
 * contents out of the text and walks them once, letting takeCode remove whole codes and copying
 * the other characters back. The line has a single font and height, so the last code of a kind
 * wins.
 */
#include "kit/db/entities/OdDbMText.h"

#include "base/Text.h"

namespace {

// Bold and italic are set afresh each time: "face|b1" also turns italic off.
void selectFace(OdGiText& text, std::wstring_view argument) {
  const OdArray<OdString> fields = split(argument, L'|');
  text.font = fields.empty() ? OdString() : fields.front();
  text.bold = contains(fields, L"b1");
  text.italic = contains(fields, L"i1");
}

// Applies a code "\Xargument;" at the start of `rest` and takes it off; false when there is none.
bool takeCode(std::wstring_view& rest, OdGiText& text) {
  if (!rest.starts_with(L"\\f") && !rest.starts_with(L"\\F") && !rest.starts_with(L"\\H")) return false;
  constexpr std::size_t kLongestCode = 1000;
  // The limit keeps many unclosed codes from each scanning a long text to its end.
  const std::size_t end = rest.substr(0, kLongestCode).find(L';');
  if (end == std::wstring_view::npos) return false;
  const std::wstring_view argument = rest.substr(2, end - 2);
  if (rest[1] != L'H') {
    // An argument that is no number, or not above 0, leaves the height alone, yet the code is
    // still removed.
    selectFace(text, argument);
  } else if (const auto height = parseDouble(argument); height > 0) {
    text.height = *height;
  }
  rest.remove_prefix(end + 1);
  return true;
}

}  // namespace

OdGiText parseFormatCodes(OdGiText text) {
  const OdString contents = std::exchange(text.text, {});
  for (std::wstring_view rest = contents; !rest.empty();) {
    if (takeCode(rest, text)) continue;
    const bool escaped = rest.size() > 1 && rest[0] == L'\\' && contains(std::wstring_view(L"\\{}"), rest[1]);
    if (escaped) rest.remove_prefix(1);
    if (escaped || (rest[0] != L'{' && rest[0] != L'}')) text.text += rest[0];
    rest.remove_prefix(1);
  }
  return text;
}

bool OdDbMText::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGiText line = parseFormatCodes(layout());
  return line.text.empty() || worldDraw.geometry().text(line);
}
