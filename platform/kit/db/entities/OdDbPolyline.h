// A chain of straight segments, open or closed. Its vertices are its grips and its stretch points.
#pragma once

#include "kit/db/OdDbEntity.h"

// Holds the vertices in drawing order and a flag that joins the last to the first. Both can be
// read from outside, but here they change only by reading, copying, transforming or moving grips.
class OdDbPolyline final : public OdDbEntity {
  KY_RX_CLASS(OdDbPolyline)

 public:
  OdDbPolyline() = default;
  explicit OdDbPolyline(OdGePoint3dArray vertices, bool closed = false)
      : vertices_(std::move(vertices)), closed_(closed) {}

  // Answers a reference to the entity's own array, not a copy, so it must not be kept beyond the
  // entity's life.
  const OdGePoint3dArray& vertices() const { return readField(vertices_); }
  bool isClosed() const { return readField(closed_); }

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
  OdGePoint3dArray vertices_;
  bool closed_ = false;
};
