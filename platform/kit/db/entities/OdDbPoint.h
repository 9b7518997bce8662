// A point, drawn as a dot.
#pragma once

#include "kit/db/OdDbEntity.h"

// Adds one position to the common entity fields, and that position alone decides where it is
// drawn, gripped and listed. It has no stretch methods of its own, unlike an entity whose grips
// and stretch points differ.
class OdDbPoint final : public OdDbEntity {
  KY_RX_CLASS(OdDbPoint)

 public:
  OdDbPoint() = default;
  explicit OdDbPoint(const OdGePoint3d& position) : position_(position) {}

  OdGePoint3d position() const { return readField(position_); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  void copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  void subList() const override;

 private:
  OdGePoint3d position_;
};
