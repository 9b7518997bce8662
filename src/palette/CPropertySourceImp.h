// What the module's two property sources share: their name, finding the drawing object behind an automation
// object, and handing the properties out.
#pragma once

#include "kit/db/OdDbObjectId.h"
#include "ole/ComObject.h"
#include "sdk/palette/DynamicProperties.h"

class CPropertySourceImp : public CComObject, public virtual IPropertySource {
 public:
  HRESULT get_Name(BSTR* name) final { return answer(name, name_); }
  // The output is left alone on a failure.
  HRESULT GetProperties(IUnknown* object, VARIANT* properties) final;

 protected:
  using Properties = OdArray<ComPtr<IUnknown>>;

  explicit CPropertySourceImp(const wchar_t* name);

  // The id is valid.
  virtual HRESULT makeProperties(IUnknown& object, OdDbObjectId id, Properties& properties) const = 0;

 private:
  bool implements(const IID& iid) const final { return isOneOf<IPropertySource>(iid); }

  const wchar_t* name_;
};
