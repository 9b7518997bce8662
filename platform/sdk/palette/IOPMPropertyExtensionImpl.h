// The palette interfaces of an automation object, answered from the tables of its class. A class overrides
// what depends on the state of its drawing object.
#pragma once

#include <map>

#include "sdk/palette/KyOpm.h"
#include "sdk/palette/PaletteInterfaces.h"

struct KyOpmTables {
  OdArray<KYVO_OPMPROPMAP_ENTRY> map;
  OdArray<PER_PROP_DISP_ENTRY> display;
  OdArray<CATEGORY_ENTRY> categories;
  // The ids of texts; a class without a type name has 0.
  std::uint32_t typeNameId = 0;
  std::map<DISPID, std::uint32_t> toolTipIds;
};

// Where the four classes below find what they answer.
class KyOpmTableOwner {
 protected:
  ~KyOpmTableOwner() = default;

  virtual const KyOpmTables& tables() const = 0;
  // The library that has the texts.
  virtual HINSTANCE GetResourceInstance() const = 0;
};

class IOPMPropertyExtensionImpl : public virtual IOPMPropertyExtension,
                                  public virtual IOPMPropertyExpander,
                                  public virtual IPerPropertyBrowsing,
                                  public virtual ICategorizeProperties,
                                  protected virtual KyOpmTableOwner {
 public:
  HRESULT GetDisplayName(DISPID id, BSTR* name) final;
  HRESULT Editable(DISPID id, bool* editable) override;
  HRESULT ShowProperty(DISPID id, bool* shown) override;

  HRESULT GetElementStrings(DISPID id, OdArray<BSTR>* names, OdArray<LONG>* cookies) final;
  HRESULT GetElementGrouping(DISPID id, LONG* grouping) final;
  HRESULT GetGroupCount(DISPID, LONG*) override { return E_NOTIMPL; }

  HRESULT GetDisplayString(DISPID id, BSTR* text) final;
  HRESULT MapPropertyToPage(DISPID id, CLSID* page) final;
  HRESULT GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts, OdArray<LONG>* cookies) override;
  HRESULT GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) override;

  HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) final;
  // Names only the object's own categories: S_FALSE for one that the palette predefines.
  HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) final;
};

class IOPMPropertyToolTipsImpl : public virtual IOPMPropertyToolTips, protected virtual KyOpmTableOwner {
 public:
  HRESULT GetToolTip(DISPID id, BSTR* text) final;
};

class IKyPiPropertyDisplayImpl : public virtual IKyPiPropertyDisplay, protected virtual KyOpmTableOwner {
 public:
  HRESULT GetCustomPropertyCtrl(const VARIANT& property, LCID locale, BSTR* control) final;
  HRESULT GetPropertyIcon(const VARIANT& property, ComPtr<IUnknown>* icon) final;
  HRESULT GetPropTextColor(const VARIANT& property, ULONG* color) final;
  HRESULT IsFullView(const VARIANT& property, bool* fullView, ULONG* height) final;
  HRESULT GetPropertyWeight(const VARIANT& property, LONG* weight) final;
};

class IKyPiCategorizePropertiesImpl : public virtual IKyPiCategorizeProperties,
                                      protected virtual KyOpmTableOwner {
 public:
  HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) final;
  HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) final;
  HRESULT GetCategoryDescription(PROPCAT category, LCID locale, BSTR* description) final;
  HRESULT GetCategoryWeight(PROPCAT category, LONG* weight) final;
  HRESULT GetParentCategory(PROPCAT category, PROPCAT* parent) final;
  HRESULT GetUniqueID(BSTR*) final { return E_NOTIMPL; }
  HRESULT GetCommandButtons(PROPCAT category, VARIANT* buttons) final;
};
