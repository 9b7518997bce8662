// What the alignment, flip and linear grips share: a glyph that points somewhere.
#pragma once

#include "entities/grips/KyDbBlockGripEntity.h"

class DirectedGripEntity : public KyDbBlockGripEntity {
 public:
  OdGeVector3d getDirection() const { return direction_; }
  void setDirection(const OdGeVector3d& direction) { direction_ = direction; }
  void PropModify(const KyDbBlockGripParameterEntity& parameter) override;

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  DirectedGripEntity() = default;

  virtual OdGeVector3d directionFor(const KyDbBlockGripParameterEntity& parameter) const = 0;

 private:
  OdGeVector3d direction_ = OdGeVector3d::kXAxis;
};
