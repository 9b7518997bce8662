// The distance from a start point, which is the position, to an end point. Grip 0 is the end, grip 1 the
// start.
#pragma once

#include "entities/parameters/KyDbBlockPropParameterEntity.h"

struct DistanceDimension;

class KyDbBlockLinearParameterEntity : public KyDbBlockPropParameterEntity {
  KY_RX_CLASS(KyDbBlockLinearParameterEntity)

 public:
  enum class ParameterBaseLocation : std::int32_t { kStartPoint = 0, kMidpoint = 1 };

  KyDbBlockLinearParameterEntity()
      : KyDbBlockPropParameterEntity(ParameterKind::kLinear, {Quantity::kDistance}) {}

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;
  void appended() override { raiseMaximumToValue(Quantity::kDistance); }

  // Neither point can be put on the other. Until the parameter is in a database, the start takes the end
  // along.
  void setPosition(const OdGePoint3d& start) override;
  OdGePoint3d getEndPosition() const { return readField(end_); }
  void setEndPosition(const OdGePoint3d& end);
  // Takes both points at once, unchecked.
  void restorePoints(const OdGePoint3d& start, const OdGePoint3d& end);

  // Both setters move the end.
  double getDistance() const { return getEndPosition().distanceTo(position_); }
  void setDistance(double distance);
  double getAngle() const { return (getEndPosition() - position_).angle(); }
  void setAngle(double angle);
  double valueOf(Quantity quantity) const override;

  // Of the dimension line, to the left of the way from start to end.
  double getLabelOffset() const { return readField(labelOffset_); }
  void setLabelOffset(double offset) { writeField(labelOffset_, offset); }
  // Makes the dimension line pass through the point.
  void setLabelPosition(const OdGePoint3d& point);
  ParameterBaseLocation getBaseLocation() const { return readField(baseLocation_); }
  void setBaseLocation(ParameterBaseLocation location) { writeField(baseLocation_, location); }

  ValSetType getVSDistanceType() const { return valueSet(Quantity::kDistance).getType(); }
  void setVSDistanceType(ValSetType kind) { valueSet(Quantity::kDistance).setType(kind); }
  const OdArray<double>& getVSDistanceList() const { return valueSet(Quantity::kDistance).getList(); }
  void setVSDistanceList(const OdArray<double>& values) { valueSet(Quantity::kDistance).setList(values); }
  void addVSDistanceListVal(double value) { valueSet(Quantity::kDistance).addListVal(value); }
  double getVSDistanceIncr() const { return valueSet(Quantity::kDistance).getIncr(); }
  void setVSDistanceIncr(double increment) { valueSet(Quantity::kDistance).setIncr(increment); }
  double getVSDistanceMin() const { return valueSet(Quantity::kDistance).getMin(); }
  void setVSDistanceMin(double minimum) { valueSet(Quantity::kDistance).setMin(minimum); }
  bool hasVSDistanceMax() const { return valueSet(Quantity::kDistance).hasMax(); }
  void setVSDistanceHasMax(bool hasMaximum) { valueSet(Quantity::kDistance).setHasMax(hasMaximum); }
  double getVSDistanceMax() const { return valueSet(Quantity::kDistance).getMax(); }
  void setVSDistanceMax(double maximum) { valueSet(Quantity::kDistance).setMax(maximum); }
  void setVSDistanceMaxEx(double maximum, bool hasMaximum) {
    valueSet(Quantity::kDistance).setMaxEx(maximum, hasMaximum);
  }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  using KyDbBlockPropParameterEntity::KyDbBlockPropParameterEntity;

  // The start, the end and the label.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3d gripPositionAt(int index) const override { return index == 0 ? end_ : position_; }
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  DistanceDimension dimension() const;

  OdGePoint3d end_{10, 0, 0};
  ParameterBaseLocation baseLocation_ = ParameterBaseLocation::kStartPoint;
  double labelOffset_ = 0;
};
