// The width and height of a rectangle between a base point, which is the position, and an end point. Its
// grips are the end, the base, (base x, end y) and (end x, base y). The first label is the horizontal one.
#pragma once

#include "entities/parameters/KyDbBlockPropParameterEntity.h"

struct DistanceDimension;

class KyDbBlockXYParameterEntity : public KyDbBlockPropParameterEntity {
  KY_RX_CLASS(KyDbBlockXYParameterEntity)

 public:
  KyDbBlockXYParameterEntity()
      : KyDbBlockPropParameterEntity(ParameterKind::kXY, {Quantity::kXDistance, Quantity::kYDistance}) {}

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;
  void appended() override;
  // The two further corners come and go together, so there are never three grips.
  bool setGripNumber(int count) override;
  void eraseGrip(int index, OdDbObjectId gripId, bool erasing) override;

  // Neither point can be put level with the other. Until the parameter is in a database, the base takes the
  // end along.
  void setPosition(const OdGePoint3d& base) override;
  OdGePoint3d getEndPosition() const { return readField(end_); }
  void setEndPosition(const OdGePoint3d& end);
  // Takes both points at once, unchecked.
  void restorePoints(const OdGePoint3d& base, const OdGePoint3d& end);

  // A negative distance takes the end to the other side of the base.
  double getXDistance() const { return std::abs(getEndPosition().x - position_.x); }
  void setXDistance(double distance);
  double getYDistance() const { return std::abs(getEndPosition().y - position_.y); }
  void setYDistance(double distance);
  double valueOf(Quantity quantity) const override;

  // Of the dimension lines, away from the rectangle.
  double getXLabelOffset() const { return readField(xLabelOffset_); }
  void setXLabelOffset(double offset) { writeField(xLabelOffset_, offset); }
  double getYLabelOffset() const { return readField(yLabelOffset_); }
  void setYLabelOffset(double offset) { writeField(yLabelOffset_, offset); }

  int getLabelNumber() const override { return 2; }
  OdString getLabelName(int index) const override;
  // Like the members of the first label.
  const OdString& getVertLabel() const { return readField(verticalLabel_); }
  void setVertLabel(const OdString& label) { assignLabel(verticalLabel_, label); }
  void restoreVertLabel(OdString label) { writeField(verticalLabel_, std::move(label)); }
  const OdString& getVertLabelDescription() const { return readField(verticalDescription_); }
  void setVertLabelDescription(const OdString& description) { writeField(verticalDescription_, description); }

  ValSetType getVSXDistanceType() const { return valueSet(Quantity::kXDistance).getType(); }
  void setVSXDistanceType(ValSetType kind) { valueSet(Quantity::kXDistance).setType(kind); }
  const OdArray<double>& getVSXDistanceList() const { return valueSet(Quantity::kXDistance).getList(); }
  void setVSXDistanceList(const OdArray<double>& values) { valueSet(Quantity::kXDistance).setList(values); }
  double getVSXDistanceIncr() const { return valueSet(Quantity::kXDistance).getIncr(); }
  void setVSXDistanceIncr(double increment) { valueSet(Quantity::kXDistance).setIncr(increment); }
  double getVSXDistanceMin() const { return valueSet(Quantity::kXDistance).getMin(); }
  void setVSXDistanceMin(double minimum) { valueSet(Quantity::kXDistance).setMin(minimum); }
  bool hasVSXDistanceMax() const { return valueSet(Quantity::kXDistance).hasMax(); }
  void setVSXDistanceHasMax(bool hasMaximum) { valueSet(Quantity::kXDistance).setHasMax(hasMaximum); }
  double getVSXDistanceMax() const { return valueSet(Quantity::kXDistance).getMax(); }
  void setVSXDistanceMax(double maximum) { valueSet(Quantity::kXDistance).setMax(maximum); }
  void setVSXDistanceMaxEx(double maximum, bool hasMaximum) {
    valueSet(Quantity::kXDistance).setMaxEx(maximum, hasMaximum);
  }

  ValSetType getVSYDistanceType() const { return valueSet(Quantity::kYDistance).getType(); }
  void setVSYDistanceType(ValSetType kind) { valueSet(Quantity::kYDistance).setType(kind); }
  const OdArray<double>& getVSYDistanceList() const { return valueSet(Quantity::kYDistance).getList(); }
  void setVSYDistanceList(const OdArray<double>& values) { valueSet(Quantity::kYDistance).setList(values); }
  double getVSYDistanceIncr() const { return valueSet(Quantity::kYDistance).getIncr(); }
  void setVSYDistanceIncr(double increment) { valueSet(Quantity::kYDistance).setIncr(increment); }
  double getVSYDistanceMin() const { return valueSet(Quantity::kYDistance).getMin(); }
  void setVSYDistanceMin(double minimum) { valueSet(Quantity::kYDistance).setMin(minimum); }
  bool hasVSYDistanceMax() const { return valueSet(Quantity::kYDistance).hasMax(); }
  void setVSYDistanceHasMax(bool hasMaximum) { valueSet(Quantity::kYDistance).setHasMax(hasMaximum); }
  double getVSYDistanceMax() const { return valueSet(Quantity::kYDistance).getMax(); }
  void setVSYDistanceMax(double maximum) { valueSet(Quantity::kYDistance).setMax(maximum); }
  void setVSYDistanceMaxEx(double maximum, bool hasMaximum) {
    valueSet(Quantity::kYDistance).setMaxEx(maximum, hasMaximum);
  }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  // The base, the end, the two other corners and the two labels.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3d gripPositionAt(int index) const override;
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  // The corner (end x, base y), where the two dimensions meet.
  OdGePoint3d knee() const { return {end_.x, position_.y, position_.z}; }
  // 1 when the outside of the rectangle lies to the left of the dimensions, else -1.
  double outwardSign() const;
  DistanceDimension horizontalDimension() const;
  DistanceDimension verticalDimension() const;
  void span(const OdGePoint3d& base, const OdGePoint3d& end);

  OdGePoint3d end_{10, 10, 0};
  double xLabelOffset_ = 1;
  double yLabelOffset_ = 1;
  OdString verticalLabel_;
  OdString verticalDescription_;
};
