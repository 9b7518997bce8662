/*
 * Implements the palette's interfaces by handing each question to a KyOpm function, together with
 * the tables that tables() supplies and, where text or icons are loaded, the module's resource
 * instance. Most methods are plain forwarding; the type name, tool tips and category names try a
 * second source when the first has nothing. No state is kept here, so the answers depend on the
 * tables and the resources.
 */
#include "sdk/palette/IOPMPropertyExtensionImpl.h"

#include "sdk/automation/KyvoInterfaces.h"

HRESULT IOPMPropertyExtensionImpl::GetDisplayName(DISPID id, BSTR* name) {
  // The object name row shows the type's own name from the resources. If that text cannot be
  // loaded, the row is named from the map like any other.
  if (id == kObjectNameDispId && SUCCEEDED(KyOpmLoadText(GetResourceInstance(), tables().typeNameId, name))) {
    return S_OK;
  }
  return KyOpmGetDisplayName(GetResourceInstance(), tables().map, id, name);
}

HRESULT IOPMPropertyExtensionImpl::Editable(DISPID id, bool* editable) {
  return KyOpmEditable(tables().map, id, editable);
}

HRESULT IOPMPropertyExtensionImpl::ShowProperty(DISPID id, bool* shown) {
  return KyOpmShowProperty(tables().map, id, shown);
}

// Names and cookies are filled side by side, so a cookie belongs to the name at its index.
HRESULT IOPMPropertyExtensionImpl::GetElementStrings(DISPID id, OdArray<BSTR>* names,
                                                     OdArray<LONG>* cookies) {
  return KyOpmGetElementString(GetResourceInstance(), tables().map, id, names, cookies);
}

HRESULT IOPMPropertyExtensionImpl::GetElementGrouping(DISPID id, LONG* grouping) {
  return KyOpmGetElementGrouping(GetResourceInstance(), tables().map, id, grouping);
}

HRESULT IOPMPropertyExtensionImpl::GetDisplayString(DISPID id, BSTR* text) {
  return KyOpmGetDisplayString(tables().map, id, text);
}

HRESULT IOPMPropertyExtensionImpl::MapPropertyToPage(DISPID id, CLSID* page) {
  return KyOpmMapPropertyToPage(tables().map, id, page);
}

HRESULT IOPMPropertyExtensionImpl::GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts,
                                                        OdArray<LONG>* cookies) {
  return KyOpmGetPredefinedStrings(GetResourceInstance(), tables().map, id, texts, cookies);
}

// The cookie is one that GetPredefinedStrings gave out for the same id; both methods use the same
// map, which is what makes the cookie meaningful here.
HRESULT IOPMPropertyExtensionImpl::GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) {
  return KyOpmGetPredefinedValue(tables().map, id, cookie, value);
}

HRESULT IOPMPropertyExtensionImpl::MapPropertyToCategory(DISPID id, PROPCAT* category) {
  return KyOpmMapPropertyToCategory(tables().map, id, category);
}

HRESULT IOPMPropertyExtensionImpl::GetCategoryName(PROPCAT category, LCID, BSTR* name) {
  // Looks in the map alone and returns S_FALSE unchanged, unlike the IKyPiCategorizePropertiesImpl
  // version, which goes on to a second table.
  return KyOpmGetCategoryName(GetResourceInstance(), tables().map, category, name);
}

HRESULT IOPMPropertyToolTipsImpl::GetToolTip(DISPID id, BSTR* text) {
  if (!text) return E_POINTER;
  const auto own = tables().toolTipIds.find(id);
  // An entry in the table is not enough, since its text may fail to load; in that case the general
  // tool tip below is tried.
  if (own != tables().toolTipIds.end() &&
      SUCCEEDED(KyOpmLoadText(GetResourceInstance(), own->second, text))) {
    return S_OK;
  }
  // Whatever the failure was, the caller sees E_NOTIMPL, meaning that there is no tool tip.
  return SUCCEEDED(KyOpmGetToolTip(id, text)) ? S_OK : E_NOTIMPL;
}

// The display methods identify a property by a variant and not by a DISPID, and use the display
// table in place of the map.
HRESULT IKyPiPropertyDisplayImpl::GetCustomPropertyCtrl(const VARIANT& property, LCID locale, BSTR* control) {
  return KyOpmGetCustomPropertyCtrl(tables().display, property, locale, control);
}

HRESULT IKyPiPropertyDisplayImpl::GetPropertyIcon(const VARIANT& property, ComPtr<IUnknown>* icon) {
  return KyOpmGetPropertyIcon(GetResourceInstance(), tables().display, property, icon);
}

HRESULT IKyPiPropertyDisplayImpl::GetPropTextColor(const VARIANT& property, ULONG* color) {
  return KyOpmGetPropTextColor(tables().display, property, color);
}

HRESULT IKyPiPropertyDisplayImpl::IsFullView(const VARIANT& property, bool* fullView, ULONG* height) {
  return KyOpmIsPropFullView(tables().display, property, fullView, height);
}

HRESULT IKyPiPropertyDisplayImpl::GetPropertyWeight(const VARIANT& property, LONG* weight) {
  return KyOpmGetPropertyWeight(tables().display, property, weight);
}

// Uses the same function and map as IOPMPropertyExtensionImpl, so both interfaces put a property
// in the same category.
HRESULT IKyPiCategorizePropertiesImpl::MapPropertyToCategory(DISPID id, PROPCAT* category) {
  return KyOpmMapPropertyToCategory(tables().map, id, category);
}

HRESULT IKyPiCategorizePropertiesImpl::GetCategoryName(PROPCAT category, LCID, BSTR* name) {
  const HRESULT result = KyOpmGetCategoryName(GetResourceInstance(), tables().map, category, name);
  // S_FALSE has to be compared by value, because SUCCEEDED counts it as success. Only that result
  // leads to the categories table; a name that was found, or a real error, is returned as it is.
  return result == S_FALSE ? KyOpmGetCategoryName(GetResourceInstance(), tables().categories, category, name)
                           : result;
}

HRESULT IKyPiCategorizePropertiesImpl::GetCategoryDescription(PROPCAT category, LCID, BSTR* description) {
  return KyOpmGetCategoryDescription(GetResourceInstance(), tables().categories, category, description);
}

// Weight and parent are plain numbers, so no resource instance is needed, unlike for the
// description.
HRESULT IKyPiCategorizePropertiesImpl::GetCategoryWeight(PROPCAT category, LONG* weight) {
  return KyOpmGetCategoryWeight(tables().categories, category, weight);
}

HRESULT IKyPiCategorizePropertiesImpl::GetParentCategory(PROPCAT category, PROPCAT* parent) {
  return KyOpmGetParentCategory(tables().categories, category, parent);
}

// The only category question answered without a table: the category and the resources are all that
// is passed on.
HRESULT IKyPiCategorizePropertiesImpl::GetCommandButtons(PROPCAT category, VARIANT* buttons) {
  return KyOpmGetCategoryCommandButtons(GetResourceInstance(), category, buttons);
}
