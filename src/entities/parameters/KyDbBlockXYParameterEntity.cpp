/*
 * Measures two distances, along X and along Y, between a base and an end point that are opposite
 * corners of a rectangle. Interactive moves pass through span, which refuses a rectangle without
 * width or height, while restorePoints stores points unchecked. The two dimensions meet at the
 * knee, the corner with the end's X and the base's Y, and their label offsets are stored without
 * regard to the quadrant.
 */
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

#include "common/Tolerance.h"
#include "entities/ElementDimension.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockXYGripEntity.h"

namespace {

// The corners have the same numbers as grips, for which the end comes before the base.
enum GripPoint { kBase, kEnd, kBaseXEndY, kEndXBaseY, kXLabel, kYLabel };

// Keeps the end on its side of the base: from base 10, an end at 4 with distance 3 goes to 7, and
// an end at 15 goes to 13. Where the two coincide, the end goes to the positive side.
double endAtDistance(double base, double end, double distance) {
  return exceeds(base, end) ? base - distance : base + distance;
}

}  // namespace

void KyDbBlockXYParameterEntity::initParam() {
  initNames(L"XY", L"X " + kDistanceLabel.load());
  verticalLabel_ = getSequenceLabel(L"Y " + kDistanceLabel.load());
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockXYParameterEntity::createGrip() const {
  return makeObject<KyDbBlockXYGripEntity>();
}

void KyDbBlockXYParameterEntity::appended() {
  // Covers both X and Y, the quantities of this parameter.
  for (const Quantity distance : quantities()) raiseMaximumToValue(distance);
}

bool KyDbBlockXYParameterEntity::setGripNumber(int count) {
  // Three grips are not offered: a request for 3 becomes 2, and other counts are passed on.
  return KyDbBlockPropParameterEntity::setGripNumber(count == 3 ? 2 : count);
}

void KyDbBlockXYParameterEntity::eraseGrip(int index, OdDbObjectId gripId, bool erasing) {
  // The exchange of corners applies to erasing alone; when a grip is brought back its index is
  // passed on unchanged.
  KyDbBlockPropParameterEntity::eraseGrip(erasing && index == kEndXBaseY ? kBaseXEndY : index, gripId,
                                          erasing);
}

void KyDbBlockXYParameterEntity::setPosition(const OdGePoint3d& base) {
  if (isDBResident()) {
    span(base, end_);
  } else {
    // While being placed, the parameter has no real end yet. The end is put at the least distance
    // in both directions, so neither distance is zero.
    restorePoints(base, base + OdGeVector3d{kLeastDistance, kLeastDistance});
  }
}

void KyDbBlockXYParameterEntity::setEndPosition(const OdGePoint3d& end) { span(position_, end); }

void KyDbBlockXYParameterEntity::span(const OdGePoint3d& base, const OdGePoint3d& end) {
  assertWriteEnabled();
  // Both directions must differ by more than the tolerance, otherwise both points stay as they
  // were: base (0, 0) with end (5, 0) is ignored without an error.
  if (!equalWithTol(base.x, end.x) && !equalWithTol(base.y, end.y)) restorePoints(base, end);
}

void KyDbBlockXYParameterEntity::restorePoints(const OdGePoint3d& base, const OdGePoint3d& end) {
  writeField(end_, end);
  writeField(position_, base);
}

void KyDbBlockXYParameterEntity::setXDistance(double distance) {
  // Only the end moves, and only along X; the base and the Y distance stay.
  writeField(end_.x, endAtDistance(position_.x, end_.x, distance));
}

void KyDbBlockXYParameterEntity::setYDistance(double distance) {
  writeField(end_.y, endAtDistance(position_.y, end_.y, distance));
}

double KyDbBlockXYParameterEntity::valueOf(Quantity quantity) const {
  if (quantity == Quantity::kXDistance) return getXDistance();
  if (quantity == Quantity::kYDistance) return getYDistance();
  return KyDbBlockPropParameterEntity::valueOf(quantity);
}

OdString KyDbBlockXYParameterEntity::getLabelName(int index) const {
  return index == 1 ? getVertLabel() : KyDbBlockPropParameterEntity::getLabelName(index);
}

double KyDbBlockXYParameterEntity::outwardSign() const {
  // The product is positive when the end lies up and right or down and left of the base: end (4,
  // 3) from the origin gives -1, end (4, -3) gives 1. This keeps an offset on the same side of the
  // rectangle's edge, outside or inside, in all four quadrants.
  return compareWithTol(end_.x, position_.x) * compareWithTol(end_.y, position_.y) > 0 ? -1 : 1;
}

DistanceDimension KyDbBlockXYParameterEntity::horizontalDimension() const {
  return {position_, knee(), outwardSign() * xLabelOffset_};
}

DistanceDimension KyDbBlockXYParameterEntity::verticalDimension() const {
  return {knee(), end_, outwardSign() * yLabelOffset_};
}

OdResult KyDbBlockXYParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockPropParameterEntity::dwgInFields(filer);
  // The order must match dwgOutFields, with the X set before the Y set.
  filer.read(end_, xLabelOffset_, yLabelOffset_, verticalLabel_, verticalDescription_,
             storedSet(Quantity::kXDistance), storedSet(Quantity::kYDistance));
  return filer.filerStatus();
}

void KyDbBlockXYParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockPropParameterEntity::dwgOutFields(filer);
  filer.write(end_, xLabelOffset_, yLabelOffset_, verticalLabel_, verticalDescription_,
              storedSet(Quantity::kXDistance), storedSet(Quantity::kYDistance));
}

OdResult KyDbBlockXYParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  // Follows the order of GripPoint, base first, whereas gripPositionAt has the end first. Indices
  // 2 and 3 mean the same corners in both, so kBaseXEndY can be passed on here.
  points.insert(points.end(), {getPosition(), end_, gripPositionAt(kBaseXEndY), knee(),
                               horizontalDimension().labelPoint(), verticalDimension().labelPoint()});
  return eOk;
}

OdGePoint3d KyDbBlockXYParameterEntity::gripPositionAt(int index) const {
  const OdGePoint3d corners[] = {end_, position_, {position_.x, end_.y, position_.z}, knee()};
  // The index is not checked and must lie between 0 and 3.
  return corners[index];
}

OdGePoint3dArray KyDbBlockXYParameterEntity::nodePoints() const { return {position_, end_, knee()}; }

bool KyDbBlockXYParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  const OdGeVector3d alongX{offset.x, 0};
  const OdGeVector3d alongY{0, offset.y};
  switch (index) {
    case kBase:
      span(position_ + offset, end_);
      return true;
    case kEnd:
      span(position_, end_ + offset);
      return true;
    case kBaseXEndY:
      // This corner takes its X from the base and its Y from the end. With base (0, 0) and end (4,
      // 3), moving it from (0, 3) by (1, 2) gives base (1, 0) and end (4, 5). A move that span
      // refuses still returns true, since the index was a known one.
      span(position_ + alongX, end_ + alongY);
      return true;
    case kEndXBaseY:
      span(position_ + alongY, end_ + alongX);
      return true;
    case kXLabel:
      // The dimension is drawn at sign times offset, so the measured change is multiplied by the
      // same sign before it is stored. With sign -1 a change of 2 lowers the stored offset by 2,
      // which raises the drawn one by 2.
      writeField(xLabelOffset_, xLabelOffset_ + outwardSign() * horizontalDimension().offsetChange(offset));
      return true;
    case kYLabel:
      writeField(yLabelOffset_, yLabelOffset_ + outwardSign() * verticalDimension().offsetChange(offset));
      return true;
    default:
      return false;
  }
}

OdResult KyDbBlockXYParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  // Goes past the check of span, so a transform is not refused. The sides stay along the axes: a
  // quarter turn about the base (0, 0) takes the end (4, 3) to (-3, 4), and the two distances
  // change places.
  restorePoints(matrix * position_, matrix * end_);
  return eOk;
}

bool KyDbBlockXYParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  const double size = getParameterSize();
  const auto drawSide = [&](const DistanceDimension& side, const OdString& label, Quantity quantity) {
    return drawDim(worldDraw, side, label, size, storedSet(quantity), /*signedList=*/false);
  };
  // Drawing stops at the first part that fails, and the result is then false.
  return drawFurcate(worldDraw, position_, size) && drawCross(worldDraw, end_, size) &&
         drawSide(horizontalDimension(), getLabel(), Quantity::kXDistance) &&
         drawSide(verticalDimension(), verticalLabel_, Quantity::kYDistance);
}
