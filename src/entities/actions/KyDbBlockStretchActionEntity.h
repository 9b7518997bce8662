// Moves those points of its objects that lie inside its frame.
#pragma once

#include "entities/actions/DisplacementActionEntity.h"

class KyDbBlockStretchActionEntity : public DisplacementActionEntity {
  KY_RX_CLASS(KyDbBlockStretchActionEntity)

 public:
  KyDbBlockStretchActionEntity() : DisplacementActionEntity(ActionKind::kStretch, kAxisConnections) {}

  // Two opposite corners of a rectangle, or the corners of a polygon.
  const OdGePoint3dArray& getStretchFrame() const { return readField(frame_); }
  OdArray<OdGePoint2d> copyStretchFrame() const;
  void setStretchFrame(const OdArray<OdGePoint2d>& corners);
  void addStretchFrame(const OdGePoint3d& corner);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  using DisplacementActionEntity::DisplacementActionEntity;

  // The position, then the corners of the frame.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;

 private:
  OdGePoint3dArray frame_;
};
