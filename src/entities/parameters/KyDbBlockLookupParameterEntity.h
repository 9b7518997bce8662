// A labelled point whose value is a row of a lookup table.
#pragma once

#include "entities/parameters/KyDbBlockPropParameterEntity.h"

// Adds no fields and no filing of its own, only the overrides for names, grip, movement, drawing
// and listing.
class KyDbBlockLookupParameterEntity : public KyDbBlockPropParameterEntity {
  KY_RX_CLASS(KyDbBlockLookupParameterEntity)

 public:
  // Passes no quantities, unlike the linear parameter. The kind gives it a limit of one grip and
  // lookup as its matched action.
  KyDbBlockLookupParameterEntity() : KyDbBlockPropParameterEntity(ParameterKind::kLookup) {}

  void initParam() override;
  OdSmartPtr<KyDbBlockGripEntity> createGrip() const override;

 protected:
  using KyDbBlockPropParameterEntity::KyDbBlockPropParameterEntity;

  bool moveGripPoint(int index, const OdGeVector3d& offset) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  void subList() const override;
};
