// The direction, from the position to an end point, in which a block reference lines up with other objects.
// It drives no action, and does not outlive its grip.
#pragma once

#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "entities/parameters/ParameterAxis.h"

class KyDbBlockAlignmentParameterEntity : public KyDbBlockGripParameterEntity {
  KY_RX_CLASS(KyDbBlockAlignmentParameterEntity)

 public:
  enum class AlignmentType : std::int32_t { kTangent = 0, kPerpendicular = 1 };

  KyDbBlockAlignmentParameterEntity() : KyDbBlockGripParameterEntity(ParameterKind::kAlignment) {}

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;
  void eraseGrip(int index, OdDbObjectId gripId, bool erasing) override;
  // False for no grip: the parameter would go with it.
  bool setGripNumber(int count) override;

  // The end point moves along.
  void setPosition(const OdGePoint3d& position) override;
  OdGePoint3d getEndPoint() const { return readField(end_); }
  // An end on the position stands for straight up.
  void setEndPoint(const OdGePoint3d& end);
  double getAngle() const { return axis().angle(); }
  void setAngle(double angle) { writeField(end_, axis().endAtAngle(angle)); }
  AlignmentType getAlignmentType() const { return readField(type_); }
  void setAlignmentType(AlignmentType type) { writeField(type_, type); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  int findNoActGrip() const override { return kNoAlert; }
  // The points of the axis.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdGePoint3dArray nodePoints() const override;
  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  void subList() const override;

 private:
  ParameterAxis axis() const { return {getPosition(), end_}; }

  OdGePoint3d end_{0, 1, 0};
  AlignmentType type_ = AlignmentType::kPerpendicular;
};
