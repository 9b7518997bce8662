// What the property palette asks of an automation object, beyond the general interfaces of a browser.
#pragma once

#include "ole/PropertyBrowsing.h"

struct IOPMPropertyExtension : virtual IUnknown {
  static constexpr IID kIid = "{DC6F3980-9C9F-43C1-BFE4-5260083B7F2F}"_guid;

  virtual HRESULT GetDisplayName(DISPID id, BSTR* name) = 0;
  virtual HRESULT Editable(DISPID id, bool* editable) = 0;
  virtual HRESULT ShowProperty(DISPID id, bool* shown) = 0;
};

// Shows a point as a row for each of its elements, and a list of points as groups of such rows.
struct IOPMPropertyExpander : virtual IUnknown {
  static constexpr IID kIid = "{00CC6ED5-5D5E-4CFF-A44F-72EC15834472}"_guid;

  virtual HRESULT GetElementValue(DISPID id, LONG cookie, VARIANT* value) = 0;
  virtual HRESULT SetElementValue(DISPID id, LONG cookie, const VARIANT& value) = 0;
  virtual HRESULT GetElementStrings(DISPID id, OdArray<BSTR>* names, OdArray<LONG>* cookies) = 0;
  // How many elements make a group.
  virtual HRESULT GetElementGrouping(DISPID id, LONG* grouping) = 0;
  virtual HRESULT GetGroupCount(DISPID id, LONG* count) = 0;
};

struct IOPMPropertyToolTips : virtual IUnknown {
  static constexpr IID kIid = "{37E6D97D-1781-4EDA-99BA-A8AC81631F5F}"_guid;

  virtual HRESULT GetToolTip(DISPID id, BSTR* text) = 0;
};

// The look of a row. The property is given by its DISPID.
struct IKyPiPropertyDisplay : virtual IUnknown {
  static constexpr IID kIid = "{13CC000C-2E5E-4F27-88F2-80A9617CD737}"_guid;

  virtual HRESULT GetCustomPropertyCtrl(const VARIANT& property, LCID locale, BSTR* control) = 0;
  virtual HRESULT GetPropertyIcon(const VARIANT& property, ComPtr<IUnknown>* icon) = 0;
  virtual HRESULT GetPropTextColor(const VARIANT& property, ULONG* color) = 0;
  virtual HRESULT IsFullView(const VARIANT& property, bool* fullView, ULONG* height) = 0;
  // Rows and categories are shown by ascending weight.
  virtual HRESULT GetPropertyWeight(const VARIANT& property, LONG* weight) = 0;
};

// It begins with the two members of ICategorizeProperties, but answers them apart: its category names include
// those of the categories that the palette predefines.
struct IKyPiCategorizeProperties : virtual IUnknown {
  static constexpr IID kIid = "{DA4337F2-2DEF-489D-BFF4-01AF83A1EB3B}"_guid;

  virtual HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) = 0;
  virtual HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) = 0;
  virtual HRESULT GetCategoryDescription(PROPCAT category, LCID locale, BSTR* description) = 0;
  virtual HRESULT GetCategoryWeight(PROPCAT category, LONG* weight) = 0;
  virtual HRESULT GetParentCategory(PROPCAT category, PROPCAT* parent) = 0;
  virtual HRESULT GetUniqueID(BSTR* id) = 0;
  virtual HRESULT GetCommandButtons(PROPCAT category, VARIANT* buttons) = 0;
};
