// The property source of the actions and the measuring parameters: object sets, the lookup table's button,
// value lists and maximum distances.
#pragma once

#include "palette/CPropertySourceImp.h"

class COPMAuthEntityPropSrc final : public CPropertySourceImp {
 public:
  COPMAuthEntityPropSrc() : CPropertySourceImp(L"OPMAuthEntityPropSrc") {}

 private:
  // E_ACCESSDENIED when the entity cannot be opened.
  HRESULT makeProperties(IUnknown& object, OdDbObjectId id, Properties& properties) const override;
};
