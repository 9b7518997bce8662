// The property source that shows the dynamic properties of a block reference, in or outside the block editor.
#pragma once

#include "palette/CPropertySourceImp.h"

class DbBlockParameterSource final : public CPropertySourceImp {
 public:
  DbBlockParameterSource() : CPropertySourceImp(L"OPMBlockReferanceParameterPropsSrc") {}

  static HRESULT CreateInstance(IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object);

 private:
  HRESULT makeProperties(IUnknown& object, OdDbObjectId id, Properties& properties) const override;
};

// Leads the host to this source without any registry.
extern "C" const OPMDynamicPropertyMapEntry* const OPM_DYNP;
