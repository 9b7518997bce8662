// One dynamic property of one block reference, as a row of the palette.
#pragma once

#include "kit/dynblock/OdDbVariPartReference.h"
#include "palette/CPaletteProperty.h"

class CBlockReferenceDynamicProperty final : public CPaletteProperty, public virtual IDynamicEnumProperty {
 public:
  explicit CBlockReferenceDynamicProperty(OdDbVariPartReferenceProperty property)
      : property_(std::move(property)) {}

  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT IsPropertyEnabled(std::int64_t objectId, bool* enabled) override;
  HRESULT IsPropertyReadOnly(bool* readOnly) override;
  HRESULT GetDescription(BSTR* description) override;
  // A property with allowed values has no unit name, and its type is VT_USERDEFINED.
  HRESULT GetCurrentValueName(BSTR* name) override;
  HRESULT GetCurrentValueType(VARTYPE* type) override;
  HRESULT GetCurrentValueData(std::int64_t objectId, VARIANT* value) override;
  // E_FAIL for a value that does not convert or that the property refuses.
  HRESULT SetCurrentValueData(std::int64_t objectId, const VARIANT& value) override;

  // E_NOTIMPL without allowed values.
  HRESULT GetNumPropertyValues(LONG* count) override;
  HRESULT GetPropValueName(LONG index, BSTR* name) override;
  HRESULT GetPropValueData(LONG index, VARIANT* value) override;

  HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) override;
  HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) override;

 private:
  bool implements(const IID& iid) const override;

  bool hasAllowedValues() const { return !property_.getAllowedValues().empty(); }
  std::optional<OdString> flipLabel(LONG index) const;
  OdString textOf(VARIANT value) const;

  OdDbVariPartReferenceProperty property_;
};
