// A point, with a leader to its label.
#pragma once

#include <array>

#include "entities/parameters/KyDbBlockPropParameterEntity.h"

class KyDbBlockPointParameterEntity : public KyDbBlockPropParameterEntity {
  KY_RX_CLASS(KyDbBlockPointParameterEntity)

 public:
  KyDbBlockPointParameterEntity();

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;

  OdGePoint3d getLabelPosition() const { return readField(labelPosition_); }
  void setLabelPosition(const OdGePoint3d& position) { writeField(labelPosition_, position); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  // The leader from the position to the label, and how the label goes on from its end.
  struct Leader {
    std::array<OdGePoint3d, 4> points;
    double textRotation = 0;
    OdDb::TextHorzMode textMode = OdDb::kTextLeft;
  };

  Leader getGeomInfo() const;

  // The position and, unless it lies there too, the label.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  bool isLabelOnPosition() const { return labelPosition_.isEqualTo(position_); }

  OdGePoint3d labelPosition_;
};
