// A line of reflection, from the position to an end point, with the names of its two states.
#pragma once

#include "entities/parameters/KyDbBlockPropParameterEntity.h"
#include "entities/parameters/ParameterAxis.h"

class KyDbBlockFlipParameterEntity : public KyDbBlockPropParameterEntity {
  KY_RX_CLASS(KyDbBlockFlipParameterEntity)

 public:
  KyDbBlockFlipParameterEntity();

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;

  // The end point moves along; the label stays.
  void setPosition(const OdGePoint3d& position) override;
  OdGePoint3d getEndPoint() const { return readField(end_); }
  // An end on the position is ignored.
  void setEndPoint(const OdGePoint3d& end);
  double getAngle() const { return axis().angle(); }
  void setAngle(double angle) { writeField(end_, axis().endAtAngle(angle)); }
  OdGePoint3d getLabelPosition() const { return readField(labelPosition_); }
  void setLabelPosition(const OdGePoint3d& position) { writeField(labelPosition_, position); }

  const OdString& getStBase() const { return readField(baseStateText_); }
  void setStBase(const OdString& text) { writeField(baseStateText_, text); }
  const OdString& getStFlip() const { return readField(flippedStateText_); }
  void setStFlip(const OdString& text) { writeField(flippedStateText_, text); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  // The points of the axis, then the label.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  ParameterAxis axis() const { return {getPosition(), end_}; }

  OdGePoint3d end_{0, 1, 0};
  OdGePoint3d labelPosition_{0, 1, 0};
  OdString baseStateText_;
  OdString flippedStateText_;
};
