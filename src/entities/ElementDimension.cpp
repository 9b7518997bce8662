/*
 * Draws the distance and angle dimensions of parameters, and the grey marks that show which values
 * a value set allows. For a distance, the marks come first under traits of their own, then an
 * aligned dimension is built and handed to drawStyled; the marks of an angle are a separate call.
 * drawStyled holds a DimVarGuard while it draws, which overwrites the dimension variables and puts
 * the former values back at its end. runOfMarks supplies the evenly spaced values for both sorts
 * of mark and bounds their number.
 */
#include "entities/ElementDimension.h"

#include <algorithm>

#include "common/Tolerance.h"
#include "entities/ElementDrawing.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/entities/OdDbDimension.h"
#include "sdk/SystemVariables.h"
#include "sdk/Units.h"

namespace {

// A run of this many marks is not drawn.
constexpr double kTooManyMarks = 100000;

// first, first + step … as far as last; nothing when they would be too many.
OdArray<double> runOfMarks(double first, double step, double last) {
  // The tolerance, signed like the step, saves the last mark from rounding: 0.3 / 0.1 is just
  // below 3 in doubles, and without it a run from 0 to 0.3 would end at 0.2. When last lies behind
  // first, steps is negative and the loop does not run.
  const double steps = (last - first + std::copysign(kTolerance, step)) / step;
  OdArray<double> run;
  // Written as a negation so that NaN and infinity, as from a step of 0, are turned away too; the
  // int counter could not reach them.
  if (!(steps + 1 < kTooManyMarks)) return run;
  for (int k = 0; k <= steps; ++k) run.push_back(first + k * step);
  return run;
}

// The current value, then the listed ones.
OdArray<double> listMarks(double current, const ValueSet& set) {
  OdArray<double> marks{current};
  marks.insert(marks.end(), set.list.begin(), set.list.end());
  return marks;
}

// How many steps a point can take before it leaves the rectangle; negative when it lies outside.
double stepsToRectEdge(const OdGePoint3d& origin, const OdGeVector3d& step, const OdGePoint3d& a,
                       const OdGePoint3d& b) {
  // For one axis: from 2 by 3 between edges 0 and 11 makes (11 - 2) / 3 = 3 steps. An axis without
  // movement sets no limit, and the -1 of a point outside wins the minimum below.
  const auto alongAxis = [](double from, double by, double oneEdge, double otherEdge) {
    const auto [low, high] = std::minmax(oneEdge, otherEdge);
    if (from < low || from > high) return -1.0;
    return by == 0 ? HUGE_VAL : ((by > 0 ? high : low) - from) / by;
  };
  return std::min(alongAxis(origin.x, step.x, a.x, b.x), alongAxis(origin.y, step.y, a.y, b.y));
}

// Draws grey marks, if the user wants any.
template <class Draw>
void withMarkTraits(OdGiWorldDraw& worldDraw, Draw draw) {
  if (oddbHostApplicationServices().valueSetMarkDisplay == 0) return;
  // Ends before the dimension is drawn; drawStyled reads the current colour, which would otherwise
  // be the grey of the marks.
  const OdGiTraitsGuard guard(worldDraw);
  worldDraw.subEntityTraits().setColor(kColorGrey);
  draw();
}

// The marks of a distance, which lie on the side away from the dimension line.
class DistanceMarks {
 public:
  // aside_ is one unit long and points against the shift that computeDimPos applies, whichever
  // sign the offset has.
  DistanceMarks(OdGiWorldGeometry& geometry, const DistanceDimension& dimension, double unit)
      : geometry_(geometry),
        origin_(dimension.from),
        length_(dimension.to.distanceTo(dimension.from)),
        along_((dimension.to - dimension.from).normal()),
        aside_(along_.perpVector() * (dimension.offset >= 0 ? -unit : unit)) {}

  void draw(const ValueSet& set, bool signedList) const {
    // With both ends in one place there is no direction to lay marks along.
    if (along_.isZeroLength()) return;
    if (set.kind == ValSetType::kNone) drawRange(set);
    if (set.kind == ValSetType::kIncrement && set.increment > kTolerance) drawIncrements(set);
    if (set.kind == ValSetType::kList) {
      for (const double length : listMarks(length_, set)) {
        // A negative length is a place behind `from`. The tolerance still admits a zero that
        // rounding made slightly negative.
        if (signedList || length >= -kTolerance) mark(length);
      }
    }
  }

 private:
  // In units from the measured line.
  static constexpr double kInnerEnd = 1, kMiddle = 2, kOuterEnd = 3;

  // Going along the x axis from the origin with unit 2 and a positive offset, at(10, 3) is (10,
  // -6).
  OdGePoint3d at(double length, double side) const { return origin_ + along_ * length + aside_ * side; }
  void mark(double length) const { geometry_.worldLine(at(length, kInnerEnd), at(length, kOuterEnd)); }

  void drawRange(const ValueSet& set) const {
    if (set.hasMaximum) {
      mark(set.minimum);
      mark(set.maximum);
      geometry_.worldLine(at(set.minimum, kMiddle), at(set.maximum, kMiddle));
    } else if (set.minimum > kTolerance) {
      mark(set.minimum);
      // The second point only gives the ray its direction. It differs from the first because the
      // minimum exceeds the tolerance here; an open range from 0 gets no marks.
      geometry_.ray(at(set.minimum, kMiddle), at(2 * set.minimum, kMiddle));
    }
  }

  void drawIncrements(const ValueSet& set) const {
    // Down from the current length, then up from the next one, so that the current mark is not
    // drawn twice. Length 10, increment 3 and a range of 2 to 17 give 10, 7, 4 and then 13, 16.
    // Taking the smaller of minimum and length keeps the current mark when it lies below the
    // minimum.
    for (const double length : runOfMarks(length_, -set.increment, std::min(set.minimum, length_))) {
      // The downward run may start above the maximum, so its first marks can drop out.
      if (!set.hasMaximum || !exceeds(length, set.maximum)) mark(length);
    }
    const double next = length_ + set.increment;
    const double last = set.hasMaximum ? set.maximum : lastOnScreen(next, set.increment);
    for (const double length : runOfMarks(next, set.increment, last)) mark(length);
  }

  // How far marks can go on from `first` with one end on the screen; less than `first` when they cannot.
  double lastOnScreen(double first, double increment) const {
    const auto low = readSysVar<OdGePoint3d>(L"VSMIN");
    const auto high = readSysVar<OdGePoint3d>(L"VSMAX");
    // One increment short of first makes runOfMarks return an empty run.
    if (!low || !high) return first - increment;
    const auto steps = [&](double side) {
      return stepsToRectEdge(at(first, side), along_ * increment, *low, *high);
    };
    // The larger count lets a mark through while either of its ends shows. If both ends start
    // outside, the count is -1 and the result again lies before first.
    return first + increment * std::max(steps(kInnerEnd), steps(kOuterEnd));
  }

  OdGiWorldGeometry& geometry_;
  OdGePoint3d origin_;
  double length_;
  OdGeVector3d along_;
  // Initialised from along_, so it must stay declared after it.
  OdGeVector3d aside_;
};

OdArray<double> angleIncrementMarks(double angle, const ValueSet& set) {
  double minimum = set.minimum;
  double maximum = set.maximum;
  // The range passes through the zero direction, so one limit moves by a turn to put them in order
  // around the angle. For 350° to 10°, an angle of 355° gives 350° to 370°, and an angle of 5°
  // gives -10° to 10°.
  if (liesBelow(maximum, minimum)) {
    if (liesBelow(maximum, angle)) {
      maximum += kTwoPi;
    } else {
      minimum -= kTwoPi;
    }
  }
  OdArray<double> marks = runOfMarks(angle, set.increment, maximum);
  const OdArray<double> backward = runOfMarks(angle - set.increment, -set.increment, minimum);
  marks.insert(marks.end(), backward.begin(), backward.end());
  // An angle outside the range still sets the phase of the marks, but those before the range is
  // reached must go.
  std::erase_if(marks, [&](double mark) { return liesBelow(mark, minimum) || exceeds(mark, maximum); });
  return marks;
}

bool drawStyled(OdGiWorldDraw& worldDraw, OdDbDimension& dimension, const OdString& label, double unit) {
  // A true colour has no index, but a dimension that goes by block draws in it.
  const OdGiSubEntityTraits& traits = worldDraw.subEntityTraits();
  // Has to outlive worldDraw below, so that the defaults and the drawing both meet the parameter's
  // values.
  const DimVarGuard guard(unit, traits.trueColor() ? kColorByBlock : traits.color());
  dimension.setDatabaseDefaults(workingDatabase());
  // The label carries its height in its format codes, equal to the DIMTXT that the guard sets.
  dimension.setDimensionText(getFontText(getFont(), label, 2 * unit));
  return dimension.worldDraw(worldDraw);
}

}  // namespace

DimVarGuard::DimVarGuard(double unit, ColorIndex color) {
  const auto whole = OdResBuf::ofShort;
  const auto real = OdResBuf::ofReal;
  const std::pair<const wchar_t*, OdResBuf> settings[] = {
      {L"DIMBLK", OdResBuf::ofString({})},
      {L"DIMSAH", whole(0)},
      {L"DIMATFIT", whole(3)},
      {L"DIMJUST", whole(0)},
      {L"DIMLWD", whole(OdDb::kLnWtByBlock)},
      {L"DIMLWE", whole(OdDb::kLnWtByBlock)},
      {L"DIMSCALE", real(1)},
      {L"DIMTIH", whole(1)},
      {L"DIMTOH", whole(1)},
      {L"DIMTOFL", whole(0)},
      {L"DIMEXE", real(unit)},
      {L"DIMEXO", real(unit)},
      {L"DIMSD1", whole(0)},
      {L"DIMSD2", whole(0)},
      {L"DIMSE1", whole(0)},
      {L"DIMSE2", whole(0)},
      {L"DIMSOXD", whole(0)},
      {L"DIMTFILL", whole(0)},
      {L"DIMTIX", whole(0)},
      {L"DIMTMOVE", whole(0)},
      {L"DIMTAD", whole(2)},
      {L"DIMASZ", real(3 * unit)},
      {L"DIMTXT", real(2 * unit)},
      {L"DIMGAP", real(unit)},
      {L"DIMCLRD", whole(color)},
      {L"DIMCLRE", whole(color)},
      {L"DIMCLRT", whole(color)},
  };
  for (const auto& [name, value] : settings) {
    // What cannot be read could not be put back.
    OdResBuf former;
    if (kyedGetVar(name, former) != RTNORM) continue;
    // Keeps just the pointer to the name, which is a string literal and so outlasts the settings
    // array.
    saved_.emplace_back(name, std::move(former));
    kyedSetVar(name, value);
  }
}

DimVarGuard::~DimVarGuard() {
  // The same as the order of setting, but the text goes back above the line after the sizes.
  constexpr std::wstring_view kRestoreOrder[] = {
      L"DIMBLK", L"DIMSAH", L"DIMATFIT", L"DIMJUST",  L"DIMLWD",  L"DIMLWE",   L"DIMSCALE",
      L"DIMTIH", L"DIMTOH", L"DIMTOFL",  L"DIMEXE",   L"DIMEXO",  L"DIMSD1",   L"DIMSD2",
      L"DIMSE1", L"DIMSE2", L"DIMSOXD",  L"DIMTFILL", L"DIMTIX",  L"DIMTMOVE", L"DIMASZ",
      L"DIMTXT", L"DIMGAP", L"DIMTAD",   L"DIMCLRD",  L"DIMCLRE", L"DIMCLRT",
  };
  for (const std::wstring_view name : kRestoreOrder) {
    // Compares the texts of the names, not their pointers. A variable that the constructor skipped
    // has no entry and is left alone.
    const auto saved =
        std::ranges::find(saved_, name, [](const auto& entry) { return std::wstring_view(entry.first); });
    if (saved != saved_.end()) kyedSetVar(name, saved->second);
  }
}

std::pair<OdGePoint3d, OdGePoint3d> DistanceDimension::computeDimPos() const {
  // From (0, 0) to (4, 0) with offset 3, the dimension line runs from (0, 3) to (4, 3).
  const OdGeVector3d shift = ((to - from).normal() * offset).perpVector();
  return {from + shift, to + shift};
}

OdGePoint3d DistanceDimension::labelPoint() const {
  const auto [start, end] = computeDimPos();
  return midpoint(start, end);
}

double DistanceDimension::offsetChange(const OdGeVector3d& displacement) const {
  // Takes the part across the measured line: on a line along x, a displacement of (3, 4) counts 5
  // · 0.8 = 4, and one along the line counts nothing.
  return displacement.length() * std::sin((to - from).angleTo(displacement));
}

bool drawDim(OdGiWorldDraw& worldDraw, const DistanceDimension& dimension, const OdString& label, double unit,
             const ValueSet& valueSet, bool signedList) {
  withMarkTraits(worldDraw,
                 [&] { DistanceMarks(worldDraw.geometry(), dimension, unit).draw(valueSet, signedList); });

  OdDbAlignedDimension aligned;
  // An unreadable variable counts as 0, which turns the text along the measured line.
  if (readSysVar<std::int16_t>(L"BPTEXTHORIZONTAL").value_or(0) == 0) {
    aligned.setTextRotation(kyutAngle(dimension.from, dimension.to));
  }
  aligned.setXLine1Point(dimension.from);
  aligned.setXLine2Point(dimension.to);
  aligned.setDimLinePoint(dimension.computeDimPos().first);
  return drawStyled(worldDraw, aligned, label, unit);
}

bool drawDim(OdGiWorldDraw& worldDraw, const AngleDimension& dimension, const OdString& label, double unit) {
  OdDb3PointAngularDimension angular;
  angular.setCenterPoint(dimension.centre);
  angular.setXLine1Point(dimension.pointAt(0, dimension.radius));
  angular.setXLine2Point(dimension.pointAt(dimension.angle, dimension.radius));
  // The point at half the angle picks the arc that is meant: for 300° it lies at 150°, on the long
  // way round. The absolute value keeps it in that direction when a negative offset outweighs the
  // radius.
  angular.setArcPoint(dimension.pointAt(dimension.angle / 2, std::abs(dimension.radius + dimension.offset)));
  return drawStyled(worldDraw, angular, label, unit);
}

// A plain range gets no marks on the circle, unlike that of a distance.
void drawAngleMarks(OdGiWorldDraw& worldDraw, const AngleDimension& dimension, double unit,
                    const ValueSet& valueSet) {
  withMarkTraits(worldDraw, [&] {
    OdArray<double> marks;
    if (valueSet.kind == ValSetType::kList) marks = listMarks(dimension.angle, valueSet);
    if (valueSet.kind == ValSetType::kIncrement && valueSet.increment > kTolerance) {
      // The limits are shifted by one turn at most, so the angle has to be within one turn
      // beforehand.
      marks = angleIncrementMarks(withinOneTurn(dimension.angle), valueSet);
    }
    for (const double angle : marks) {
      worldDraw.geometry().worldLine(dimension.pointAt(angle, dimension.radius - unit),
                                     dimension.pointAt(angle, dimension.radius + unit));
    }
  });
}
