/*
 * Stores a position and a label position, and works out the leader between them anew at each
 * drawing. Whether the two points coincide decides the rest: apart, they give two points to move
 * and a leader, and together, a single point and a short mark.
 */
#include "entities/parameters/KyDbBlockPointParameterEntity.h"

#include "common/Texts.h"
#include "common/Tolerance.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockXYGripEntity.h"

namespace {

constexpr CTzResString kPositionLabel{4132, L"位置"};

// These follow the order in which subGetGripPoints adds its points.
enum GripPoint { kPosition, kLabel };

}  // namespace

KyDbBlockPointParameterEntity::KyDbBlockPointParameterEntity()
    : KyDbBlockPropParameterEntity(ParameterKind::kPoint),
      labelPosition_(asPoint(OdGeVector3d{12, 4} * getParameterSize())) {}

void KyDbBlockPointParameterEntity::initParam() { initNames(texts::kPoint.load(), kPositionLabel.load()); }

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockPointParameterEntity::createGrip() const {
  return makeObject<KyDbBlockXYGripEntity>();
}

OdResult KyDbBlockPointParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockPropParameterEntity::dwgInFields(filer);
  filer.read(labelPosition_);
  return filer.filerStatus();
}

void KyDbBlockPointParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockPropParameterEntity::dwgOutFields(filer);
  filer.write(labelPosition_);
}

// The leader leaves the position and meets the label along the axis on which the two lie further apart.
KyDbBlockPointParameterEntity::Leader KyDbBlockPointParameterEntity::getGeomInfo() const {
  const OdGeVector3d apart = getLabelPosition() - position_;
  // Equal distances count as vertical, since the horizontal one has to be the greater.
  const bool horizontal = exceeds(std::abs(apart.x), std::abs(apart.y));
  const double distance = horizontal ? apart.x : apart.y;
  // Forward means toward positive x or y. It also picks the text alignment, so that the label runs
  // on away from the leader on either side.
  const bool forward = exceeds(distance, 0);
  const OdGeVector3d towardLabel =
      (horizontal ? OdGeVector3d::kXAxis : OdGeVector3d::kYAxis) * (forward ? 1 : -1);
  const double stub = 4 * getParameterSize();
  // With a parameter size of 1 the stub is 4. A label at (20, 5) from a position at (0, 0) gives a
  // first leg of 12 and the points (0, 0), (12, 0), (16, 5), (20, 5). For a label only 6 away, 6 -
  // 8 is negative and the leg stays at 4.
  const double firstLeg = std::max(stub, std::abs(distance) - 2 * stub);
  return {
      {position_, position_ + towardLabel * firstLeg, labelPosition_ - towardLabel * stub, labelPosition_},
      horizontal ? 0 : kHalfPi,
      forward ? OdDb::kTextLeft : OdDb::kTextRight};
}

OdResult KyDbBlockPointParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(getPosition());
  // Left out when the two coincide, so index 1 is then not offered.
  if (!isLabelOnPosition()) points.push_back(labelPosition_);
  return eOk;
}

OdGePoint3dArray KyDbBlockPointParameterEntity::nodePoints() const { return {position_, labelPosition_}; }

bool KyDbBlockPointParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  if (index != kPosition && index != kLabel) return false;
  // The label goes first, because isLabelOnPosition compares it with the position as it was. After
  // moving the position, a label lying on it would be left behind.
  if (index == kLabel || isLabelOnPosition()) writeField(labelPosition_, labelPosition_ + offset);
  if (index == kPosition) writeField(position_, position_ + offset);
  return true;
}

OdResult KyDbBlockPointParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  // Only the label is handled here; the rest of the geometry is left to the base class.
  setLabelPosition(matrix * labelPosition_);
  return KyDbBlockPropParameterEntity::subTransformBy(matrix);
}

bool KyDbBlockPointParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  OdGiWorldGeometry& geometry = worldDraw.geometry();
  if (isLabelOnPosition()) {
    // There is no direction for a leader here, so a line a third of the parameter size long marks
    // the point.
    return geometry.worldLine(position_, position_ + OdGeVector3d{getParameterSize() / 3, 0}) &&
           drawLabel(worldDraw, getLabel(), labelPosition_, getLabelHeight());
  }
  const Leader leader = getGeomInfo();
  // Joins each point to the one before it, which makes three lines from four points, and gives up
  // at the first that fails.
  for (std::size_t end = 1; end < leader.points.size(); ++end) {
    if (!geometry.worldLine(leader.points[end - 1], leader.points[end])) return false;
  }
  return drawText(worldDraw, getFont(), getLabel(), labelPosition_, leader.textRotation, leader.textMode,
                  OdDb::kTextVertMid, getLabelHeight());
}
