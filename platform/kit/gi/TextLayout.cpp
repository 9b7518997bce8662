/*
 * Estimates the box of a line of text from its height, characters and alignment, and carries a
 * text through a matrix. textCorners spans the box with two vectors, the width along the baseline
 * and the height across it, from a start that the alignment modes shift away from the position.
 * transformedText changes only the text's fields, so the box of the result has to be worked out
 * anew.
 */
#include "kit/gi/TextLayout.h"

#include "kit/ge/OdGeCircArc.h"

namespace {

// In multiples of the text's height.
constexpr double kDescent = 1.0 / 3;

// In multiples of the font size.
double advanceOf(wchar_t c) {
  constexpr wchar_t kFirstFullWidth = 0x2E80;
  if (c >= kFirstFullWidth || contains(std::wstring_view(L"mwMW@%"), c)) return 1;
  if (contains(std::wstring_view(L" !'(),-./:;I[]fijlrt|"), c)) return 0.35;
  return c >= L'A' && c <= L'Z' ? 0.72 : 0.62;
}

double shareLeftOfPosition(OdDb::TextHorzMode mode) {
  if (mode == OdDb::kTextCenter) return 0.5;
  return mode == OdDb::kTextRight ? 1 : 0;
}

// Negative for bottom alignment, where the baseline lies above the position: by 1 at height 3.
double shareBelowPosition(OdDb::TextVertMode mode) {
  if (mode == OdDb::kTextBottom) return -kDescent;
  if (mode == OdDb::kTextVertMid) return 0.5;
  return mode == OdDb::kTextTop ? 1 : 0;
}

OdDb::TextHorzMode opposite(OdDb::TextHorzMode mode) {
  if (mode == OdDb::kTextCenter) return mode;
  return mode == OdDb::kTextRight ? OdDb::kTextLeft : OdDb::kTextRight;
}

OdDb::TextVertMode opposite(OdDb::TextVertMode mode) {
  if (mode == OdDb::kTextVertMid) return mode;
  return mode == OdDb::kTextTop ? OdDb::kTextBase : OdDb::kTextTop;
}

OdGeVector3d upwards(const OdGiText& text) {
  return OdGeVector3d::polar(text.height, text.rotation).perpVector();
}

}  // namespace

// "AB" at height 10 is (0.72 + 0.72) * 13.5 = 19.44 wide.
double textWidth(const OdGiText& text) {
  double advances = 0;
  for (const wchar_t c : text.text) advances += advanceOf(c);
  return advances * fontSize(text);
}

OdGePoint3d baselinePoint(const OdGiText& text) {
  return text.position - upwards(text) * shareBelowPosition(text.verticalMode);
}

std::array<OdGePoint3d, 4> textCorners(const OdGiText& text) {
  const OdGeVector3d along = OdGeVector3d::polar(textWidth(text), text.rotation);
  const OdGeVector3d up = upwards(text);
  const OdGePoint3d start = baselinePoint(text) - along * shareLeftOfPosition(text.horizontalMode);
  return {start, start + along, start + along + up, start + up};
}

OdGiText transformedText(OdGiText text, const OdGeMatrix3d& matrix) {
  const OdGeVector3d direction = OdGeVector3d::polar(1, text.rotation);
  OdGeVector3d newDirection = matrix * direction;
  if (mirrorsPlane(matrix)) {
    // Of the two readable ways to fill the mirrored box, take the one that turns the text less.
    if (newDirection.dotProduct(direction) < -OdGeContext::gTol) {
      // Mirrored left to right, a text along x gets the direction (-1, 0). Turned back to (1, 0),
      // it must extend to the other side of its position, so left becomes right.
      newDirection = -newDirection;
      text.horizontalMode = opposite(text.horizontalMode);
    } else {
      text.verticalMode = opposite(text.verticalMode);
    }
  }
  text.position.transformBy(matrix);
  // The width follows from the height, so a stretch along the baseline alone does not widen the
  // text.
  text.height *= (matrix * direction.perpVector()).length();
  text.rotation = newDirection.angle();
  return text;
}
