// Mirrors its objects about a flip parameter's line.
#pragma once

#include "entities/actions/KyDbBlockActionEntity.h"

class KyDbBlockFlipActionEntity : public KyDbBlockActionEntity {
  KY_RX_CLASS(KyDbBlockFlipActionEntity)

 public:
  KyDbBlockFlipActionEntity() : KyDbBlockActionEntity(ActionKind::kFlip, kConnections) {}

  void initConnections() { assignConnections({L"Flip", L"UpdatedFlip", L"UpdatedBase", L"UpdatedEnd"}); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  // Sizes the base's list and bounds the loops that file it, so initConnections must assign just
  // as many names. Changing it also changes the layout of the filed data.
  static constexpr int kConnections = 4;
};
