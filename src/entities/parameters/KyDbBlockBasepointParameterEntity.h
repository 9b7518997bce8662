// The base point of a dynamic block. A block has at most one, and the editor keeps its id.
#pragma once

#include "entities/parameters/KyDbBlockParameterEntity.h"

class KyDbBlockBasepointParameterEntity : public KyDbBlockParameterEntity {
  KY_RX_CLASS(KyDbBlockBasepointParameterEntity)

 public:
  KyDbBlockBasepointParameterEntity();

 protected:
  void erased(bool erasing) override;
  bool drawGlyphs(OdGiWorldDraw& worldDraw) const override;
  void subList() const override;
};
