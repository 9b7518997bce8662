/*
 * Keeps, edits and draws dimensions from their defining points, a text override and a style. Each
 * subWorldDraw here derives the dimension line or arc from the points, then has a Painter draw the
 * pieces in turn, stopping at the first that answers false. The measurement is worked out from the
 * points whenever it is needed and is never stored. The style is a copy taken in
 * setDatabaseDefaults, so drawing looks up no dimension variable and later changes to the
 * variables leave it alone.
 */
#include "kit/db/entities/OdDbDimension.h"

#include "kit/db/NumberFormat.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/entities/EntitySupport.h"
#include "kit/db/entities/OdDbMText.h"
#include "kit/gi/TextLayout.h"

namespace {

// Only the sizes are multiplied by DIMSCALE: a DIMASZ of 2.5 at a scale of 10 gives arrows of 25.
// Switches and colours are taken as they are.
DimensionStyle currentStyle(const OdDbDatabase& database) {
  const auto size = [&](std::wstring_view name) {
    return database.sysVar<double>(name) * database.sysVar<double>(L"DIMSCALE");
  };
  const auto isSet = [&](std::wstring_view name) { return database.sysVar<std::int16_t>(name) != 0; };
  const auto color = [&](std::wstring_view name) {
    return static_cast<ColorIndex>(database.sysVar<std::int16_t>(name));
  };
  return {.arrowSize = size(L"DIMASZ"),
          .textHeight = size(L"DIMTXT"),
          .textGap = size(L"DIMGAP"),
          .extensionOffset = size(L"DIMEXO"),
          .extensionBeyond = size(L"DIMEXE"),
          .textHorizontal = isSet(L"DIMTIH"),
          .textBesideLine = isSet(L"DIMTAD"),
          .hideLine = {isSet(L"DIMSD1"), isSet(L"DIMSD2")},
          .hideExtension = {isSet(L"DIMSE1"), isSet(L"DIMSE2")},
          .lineColor = color(L"DIMCLRD"),
          .extensionColor = color(L"DIMCLRE"),
          .textColor = color(L"DIMCLRT")};
}

// Calls `file` with all the fields of a style, const or not.
template <class Style, class File>
void withFields(Style& style, File file) {
  // Reading and writing both expand this one list, so its order is the order of the stored data.
  // Moving or inserting a field changes how data already written is read.
  file(style.arrowSize, style.textHeight, style.textGap, style.extensionOffset, style.extensionBeyond,
       style.textHorizontal, style.textBesideLine, style.hideLine[0], style.hideLine[1],
       style.hideExtension[0], style.hideExtension[1], style.lineColor, style.extensionColor,
       style.textColor);
}

// Turns text by half a turn when its direction points to the left: 135 degrees becomes 315. The
// tolerance keeps rounding from flipping vertical text, whose cosine is nearly 0.
double readable(double rotation) {
  const bool upsideDown = std::cos(rotation) < -OdGeContext::gTol;
  return withinOneTurn(upsideDown ? rotation + kPi : rotation);
}

}  // namespace

// Draws the pieces that all dimensions are made of.
class OdDbDimension::Painter {
 public:
  // Keeps references to the dimension and the drawing target, so it must not outlive either. own_
  // is a copy of the traits as they are before the first piece is drawn.
  Painter(const OdDbDimension& dimension, OdGiWorldDraw& worldDraw)
      : dimension_(dimension),
        style_(dimension.style_),
        worldDraw_(worldDraw),
        guard_(worldDraw),
        own_(worldDraw.subEntityTraits()) {}

  // From near a defining point to a little beyond the dimension line.
  bool extensionLine(DefiningPoint end, const OdGePoint3d& onLine) {
    const OdGePoint3d& origin = dimension_.point(end);
    // A piece left out answers true, so that the chain of pieces goes on. A point within the
    // offset of the dimension line would give a line that starts beyond it. With a distance of 10,
    // an offset of 0.625 and 1.25 beyond, the line runs from 0.625 to 11.25.
    if (style_.hideExtension[end] || origin.distanceTo(onLine) <= style_.extensionOffset) return true;
    const OdGeVector3d direction = (onLine - origin).normal();
    return pen(style_.extensionColor)
        .worldLine(origin + direction * style_.extensionOffset, onLine + direction * style_.extensionBeyond);
  }

  bool line(const OdGePoint3d& from, const OdGePoint3d& to) {
    // The line goes only when both halves are hidden. Hiding one half takes away just the arrow at
    // that end.
    if (style_.hideLine[kFirst] && style_.hideLine[kSecond]) return true;
    return pen(style_.lineColor).worldLine(from, to);
  }

  bool arc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) {
    if (sweep == 0 || (style_.hideLine[kFirst] && style_.hideLine[kSecond])) return true;
    // A clockwise sweep is drawn from its other end: a start of 90 degrees with a sweep of -60
    // becomes a start of 30 with a sweep of 60.
    return pen(style_.lineColor)
        .circularArc(centre, radius, startAngle + std::min(sweep, 0.0), std::abs(sweep));
  }

  // `inwards` is a unit vector along the dimension line. Arrows that have no room on it stand outside.
  bool arrow(DefiningPoint end, const OdGePoint3d& tip, const OdGeVector3d& inwards, double lineLength) {
    constexpr double kHalfWidthPerLength = 1.0 / 6;
    if (style_.hideLine[end]) return true;
    // Two arrows must fit on the line: at a size of 2.5 it has to be at least 5 long. Otherwise
    // the body is turned round to the far side of the tip, which stays in place.
    const OdGeVector3d back = inwards * (lineLength >= 2 * style_.arrowSize ? 1 : -1) * style_.arrowSize;
    const OdGeVector3d aside = back.perpVector() * kHalfWidthPerLength;
    OdGiWorldGeometry& geometry = pen(style_.lineColor);
    // Must come after pen(), which overwrites all the traits, the fill type among them.
    worldDraw_.subEntityTraits().setFillType(kOdGiFillAlways);
    return geometry.polygon(std::array{tip, tip + back + aside, tip + back - aside});
  }

  // `outwards` is the unit vector across the dimension line that leads away from what is measured.
  bool text(const OdGePoint3d& middle, const OdGeVector3d& outwards) {
    // An override and the measurement both pass through the format codes, so a code may change the
    // font and height set here. The width is therefore measured only afterwards.
    OdGiText text = parseFormatCodes({
        .text = dimension_.text_.empty() ? dimension_.measurementText() : dimension_.text_,
        .position = middle,
        .height = style_.textHeight,
        .rotation = readable(textRotation(outwards)),
        .horizontalMode = OdDb::kTextCenter,
        .verticalMode = OdDb::kTextVertMid,
    });
    if (style_.textBesideLine) {
      // Turns `outwards` into the text's own frame to find how far the text reaches in that
      // direction. Level text 10 wide and 2.5 high with a gap of 0.625 moves by 1.875 when
      // `outwards` points up, but by 5.625 when it points sideways.
      const OdGeVector3d across = outwards.rotatedBy(-text.rotation);
      const double room = std::abs(across.x) * textWidth(text) + std::abs(across.y) * text.height;
      text.position += outwards * (style_.textGap + room / 2);
    }
    return text.text.empty() || pen(style_.textColor).text(text);
  }

 private:
  // An explicit rotation comes first, then the horizontal switch, then the direction of the line:
  // `outwards` at 90 degrees gives text at 0.
  double textRotation(const OdGeVector3d& outwards) const {
    if (dimension_.textRotation_ != 0) return dimension_.textRotation_;
    return style_.textHorizontal ? 0 : outwards.angle() - kHalfPi;
  }

  // A piece in the dimension's own colour keeps a true colour that goes with it.
  OdGiWorldGeometry& pen(ColorIndex color) {
    // Starts each piece from the entity's own traits, which undoes the colour and fill of the
    // piece before.
    OdGiSubEntityTraits& traits = worldDraw_.subEntityTraits() = own_;
    if (color != kColorByBlock && color != kColorByLayer && color != own_.color()) traits.setColor(color);
    return worldDraw_.geometry();
  }

  const OdDbDimension& dimension_;
  const DimensionStyle& style_;
  OdGiWorldDraw& worldDraw_;
  OdGiTraitsGuard guard_;
  OdGiSubEntityTraits own_;
};

void OdDbDimension::setDatabaseDefaults(const OdDbDatabase* source) {
  OdDbEntity::setDatabaseDefaults(source);
  // Without a source, a resident dimension uses its own database and any other the working one. If
  // there is none, the style stays as it was.
  if (!source) source = isDBResident() ? database() : workingDatabase();
  if (source) writeField(style_, currentStyle(*source));
}

OdResult OdDbDimension::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  // The number of points is not stored. It comes from the constructor, 3 for an aligned and 4 for
  // an angular dimension, so the object must be of the right class before it is read.
  for (OdGePoint3d& point : points_) filer.read(point);
  filer.read(text_, textRotation_);
  withFields(style_, [&](auto&... fields) { filer.read(fields...); });
  return filer.filerStatus();
}

void OdDbDimension::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  for (const OdGePoint3d& point : points_) filer.write(point);
  filer.write(text_, textRotation_);
  withFields(style_, [&](const auto&... fields) { filer.write(fields...); });
}

// Passes on only the points: the sizes in the style and the text rotation keep their values, while
// the measurement follows the new points.
OdResult OdDbDimension::subTransformBy(const OdGeMatrix3d& matrix) {
  return transformPoints(*this, points_, matrix);
}

// Appends the points in the order of DefiningPoint, so a grip's index is also the index into
// points_ that subMoveGripPointsAt uses.
OdResult OdDbDimension::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), readField(points_).begin(), points_.end());
  return eOk;
}

OdResult OdDbDimension::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return movePoints(*this, points_, indices, offset);
}

void OdDbDimension::subList() const {
  OdDbEntity::subList();
  for (const OdGePoint3d& point : points_) listPoint(L"Defining point", point);
  listText(L"Measurement", measurementText());
  if (!text_.empty()) listText(L"Text", text_);
}

OdString OdDbAlignedDimension::measurementText() const {
  return formatDistance(point(kFirst).distanceTo(point(kSecond)));
}

bool OdDbAlignedDimension::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGeVector3d span = point(kSecond) - point(kFirst);
  const OdGeVector3d along = OdGeVector3d::polar(1, span.angle());
  const OdGeVector3d left = along.perpVector();
  // The signed distance of the dimension line from the measured points, positive to the left. For
  // (0,0), (10,0) and a line point (4,3) it is 3, so the line runs from (0,3) to (10,3) with the
  // text above. With (4,-3) it is -3 and the text goes below.
  const double offset = (point(kOnLine) - point(kFirst)).dotProduct(left);
  const OdGePoint3d first = point(kFirst) + left * offset;
  const OdGePoint3d second = first + span;

  Painter paint(*this, worldDraw);
  return paint.extensionLine(kFirst, first) && paint.extensionLine(kSecond, second) &&
         paint.line(first, second) && paint.arrow(kFirst, first, along, span.length()) &&
         paint.arrow(kSecond, second, -along, span.length()) &&
         paint.text(midpoint(first, second), offset < 0 ? -left : left);
}

OdString OdDb3PointAngularDimension::measurementText() const { return formatAngle(std::abs(sweep())); }

bool OdDb3PointAngularDimension::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGePoint3d& centre = point(kCentre);
  const double radius = centre.distanceTo(point(kOnLine));
  const double start = (point(kFirst) - centre).angle();
  const double turn = sweep();
  // `share` runs from 0 at the first leg to 1 at the second. `onwards` is the tangent in the
  // direction of travel, hence the change of sign for a clockwise turn.
  const auto outwards = [&](double share) { return OdGeVector3d::polar(1, start + turn * share); };
  const auto onArc = [&](double share) { return centre + outwards(share) * radius; };
  const auto onwards = [&](double share) { return outwards(share).perpVector() * (turn < 0 ? -1 : 1); };
  const double length = radius * std::abs(turn);

  Painter paint(*this, worldDraw);
  return paint.extensionLine(kFirst, onArc(0)) && paint.extensionLine(kSecond, onArc(1)) &&
         paint.arc(centre, radius, start, turn) && paint.arrow(kFirst, onArc(0), onwards(0), length) &&
         paint.arrow(kSecond, onArc(1), -onwards(1), length) && paint.text(onArc(0.5), outwards(0.5));
}

// With the first point at 0 degrees and the second at 90, an arc point at 45 gives 90, and one at
// 180 gives 90 - 360 = -270.
double OdDb3PointAngularDimension::sweep() const {
  const OdGeVector3d first = point(kFirst) - point(kCentre);
  const double counterClockwise = first.angleTo(point(kSecond) - point(kCentre));
  const double toArcPoint = first.angleTo(point(kOnLine) - point(kCentre));
  // An arc point on either leg, give or take rounding, counts as between them.
  constexpr double kRounding = 1e-9;
  // Adding the rounding before the wrap brings an arc point just short of a full turn back to
  // about 0, on the first leg. The right side has it twice, once to balance that shift and once as
  // the tolerance at the second leg.
  const bool passesArcPoint = withinOneTurn(toArcPoint + kRounding) <= counterClockwise + 2 * kRounding;
  return passesArcPoint ? counterClockwise : counterClockwise - kTwoPi;
}
