// The root of every property object that the module hands to the palette.
#pragma once

#include "automation/AutomationServer.h"
#include "kit/db/OdDbObjectId.h"
#include "sdk/palette/DynamicProperties.h"

class CPaletteProperty : public CComObject,
                         public virtual IDynamicProperty,
                         public virtual ICategorizeProperties {
 public:
  HRESULT GetGUID(GUID*) final { return E_NOTIMPL; }
  // The sink is held but never called. A second one takes the place of the first.
  HRESULT Connect(IUnknown* sink) final { return sink ? answer(&sink_, ComPtr<IUnknown>(sink)) : E_POINTER; }
  HRESULT Disconnect() final { return answer(&sink_, nullptr); }

 protected:
  CPaletteProperty() : CComObject(&comModule()) {}

  bool implements(const IID& iid) const override {
    return isOneOf<IDynamicProperty, ICategorizeProperties>(iid);
  }

  static OdDbObjectId idOf(std::int64_t objectId) { return OdDbObjectId().setFromOldId(objectId); }

 private:
  ComPtr<IUnknown> sink_;
};
