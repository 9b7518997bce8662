/*
 * Holds an angle as a centre, a radius, a base angle and an angle counted from that base, and
 * derives every other point from them through dimension(). Moving a grip goes the other way,
 * turning the new point back into radius, angles and label offset. The drawn arc lies at the
 * radius plus the label offset, the grip itself on the circle.
 */
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"

#include <algorithm>

#include "common/Texts.h"
#include "common/Tolerance.h"
#include "entities/ElementDimension.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockRotationGripEntity.h"

namespace {

// The numbers follow the order in which subGetGripPoints adds the points, so the two must change
// together.
enum GripPoint { kCentre, kBasePoint, kArcEnd };

// A negative angle stays as it is.
double withoutWholeTurns(double angle) { return angle > 0 ? reducedAngle(angle) : angle; }

}  // namespace

void KyDbBlockRotationParameterEntity::initParam() { initNames(texts::kRotation.load(), kAngleLabel.load()); }

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockRotationParameterEntity::createGrip() const {
  return makeObject<KyDbBlockRotationGripEntity>();
}

void KyDbBlockRotationParameterEntity::setRadius(double radius) {
  // A radius of -2 with a base angle of 0 is stored as radius 2 and base angle pi, which is the
  // same base point. A negative value within the tolerance only loses its sign and does not turn
  // the base.
  if (radius < -kTolerance) setBaseAngle(baseAngle_ + kPi);
  writeField(radius_, std::abs(radius));
}

void KyDbBlockRotationParameterEntity::setBaseAngle(double angle) {
  writeField(baseAngle_, withoutWholeTurns(angle));
}

void KyDbBlockRotationParameterEntity::setAngle(double angle) {
  writeField(angle_, withoutWholeTurns(angle));
}

double KyDbBlockRotationParameterEntity::valueOf(Quantity quantity) const {
  return quantity == Quantity::kAngle ? getAngle() : KyDbBlockPropParameterEntity::valueOf(quantity);
}

AngleDimension KyDbBlockRotationParameterEntity::dimension() const {
  return {getPosition(), radius_, baseAngle_, angle_, labelOffset_};
}

OdGePoint3d KyDbBlockRotationParameterEntity::getBasePoint() const { return dimension().pointAt(0, radius_); }

OdGePoint3d KyDbBlockRotationParameterEntity::getLabelPoint() const {
  return dimension().pointAt(angle_, radius_);
}

OdGePoint3d KyDbBlockRotationParameterEntity::arcEnd() const {
  return dimension().pointAt(angle_, radius_ + labelOffset_);
}

void KyDbBlockRotationParameterEntity::setBasePoint(const OdGePoint3d& point) {
  assertWriteEnabled();
  // A point on the centre gives no direction to measure a turn from, so it is ignored.
  if (point.isEqualTo(position_)) return;
  const double turn = OdGeVector3d::polar(1, baseAngle_).angleTo(point - position_);
  writeField(radius_, point.distanceTo(position_));
  setBaseAngle(baseAngle_ + turn);
  // What the base gains the angle loses, so their sum keeps its direction: base 0 and angle pi/2,
  // turned by pi/6, become pi/6 and pi/3. The added full turn keeps the result positive when the
  // turn is larger than the angle; setAngle takes it off again where it is too much.
  setAngle(angle_ + kTwoPi - turn);
}

void KyDbBlockRotationParameterEntity::setLabelPoint(const OdGePoint3d& point) {
  // The radius stays: a point 3 from the centre of a circle of radius 1 gives a label offset of 2.
  setLabelOffsetP(point);
  setAngle(withinOneTurn((point - position_).angle() - baseAngle_));
}

void KyDbBlockRotationParameterEntity::moveArcEnd(const OdGeVector3d& offset) {
  // Must be taken before setLabelOffsetP, because arcEnd depends on the label offset.
  const OdGePoint3d from = arcEnd();
  const OdGePoint3d to = from + offset;
  // With an offset below -radius the arc end lies across the centre from its angle.
  // setLabelOffsetP stores a distance less the radius, which never puts it there, so half a turn
  // makes up for it. Radius 1, offset -3 and angle 0 put the end 2 from the centre at pi; a zero
  // move stores offset 1 and angle pi, the same point.
  const double acrossCentre = liesBelow(labelOffset_, -radius_) ? kPi : 0;
  setLabelOffsetP(to);
  setAngle(angle_ + acrossCentre + (from - position_).angleTo(to - position_));
}

OdResult KyDbBlockRotationParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockPropParameterEntity::dwgInFields(filer);
  filer.read(radius_, baseAngle_, labelOffset_, angle_, storedSet(Quantity::kAngle));
  return filer.filerStatus();
}

void KyDbBlockRotationParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockPropParameterEntity::dwgOutFields(filer);
  filer.write(radius_, baseAngle_, labelOffset_, angle_, storedSet(Quantity::kAngle));
}

OdResult KyDbBlockRotationParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {position_, getBasePoint(), arcEnd()});
  return eOk;
}

OdGePoint3dArray KyDbBlockRotationParameterEntity::nodePoints() const {
  return {position_, getBasePoint(), arcEnd(), getLabelPoint()};
}

bool KyDbBlockRotationParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  switch (index) {
    case kCentre:
      // The other points are derived from the centre, so the whole figure moves along.
      writeField(position_, position_ + offset);
      return true;
    case kBasePoint:
      setBasePoint(getBasePoint() + offset);
      return true;
    case kArcEnd:
      moveArcEnd(offset);
      return true;
    default:
      return false;
  }
}

// The angle stays, also in a mirror.
OdResult KyDbBlockRotationParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  // Taken before position_ is written, since it needs the old centre and the old base point. Its
  // length and direction then give the new radius and base angle.
  const OdGeVector3d baseDirection = matrix * (getBasePoint() - position_);
  writeField(position_, matrix * position_);
  writeField(radius_, baseDirection.length());
  writeField(baseAngle_, baseDirection.angle());
  return eOk;
}

bool KyDbBlockRotationParameterEntity::drawDottedCircle(OdGiWorldDraw& worldDraw) const {
  constexpr int kFewestDots = 4;
  const double gaps = kTwoPi * std::abs(radius_) / dotSpacing();
  // The range is tested before the cast, so an infinite or undefined quotient, as from a spacing
  // of zero, gives kMostDots. Otherwise 12.6 gaps give 13 dots, and 1.2 gaps give the least
  // number, 4.
  const int count =
      gaps >= 0 && liesBelow(gaps, kMostDots) ? std::max(kFewestDots, 1 + static_cast<int>(gaps)) : kMostDots;
  for (int k = 0; k < count; ++k) {
    if (!drawPoint(worldDraw, position_ + OdGeVector3d::polar(radius_, k * kTwoPi / count))) return false;
  }
  return true;
}

bool KyDbBlockRotationParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  const double size = getParameterSize();
  drawAngleMarks(worldDraw, dimension(), size, storedSet(Quantity::kAngle));
  return drawDottedCircle(worldDraw) && drawFurcate(worldDraw, position_, size) &&
         drawDim(worldDraw, dimension(), getLabel(), size);
}
