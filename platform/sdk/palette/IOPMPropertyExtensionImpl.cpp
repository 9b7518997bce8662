#include "sdk/palette/IOPMPropertyExtensionImpl.h"

#include "sdk/automation/KyvoInterfaces.h"

HRESULT IOPMPropertyExtensionImpl::GetDisplayName(DISPID id, BSTR* name) {
  if (id == kObjectNameDispId && SUCCEEDED(KyOpmLoadText(GetResourceInstance(), tables_.typeNameId, name)))
    return S_OK;
  return KyOpmGetDisplayName(GetResourceInstance(), tables_.map, id, name);
}

HRESULT IOPMPropertyExtensionImpl::Editable(DISPID id, bool* editable) {
  return KyOpmEditable(tables_.map, id, editable);
}

HRESULT IOPMPropertyExtensionImpl::ShowProperty(DISPID id, bool* shown) {
  return KyOpmShowProperty(tables_.map, id, shown);
}

HRESULT IOPMPropertyExtensionImpl::GetElementStrings(DISPID id, OdArray<BSTR>* names,
                                                     OdArray<LONG>* cookies) {
  return KyOpmGetElementString(GetResourceInstance(), tables_.map, id, names, cookies);
}

HRESULT IOPMPropertyExtensionImpl::GetElementGrouping(DISPID id, LONG* grouping) {
  return KyOpmGetElementGrouping(GetResourceInstance(), tables_.map, id, grouping);
}

HRESULT IOPMPropertyExtensionImpl::GetToolTip(DISPID id, BSTR* text) {
  if (!text) return E_POINTER;
  const auto own = tables_.toolTipIds.find(id);
  if (own != tables_.toolTipIds.end() && SUCCEEDED(KyOpmLoadText(GetResourceInstance(), own->second, text)))
    return S_OK;
  return SUCCEEDED(KyOpmGetToolTip(id, text)) ? S_OK : E_NOTIMPL;
}

HRESULT IOPMPropertyExtensionImpl::GetDisplayString(DISPID id, BSTR* text) {
  return KyOpmGetDisplayString(tables_.map, id, text);
}

HRESULT IOPMPropertyExtensionImpl::GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts,
                                                        OdArray<LONG>* cookies) {
  return KyOpmGetPredefinedStrings(GetResourceInstance(), tables_.map, id, texts, cookies);
}

HRESULT IOPMPropertyExtensionImpl::GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) {
  return KyOpmGetPredefinedValue(tables_.map, id, cookie, value);
}

HRESULT IOPMPropertyExtensionImpl::GetPropTextColor(const VARIANT& property, ULONG* color) {
  return KyOpmGetPropTextColor(tables_.display, property, color);
}

HRESULT IOPMPropertyExtensionImpl::GetPropertyWeight(const VARIANT& property, LONG* weight) {
  return KyOpmGetPropertyWeight(tables_.display, property, weight);
}

HRESULT IOPMPropertyExtensionImpl::MapPropertyToCategory(DISPID id, PROPCAT* category) {
  return KyOpmMapPropertyToCategory(tables_.map, id, category);
}

HRESULT IOPMPropertyExtensionImpl::GetCategoryName(PROPCAT category, LCID, BSTR* name) {
  const HRESULT result = KyOpmGetCategoryName(GetResourceInstance(), tables_.map, category, name);
  return result == S_FALSE ? KyOpmGetCategoryName(GetResourceInstance(), tables_.categories, category, name)
                           : result;
}

HRESULT IOPMPropertyExtensionImpl::GetCategoryDescription(PROPCAT category, LCID, BSTR* description) {
  return KyOpmGetCategoryDescription(GetResourceInstance(), tables_.categories, category, description);
}

HRESULT IOPMPropertyExtensionImpl::GetCategoryWeight(PROPCAT category, LONG* weight) {
  return KyOpmGetCategoryWeight(tables_.categories, category, weight);
}

HRESULT IOPMPropertyExtensionImpl::GetParentCategory(PROPCAT category, PROPCAT* parent) {
  return KyOpmGetParentCategory(tables_.categories, category, parent);
}

bool IOPMPropertyExtensionImpl::isPaletteInterface(const IID& iid) {
  return isOneOf<IOPMPropertyExtension, IPerPropertyBrowsing, IOPMPropertyExpander, IOPMPropertyToolTips,
                 IKyPiPropertyDisplay, IKyPiCategorizeProperties, ICategorizeProperties>(iid);
}
