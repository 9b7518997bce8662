// A straight line. Its grips are start, end and midpoint; it stretches by its ends.
#pragma once

#include "kit/db/OdDbEntity.h"

// Holds nothing but its two ends beyond what every entity has, and reaches them through readField
// and writeField in its accessors. It overrides the stretch methods as well as the grip methods
// because the midpoint is a grip but not a stretch point.
class OdDbLine final : public OdDbEntity {
  KY_RX_CLASS(OdDbLine)

 public:
  OdDbLine() = default;
  OdDbLine(const OdGePoint3d& start, const OdGePoint3d& end) : ends_{start, end} {}

  OdGePoint3d startPoint() const { return readField(ends_[0]); }
  OdGePoint3d endPoint() const { return readField(ends_[1]); }
  void setEndPoint(const OdGePoint3d& point) { writeField(ends_[1], point); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  OdResult subGetStretchPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  void subList() const override;

 private:
  // Start, then end. The indices of grips and stretch points rely on this order.
  OdGePoint3d ends_[2];
};
