// A circle parallel to the XY plane. Its grips are the centre and the four quadrant points, from the X axis
// on; it stretches by its centre. A transformation that would distort it is refused.
#pragma once

#include "kit/db/OdDbEntity.h"

class OdDbCircle final : public OdDbEntity {
  KY_RX_CLASS(OdDbCircle)

 public:
  OdDbCircle() = default;
  OdDbCircle(const OdGePoint3d& center, double radius) : center_(center), radius_(radius) {}

  OdGePoint3d center() const { return readField(center_); }
  double radius() const { return readField(radius_); }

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
  OdGePoint3d center_;
  double radius_ = 1;
};
