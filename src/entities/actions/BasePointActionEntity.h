// What the rotate and scale actions share: they work about a base point, which either follows the
// parameter's at an offset or is their own.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"

class BasePointActionEntity : public KyDbBlockActionEntity {
 public:
  BaseType getBaseType() const { return readField(baseType_); }
  // A change of type puts the base position on the parameter.
  void setBaseType(BaseType type);
  // Until the action is in a database, this is its parameter's position.
  OdGePoint3d getBasePosition() const;
  void setBasePosition(const OdGePoint3d& position) { writeField(basePosition_, position); }
  OdGePoint3d getBaseOffset() const { return readField(baseOffset_); }
  void setBaseOffset(const OdGePoint3d& offset) { writeField(baseOffset_, offset); }

 protected:
  using KyDbBlockActionEntity::KyDbBlockActionEntity;

  void subList() const override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  // The position and, when it is independent, the base position.
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;

  void readBase(OdDbDwgFiler& filer) { filer.read(baseType_, basePosition_, baseOffset_); }
  void writeBase(OdDbDwgFiler& filer) const { filer.write(baseType_, basePosition_, baseOffset_); }

 private:
  bool isIndependent() const { return getBaseType() == BaseType::kIndependent; }

  BaseType baseType_ = BaseType::kDependent;
  OdGePoint3d basePosition_;
  OdGePoint3d baseOffset_;
};
