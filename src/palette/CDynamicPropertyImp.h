// The base of the rows that the palette gets for an authoring element beyond the members of its wrapper.
// Their values are texts. They hold nothing of the element, and open it by the id that the palette passes.
#pragma once

#include "kit/db/OdDbEntity.h"
#include "palette/CPaletteProperty.h"
#include "sdk/palette/PaletteInterfaces.h"

class CDynamicPropertyImp : public CPaletteProperty,
                            public virtual IDynamicDialogProperty,
                            public virtual IKyPiPropertyDisplay {
 public:
  // The name and the description are ids of texts in the resource library.
  struct Appearance {
    LONG weight;
    std::uint32_t nameId = 0;
    std::uint32_t descriptionId = 0;
  };

  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT IsPropertyEnabled(std::int64_t objectId, bool* enabled) final;
  // It is while several objects are selected.
  HRESULT IsPropertyReadOnly(bool* readOnly) override;
  HRESULT GetDescription(BSTR* description) override;
  HRESULT GetCurrentValueName(BSTR*) override { return E_NOTIMPL; }
  // E_NOTIMPL, although it writes VT_BSTR.
  HRESULT GetCurrentValueType(VARTYPE* type) final;
  HRESULT GetCurrentValueData(std::int64_t objectId, VARIANT* value) override;
  HRESULT SetCurrentValueData(std::int64_t, const VARIANT&) override { return E_NOTIMPL; }

  HRESULT MapPropertyToCategory(DISPID, PROPCAT* category) final { return answer(category, getCategoryId()); }
  HRESULT GetCategoryName(PROPCAT, LCID, BSTR*) override { return E_NOTIMPL; }

  HRESULT GetCustomDialogProc(OPMDialogProc*) override { return E_NOTIMPL; }
  HRESULT GetMacroName(BSTR*) final { return E_NOTIMPL; }

  HRESULT GetCustomPropertyCtrl(const VARIANT&, LCID, BSTR*) final { return E_NOTIMPL; }
  HRESULT GetPropertyIcon(const VARIANT&, ComPtr<IUnknown>*) final { return E_NOTIMPL; }
  HRESULT GetPropTextColor(const VARIANT&, ULONG*) final { return E_NOTIMPL; }
  HRESULT IsFullView(const VARIANT&, bool*, ULONG*) final { return E_NOTIMPL; }
  HRESULT GetPropertyWeight(const VARIANT&, LONG* weight) final { return answer(weight, getWeight()); }

 protected:
  explicit CDynamicPropertyImp(const Appearance& appearance) : appearance_(appearance) {}

  virtual PROPCAT getCategoryId() const;
  virtual bool isShownFor(const OdDbEntity& entity) const = 0;
  virtual HRESULT getValueOf(const OdDbEntity&, VARIANT&) const { return E_NOTIMPL; }
  std::uint32_t getNameId() const { return appearance_.nameId; }
  std::uint32_t getDescriptionId() const { return appearance_.descriptionId; }
  LONG getWeight() const { return appearance_.weight; }

 private:
  bool implements(const IID& iid) const final;

  Appearance appearance_;
};
