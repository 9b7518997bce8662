// A counter-clockwise arc parallel to the XY plane. Its grips are start, end, midpoint and centre. It
// stretches by its ends and keeps its height over the chord. A transformation that would distort it is
// refused.
#pragma once

#include "kit/db/OdDbEntity.h"
#include "kit/ge/OdGeCircArc.h"

class OdDbArc final : public OdDbEntity {
  KY_RX_CLASS(OdDbArc)

 public:
  OdDbArc() = default;
  // Equal angles make a whole turn.
  OdDbArc(const OdGePoint3d& center, double radius, double startAngle, double endAngle);

  OdGePoint3d center() const { return readField(arc_).centre; }
  double radius() const { return readField(arc_).radius; }
  // Both in [0, 2π).
  double startAngle() const { return withinOneTurn(readField(arc_).startAngle); }
  double endAngle() const { return withinOneTurn(startAngle() + arc_.sweep); }
  OdGePoint3d startPoint() const { return readField(arc_).pointAt(0); }
  OdGePoint3d endPoint() const { return readField(arc_).pointAt(1); }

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
  OdResult reshape(const std::optional<OdGeCircArc>& arc);

  OdGeCircArc arc_;
  // Mirroring turns an arc round, and a stretch point must still mean the same end afterwards.
  bool endsSwapped_ = false;
};
