/*
 * Gathers what entities draw as the elements of an SVG picture. The overrides receive primitives
 * in drawing coordinates, turn them into pixels and append one element each to body_. Paint
 * belongs to a group around the elements: usePaint starts a new group only when the traits or the
 * filling change, so it must run before an element is appended. document() puts the root element
 * around body_ and closes the last group only in its result, so the canvas can go on drawing
 * afterwards.
 */
#include "kit/io/SvgCanvas.h"

#include <algorithm>
#include <charconv>

#include "base/Format.h"
#include "base/Text.h"
#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/Palette.h"
#include "kit/gi/TextLayout.h"

namespace {

constexpr RgbColor kInk{28, 32, 40};
constexpr double kDotRadius = 1.2;
constexpr const char* kFonts = "'DejaVu Sans', 'Noto Sans CJK SC', 'WenQuanYi Micro Hei', sans-serif";

// To a hundredth of a pixel. Whatever is too far out to be seen is kept within what viewers can read.
std::string number(double value) {
  constexpr double kFarOut = 1e7;
  // std::clamp would pass a NaN on, so that is replaced first; an infinity ends at the bound.
  const double bounded = std::isnan(value) ? kFarOut : std::clamp(value, -kFarOut, kFarOut);
  char digits[32];
  // Adding 0.0 drops the sign of a negative zero: -0.001 rounds to -0 and is written as 0.
  const double rounded = std::round(bounded * 100) / 100 + 0.0;
  return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string attribute(const char* name, const std::string& value) {
  return std::string(" ") + name + "=\"" + value + '"';
}

std::string attribute(const char* name, double value) { return attribute(name, number(value)); }

std::string attribute(const char* name, RgbColor color) {
  return attribute(name, toUtf8(formatText(L"#%02X%02X%02X", color.red, color.green, color.blue)));
}

std::string escaped(std::wstring_view text) {
  OdString markup;
  for (const wchar_t c : text) {
    if (contains(std::wstring_view(L"&<>\""), c)) {
      // A numeric reference works in text and in attribute values alike; an ampersand is written
      // by its number, 38.
      markup += formatText(L"&#%d;", c);
    } else {
      // XML forbids most control characters and these two, even as references, and one of them
      // could make a viewer refuse the whole picture. Tabs and line breaks become blanks as well.
      const bool isAllowed = c >= L' ' && c != 0xFFFE && c != 0xFFFF;
      markup += isAllowed ? c : L' ';
    }
  }
  return toUtf8(markup);
}

// Thin strokes and text in a light colour would vanish on white.
RgbColor darkEnough(RgbColor color) {
  constexpr double kLightest = 150;
  const double luma = 0.3 * color.red + 0.59 * color.green + 0.11 * color.blue;
  // One factor for all channels keeps the hue. Yellow, 255 255 0, has a luma of 226.95, so the
  // factor is about 0.66 and the result 168 168 0.
  const double factor = luma > kLightest ? kLightest / luma : 1;
  const auto dim = [&](std::uint8_t channel) { return static_cast<std::uint8_t>(channel * factor); };
  return {dim(color.red), dim(color.green), dim(color.blue)};
}

std::string anchorOf(OdDb::TextHorzMode mode) {
  if (mode == OdDb::kTextCenter) return "middle";
  return mode == OdDb::kTextRight ? "end" : "start";
}

std::string fontAttributes(const OdGiText& text) {
  std::string attributes;
  OdString face = text.font;
  // The name goes between single quotes, where a quote would end it and a backslash would start an
  // escape.
  std::erase_if(face, [](wchar_t c) { return c == L'\'' || c == L'\\'; });
  // Browsers cannot show .shx stroke fonts, so such text inherits the font list of the root
  // element.
  if (!face.empty() && !endsWithIgnoreCase(face, L".shx")) {
    attributes += attribute("font-family", "'" + escaped(face) + "', " + kFonts);
  }
  if (text.bold) attributes += attribute("font-weight", "bold");
  if (text.italic) attributes += attribute("font-style", "italic");
  return attributes;
}

}  // namespace

std::string SvgCanvas::document() const {
  // Without xml:space a viewer would merge runs of blanks in the texts.
  return R"(<svg xmlns="http://www.w3.org/2000/svg")" + attribute("width", kWidth) +
         attribute("height", kHeight) +
         attribute("viewBox", "0 0 " + number(kWidth) + ' ' + number(kHeight)) +
         attribute("font-family", kFonts) +
         R"( stroke-width="1.5" stroke-linecap="round" stroke-linejoin="round" xml:space="preserve">)"
         "\n"
         R"(<rect width="100%" height="100%" fill="white"/>)"
         "\n" +
         body_ + (paint_ ? "</g>\n" : "") + "</svg>\n";
}

bool SvgCanvas::polyline(std::span<const OdGePoint3d> points) {
  // A line between two equal points becomes a small filled disc, which stays visible at any scale.
  if (points.size() != 2 || points[0] != points[1]) {
    return addShape("polyline" + attribute("points", coordinates(points)), false);
  }
  const auto [x, y] = toPixels(points[0]);
  return addShape("circle" + attribute("cx", x) + attribute("cy", y) + attribute("r", kDotRadius), true);
}

bool SvgCanvas::polygon(std::span<const OdGePoint3d> points) {
  return addShape("polygon" + attribute("points", coordinates(points)), isFilling());
}

bool SvgCanvas::circle(const OdGePoint3d& centre, double radius) {
  const auto [x, y] = toPixels(centre);
  return addShape(
      "circle" + attribute("cx", x) + attribute("cy", y) + attribute("r", toPixels(std::abs(radius))),
      isFilling());
}

// In two halves, since the ends of a whole turn would not say where it lies.
bool SvgCanvas::circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) {
  const OdGeCircArc arc{centre, radius, startAngle, sweep};
  const auto at = [&](double fraction) { return coordinates(std::array{arc.pointAt(fraction)}); };
  // The zeros are the ellipse's tilt, the large-arc flag and the direction. Half of a sweep of up
  // to a whole turn is never the larger arc, and direction 0 runs counterclockwise on the screen.
  const std::string arcTo = " A" + number(toPixels(radius)) + ',' + number(toPixels(radius)) + " 0 0 0 ";
  return addShape("path" + attribute("d", 'M' + at(0) + arcTo + at(0.5) + arcTo + at(1)), false);
}

// It ends where it is sure to have left the picture.
bool SvgCanvas::ray(const OdGePoint3d& start, const OdGePoint3d& through) {
  // Half the picture's diagonal in drawing units, as viewHeight_ / kHeight is the size of one
  // pixel.
  const double halfDiagonal = viewHeight_ * std::hypot(kWidth, kHeight) / (2 * kHeight);
  // By the triangle inequality the end then lies at least half a diagonal from the centre,
  // wherever the ray starts.
  const double reach = start.distanceTo(to3d(centre_)) + halfDiagonal;
  return worldLine(start, start + (through - start).normal() * reach);
}

bool SvgCanvas::text(const OdGiText& text) {
  const auto [x, y] = toPixels(baselinePoint(text));
  std::string place = "translate(" + number(x) + ' ' + number(y) + ')';
  // SVG applies the rightmost transform first, so the text turns about its own origin before it is
  // moved. The angle changes sign because y runs downwards in pixels.
  if (text.rotation != 0) place += " rotate(" + number(-toDegrees(text.rotation)) + ')';
  // The filled paint has no stroke, which would thicken the letters. The text sets its own
  // darkened fill over that of the group.
  usePaint(true);
  body_ += "<text" + attribute("transform", place) +
           attribute("font-size", toPixels(std::abs(fontSize(text)))) +
           attribute("text-anchor", anchorOf(text.horizontalMode)) + fontAttributes(text) +
           attribute("fill", darkEnough(drawingColor(subEntityTraits(), kInk))) + '>' + escaped(text.text) +
           "</text>\n";
  return true;
}

OdGePoint2d SvgCanvas::toPixels(const OdGePoint3d& point) const {
  return {kWidth / 2.0 + toPixels(point.x - centre_.x), kHeight / 2.0 - toPixels(point.y - centre_.y)};
}

std::string SvgCanvas::coordinates(std::span<const OdGePoint3d> points) const {
  std::string list;
  for (const OdGePoint3d& point : points) {
    const auto [x, y] = toPixels(point);
    if (!list.empty()) list += ' ';
    list += number(x) + ',' + number(y);
  }
  return list;
}

bool SvgCanvas::addShape(const std::string& element, bool filled) {
  usePaint(filled);
  body_ += '<' + element + "/>\n";
  return true;
}

void SvgCanvas::usePaint(bool filled) {
  const OdGiSubEntityTraits& traits = subEntityTraits();
  // paint_ is empty before the first element, so that one always opens a group.
  if (paint_ == std::pair(traits, filled)) return;
  body_ += paint_ ? "</g>\n<g" : "<g";
  paint_.emplace(traits, filled);
  const RgbColor color = drawingColor(traits, kInk);
  // Only strokes are darkened; a filled area keeps its colour, as it is large enough to be seen.
  body_ +=
      filled ? attribute("fill", color) : attribute("fill", "none") + attribute("stroke", darkEnough(color));
  // The tag of the group is still open here, so these attributes must come before the bracket that
  // ends it.
  if (traits.isFaded()) body_ += R"( opacity="0.3")";
  if (traits.isHighlighted()) body_ += R"( stroke-width="3.5" stroke-dasharray="7 7")";
  body_ += ">\n";
}
