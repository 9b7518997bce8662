// An angle about a centre, which is the position, counted from a base direction. Its one grip lies on a
// circle, at that angle.
#pragma once

#include "entities/parameters/AngleValueSetMembers.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"

struct AngleDimension;

class KyDbBlockRotationParameterEntity : public KyDbBlockPropParameterEntity,
                                         public AngleValueSetMembers<KyDbBlockRotationParameterEntity> {
  KY_RX_CLASS(KyDbBlockRotationParameterEntity)

 public:
  KyDbBlockRotationParameterEntity()
      : KyDbBlockPropParameterEntity(ParameterKind::kRotation, {Quantity::kAngle}) {}

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;

  double getRadius() const { return readField(radius_); }
  // A negative radius turns the base direction round.
  void setRadius(double radius);
  // Both setters take whole turns off a positive angle, and store a negative one as it is.
  double getBaseAngle() const { return readField(baseAngle_); }
  void setBaseAngle(double angle);
  double getAngle() const { return readField(angle_); }
  void setAngle(double angle);
  double valueOf(Quantity quantity) const override;

  // On the circle, in the base direction. Moving it leaves the direction of the grip as it is.
  OdGePoint3d getBasePoint() const;
  void setBasePoint(const OdGePoint3d& point);
  // On the circle, at the angle.
  OdGePoint3d getLabelPoint() const;
  // Takes the angle and the label offset from the point.
  void setLabelPoint(const OdGePoint3d& point);
  // Of the dimension's arc, beyond the circle.
  double getLabelOffset() const { return readField(labelOffset_); }
  void setLabelOffset(double offset) { writeField(labelOffset_, offset); }
  void setLabelOffsetP(const OdGePoint3d& point) { setLabelOffset(point.distanceTo(position_) - radius_); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  // The centre, the base point and the end of the arc.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3d gripPositionAt(int /*index*/) const override { return getLabelPoint(); }
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  AngleDimension dimension() const;
  OdGePoint3d arcEnd() const;
  void moveArcEnd(const OdGeVector3d& offset);
  bool drawDottedCircle(OdGiWorldDraw& worldDraw) const;

  double radius_ = 1;
  double baseAngle_ = 0;
  double labelOffset_ = 1;
  double angle_ = kHalfPi;
};
