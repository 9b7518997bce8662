/*
 * Sets the colours and line traits of glyphs, and draws their labels, crosses, dots and alert
 * icon. The setters change the traits of the draw context in place, so they have to run before the
 * primitives they are meant for. Text passes through getFontText, which escapes it and wraps it in
 * font codes before an MText draws it. drawExclaimIcon hands back the extents of the icon, which
 * liesOnExclaimIcon then tests a point against.
 */
#include "entities/ElementDrawing.h"

#include <algorithm>
#include <cwchar>

#include "base/Format.h"
#include "common/Tolerance.h"
#include "entities/KyDbBlockElementEntity.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/SymbolTables.h"
#include "kit/db/entities/OdDbMText.h"
#include "sdk/SystemVariables.h"

namespace {

// The decimal integer that the text begins with, else 0.
long leadingInteger(const OdString& text) { return std::wcstol(text.c_str(), nullptr, 10); }

RgbColor parseRgb(std::wstring_view components) {
  OdArray<OdString> fields = split(components, L',');
  // Makes the three lookups below valid for short input: "255,128" gives 255, 128, 0, and fields
  // after the third are dropped.
  fields.resize(3);
  const auto component = [&](int index) { return static_cast<std::uint8_t>(leadingInteger(fields[index])); };
  return {component(0), component(1), component(2)};
}

// A name or a label is plain text, whatever it holds.
OdString withoutFormatCodes(const OdString& text) {
  OdString escaped;
  for (const wchar_t c : text) {
    // MText would take these three characters for codes or groups: a{b} becomes a\{b\}.
    if (c == L'\\' || c == L'{' || c == L'}') escaped += L'\\';
    escaped += c;
  }
  return escaped;
}

// The codes that select a face, up to where its height follows. An ending of the name gives the style.
OdString sizedFaceCodes(const OdString& font) {
  constexpr std::pair<std::wstring_view, const wchar_t*> kStyles[] = {
      {L" Bold Italic", LR"(|b1|i1|c134|p2;\H)"},
      {L" Italic", LR"(|b0|i1|c134|p2;\H)"},
      {L" Bold", LR"(|b1|i0|c134|p2;\H)"},
  };
  // The first match wins, so " Bold Italic" has to come before " Italic", which would leave "Arial
  // Bold" as the face. "Arial Bold" itself becomes "Arial" with b1 and i0.
  for (const auto& [ending, switches] : kStyles) {
    if (font.ends_with(ending)) return font.substr(0, font.size() - ending.size()) + switches;
  }
  return font + LR"(|b0|i0|c134|p2;\H)";
}

// The faces of the alert icon, in multiples of its size from its anchor.
constexpr double kNear = 1;
// The tile thus starts one size away from the anchor and is 1.333333 sizes wide: with size 3 it
// reaches from 3 to about 7 on both axes.
constexpr double kFar = 2.333333;
constexpr OdGePoint2d kTile[] = {{kNear, kNear}, {kFar, kNear}, {kFar, kFar}, {kNear, kFar}};
// A triangle in the upper left corner of the tile. kHighlight is a smaller one in the same corner
// and shows only if it is drawn later.
constexpr OdGePoint2d kBevel[] = {{kNear, kFar}, {kNear, 1.173333}, {2.066667, kFar}};
constexpr OdGePoint2d kHighlight[] = {{kNear, kFar}, {kNear, 1.44}, {1.76, kFar}};
// The counterpart in the lower right corner, with kDarkShade as the smaller triangle on top.
constexpr OdGePoint2d kShade[] = {{kFar, kNear}, {1.186667, kNear}, {kFar, 2.146667}};
constexpr OdGePoint2d kDarkShade[] = {{kFar, kNear}, {1.52, kNear}, {kFar, 1.746667}};
// The bar of the "!", wider at the top than at its foot. It ends at 1.506667, which leaves a gap
// above the dot's top at 1.413333.
constexpr OdGePoint2d kStroke[] = {{1.586667, 1.506667}, {1.733333, 1.506667}, {1.866667, 2.026667},
                                   {1.866667, 2.133333}, {1.76, 2.24},         {1.56, 2.24},
                                   {1.453333, 2.133333}, {1.453333, 2.026667}};
constexpr OdGePoint2d kDot[] = {{1.586667, 1.08}, {1.733333, 1.08},     {1.826667, 1.173333},
                                {1.826667, 1.32}, {1.733333, 1.413333}, {1.586667, 1.413333},
                                {1.493333, 1.32}, {1.493333, 1.173333}};

// The corners are a view of the arrays above, which last as long as the program.
struct IconFace {
  std::span<const OdGePoint2d> corners;
  std::optional<RgbColor> color;  // else by block
};

// This is the order of painting, where a later face covers an earlier one: the tile has to be
// first, the bar and the dot last.
constexpr IconFace kIconFaces[] = {
    {kTile, RgbColor{255, 220, 85}},
    {kBevel, RgbColor{255, 237, 85}},
    {kHighlight, RgbColor{255, 255, 85}},
    {kShade, RgbColor{255, 208, 42}},
    {kDarkShade, RgbColor{255, 190, 0}},
    {kStroke},
    {kDot},
};

}  // namespace

void setWorldDrawColor(OdGiWorldDraw& worldDraw, std::wstring_view colorVariable) {
  constexpr std::wstring_view kRgbPrefix = L"rgb:";
  const auto color = readSysVar<OdString>(colorVariable);
  // Leaves the colour that the caller has set, also when the variable cannot be read.
  if (!color || equalsIgnoreCase(*color, L"byblock")) return;

  OdGiSubEntityTraits& traits = worldDraw.subEntityTraits();
  if (equalsIgnoreCase(*color, L"bylayer")) {
    const OdDbObjectId layerId = workingDatabase() ? workingDatabase()->getCLAYER() : OdDbObjectId();
    // Takes the index out of the current layer. Without a working database or a layer that opens,
    // the colour stays as it was.
    if (const auto layer = layerId.openObject<OdDbLayerTableRecord>()) traits.setColor(layer->colorIndex());
  } else if (startsWithIgnoreCase(*color, kRgbPrefix)) {
    traits.setTrueColor(parseRgb(color->substr(kRgbPrefix.size())));
  } else {
    // Text that does not begin with a number gives index 0.
    traits.setColor(static_cast<ColorIndex>(leadingInteger(*color)));
  }
}

void setThinLines(OdGiWorldDraw& worldDraw) {
  OdGiSubEntityTraits& traits = worldDraw.subEntityTraits();
  // Without a working database the linetype stays as it was; the line weight is set in either
  // case.
  if (const OdDbDatabase* database = workingDatabase()) {
    traits.setLineType(database->getLinetypeContinuousId());
  }
  traits.setLineWeight(OdDb::kLnWt000);
}

void setOutlineTraits(OdGiWorldDraw& worldDraw) {
  setThinLines(worldDraw);
  worldDraw.subEntityTraits().setColor(kColorForeground);
  worldDraw.subEntityTraits().setFillType(kOdGiFillNever);
}

OdString getFont() { return trimmed(readSysVar<OdString>(L"BPARAMETERFONT").value_or(L"")); }

// A name that ends in .shx is selected by \F, another by \f. "Arial Bold" with text A and height 5
// gives {\fArial|b1|i0|c134|p2;\H5.000000;A}, and txt.shx with height 0 gives {\Ftxt.shx;A}.
OdString getFontText(const OdString& font, const OdString& text, double height) {
  const bool isShapeFont = endsWithIgnoreCase(font, L".shx");
  OdString codes = isShapeFont ? LR"({\F)" : LR"({\f)";
  if (std::abs(height) > kTolerance) {
    codes += (isShapeFont ? font + LR"(;\H)" : sizedFaceCodes(font)) + formatText(L"%f;", height);
  } else {
    // Without a height, the ending of the name is not looked at: the name goes in whole, with both
    // switches off.
    codes += font + (isShapeFont ? L";" : L"|b0|i0|c134|p2;");
  }
  // The brace closes the group opened with the font code. Escaping keeps braces in the text from
  // closing it early.
  return codes + withoutFormatCodes(text) + L"}";
}

bool drawText(OdGiWorldDraw& worldDraw, const OdString& font, const OdString& text,
              const OdGePoint3d& location, double rotation, OdDb::TextHorzMode horizontalMode,
              OdDb::TextVertMode verticalMode, double height) {
  OdDbMText label;
  if (const OdDbDatabase* database = workingDatabase()) label.setTextStyle(database->textstyle());
  label.setPosition(location);
  label.setHeight(height);
  label.setRotation(rotation);
  label.setVerticalMode(verticalMode);
  label.setHorizontalMode(horizontalMode);
  // The label already has its height, so the codes get 0 and leave it out.
  label.setContents(getFontText(font, text, 0));
  return label.worldDraw(worldDraw);
}

bool drawLabel(OdGiWorldDraw& worldDraw, const OdString& text, const OdGePoint3d& location, double height) {
  return drawText(worldDraw, getFont(), text, location, 0, OdDb::kTextLeft, OdDb::kTextVertMid, height);
}

bool drawStrokes(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, const OdGeVector3d& firstArm,
                 const OdGeVector3d& secondArm) {
  OdGiWorldGeometry& geometry = worldDraw.geometry();
  return geometry.worldLine(centre - firstArm, centre + firstArm) &&
         geometry.worldLine(centre - secondArm, centre + secondArm);
}

bool drawCross(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, double size) {
  return drawStrokes(worldDraw, centre, {0, size / 2}, {size / 2, 0});
}

// Size is the reach of an arm here, not the width: 10 gives an "x" 20 across, where drawCross
// gives a "+" 10 across.
bool drawFurcate(OdGiWorldDraw& worldDraw, const OdGePoint3d& centre, double size) {
  return drawStrokes(worldDraw, centre, {size, size}, {-size, size});
}

bool drawPoint(OdGiWorldDraw& worldDraw, const OdGePoint3d& position) {
  worldDraw.subEntityTraits().setLineWeight(OdDb::kLnWt000);
  // A dot that does not show is no reason to leave out the rest of a dotted line or circle.
  worldDraw.geometry().worldLine(position, position);
  return true;
}

double dotSpacing() { return KyDbBlockElementEntity::getElementSize(8); }

bool drawExclaimIcon(OdGiWorldDraw& worldDraw, const OdGePoint3d& anchor, double size,
                     OdGeExtents3d& bounds) {
  const auto place = [&](const OdGePoint2d& corner) { return anchor + to3d(corner).asVector() * size; };
  bounds = {};
  // The tile is enough, as the corners of the other faces lie within it. The bounds are complete
  // before drawing starts, so they hold even if a polygon fails.
  for (const OdGePoint2d& corner : kTile) bounds.addPoint(place(corner));

  const OdGiTraitsGuard guard(worldDraw);
  OdGiSubEntityTraits& traits = worldDraw.subEntityTraits();
  traits.setFillType(kOdGiFillAlways);
  for (const auto& [corners, color] : kIconFaces) {
    // Set anew for each face, or the bar and the dot would keep the true colour of the face before
    // them.
    traits.setColor(kColorByBlock);
    if (color) traits.setTrueColor(*color);
    OdGePoint3dArray vertices(corners.size());
    std::transform(corners.begin(), corners.end(), vertices.begin(), place);
    if (!worldDraw.geometry().polygon(vertices)) return false;
  }
  return true;
}

bool liesOnExclaimIcon(const OdGeExtents3d& bounds, const OdGePoint3d& point) {
  const double margin = KyDbBlockElementEntity::getElementSize(2);
  // The pointer to member lets one test serve both axes; z plays no part.
  const auto within = [&](double OdGePoint3d::*axis) {
    return !liesBelow(point.*axis, bounds.minPoint().*axis - margin) &&
           !exceeds(point.*axis, bounds.maxPoint().*axis + margin);
  };
  // Extents that hold no point have no corners to compare with, so validity is tested first.
  return bounds.isValid() && within(&OdGePoint3d::x) && within(&OdGePoint3d::y);
}
