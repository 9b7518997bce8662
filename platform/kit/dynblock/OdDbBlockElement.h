// What the parameters, grips and actions of a block's graph have in common.
#pragma once

#include "kit/dynblock/OdDbEvalGraph.h"

class OdDbBlockElement : public OdDbEvalExpr {
  KY_RX_CLASS(OdDbBlockElement)

 public:
  OdString name;
  // 1 when the element lacks a link that it needs, else 0.
  std::int32_t alert = 0;

 protected:
  OdDbBlockElement() = default;
  void fileFields(const FieldFiler& file) override;
};
