/*
 * Stores a start, an end and a label offset, and works out distance, angle and dimension line from
 * them on demand, so no stored distance can fall out of step. Setting a distance or an angle moves
 * the end. The point setters and the grip moves refuse to put one point on the other, while
 * restorePoints writes both unchecked, which is why setDistance has to cope with coinciding
 * points.
 */
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"

#include "common/Texts.h"
#include "common/Tolerance.h"
#include "entities/ElementDimension.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockLinearGripEntity.h"

namespace {

// Indices into the points of subGetGripPoints, in the order in which it inserts them. They are not
// grip indices: kEnd is 1 here, while the grip at the end has index 0.
enum GripPoint { kStart, kEnd, kLabel };

}  // namespace

void KyDbBlockLinearParameterEntity::initParam() { initNames(texts::kLinear.load(), kDistanceLabel.load()); }

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockLinearParameterEntity::createGrip() const {
  return makeObject<KyDbBlockLinearGripEntity>();
}

void KyDbBlockLinearParameterEntity::setPosition(const OdGePoint3d& start) {
  assertWriteEnabled();
  if (!isDBResident()) {
    // The former end is not shifted but replaced by a point at kLeastDistance along X, so the two
    // points never start out equal.
    restorePoints(start, start + OdGeVector3d{kLeastDistance, 0});
  } else if (!start.isEqualTo(position_) && !start.isEqualTo(end_)) {
    writeField(position_, start);
  }
}

void KyDbBlockLinearParameterEntity::setEndPosition(const OdGePoint3d& end) {
  assertWriteEnabled();
  if (!end.isEqualTo(position_)) writeField(end_, end);
}

void KyDbBlockLinearParameterEntity::restorePoints(const OdGePoint3d& start, const OdGePoint3d& end) {
  writeField(position_, start);
  writeField(end_, end);
}

void KyDbBlockLinearParameterEntity::setDistance(double distance) {
  assertWriteEnabled();
  // A distance that does not exceed kLeastDistance is dropped and the end stays where it is.
  if (!exceeds(distance, kLeastDistance)) return;
  // A transformation or a file may have left it without a direction.
  const OdGeVector3d direction =
      end_.isEqualTo(position_) ? OdGeVector3d::kXAxis : (end_ - position_).normal();
  // From start (0, 0) and end (3, 4) the direction is (0.6, 0.8), so a distance of 10 puts the end
  // at (6, 8).
  writeField(end_, position_ + direction * distance);
}

void KyDbBlockLinearParameterEntity::setAngle(double angle) {
  const OdGePoint3d turned = position_ + OdGeVector3d::polar(getDistance(), angle);
  // Only x and y turn and the end keeps its own z. With start (0, 0) and end (10, 0), a quarter
  // turn gives (0, 10).
  writeField(end_, OdGePoint3d{turned.x, turned.y, end_.z});
}

double KyDbBlockLinearParameterEntity::valueOf(Quantity quantity) const {
  return quantity == Quantity::kDistance ? getDistance() : KyDbBlockPropParameterEntity::valueOf(quantity);
}

void KyDbBlockLinearParameterEntity::setLabelPosition(const OdGePoint3d& point) {
  // Measures the way from the present label point to the new one and adds what the dimension makes
  // of it to the offset. Start and end do not move.
  setLabelOffset(labelOffset_ + dimension().offsetChange(point - dimension().labelPoint()));
}

DistanceDimension KyDbBlockLinearParameterEntity::dimension() const {
  return {getPosition(), end_, labelOffset_};
}

OdResult KyDbBlockLinearParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockPropParameterEntity::dwgInFields(filer);
  filer.read(end_, labelOffset_, baseLocation_, storedSet(Quantity::kDistance));
  return filer.filerStatus();
}

void KyDbBlockLinearParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockPropParameterEntity::dwgOutFields(filer);
  filer.write(end_, labelOffset_, baseLocation_, storedSet(Quantity::kDistance));
}

OdResult KyDbBlockLinearParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {position_, end_, dimension().labelPoint()});
  return eOk;
}

OdGePoint3dArray KyDbBlockLinearParameterEntity::nodePoints() const { return {position_, end_}; }

bool KyDbBlockLinearParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  switch (index) {
    case kStart:
      // A move that would put the start on the end is skipped but still answers true, because
      // false means that there is no such point.
      if (!end_.isEqualTo(position_ + offset)) writeField(position_, position_ + offset);
      return true;
    case kEnd:
      setEndPosition(end_ + offset);
      return true;
    case kLabel:
      writeField(labelOffset_, labelOffset_ + dimension().offsetChange(offset));
      return true;
    default:
      return false;
  }
}

OdResult KyDbBlockLinearParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  // Both points are replaced together. Through the checked setters, moving (0, 0) to (10, 0) by 10
  // along X would fail, as the new start would meet the old end.
  restorePoints(matrix * position_, matrix * end_);
  return eOk;
}

bool KyDbBlockLinearParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  const double size = getParameterSize();
  const bool centred = baseLocation_ == ParameterBaseLocation::kMidpoint;
  // The base location only decides where the start mark is drawn; the stored position stays at the
  // start.
  return drawFurcate(worldDraw, centred ? midpoint(position_, end_) : position_, size) &&
         drawCross(worldDraw, end_, size) &&
         drawDim(worldDraw, dimension(), getLabel(), size, storedSet(Quantity::kDistance),
                 /*signedList=*/true);
}
