// What any property browser may ask of an object about its properties.
#pragma once

#include "ole/Variant.h"

using LCID = std::uint32_t;
// Negative categories are predefined by the browser; the others are the object's own.
using PROPCAT = std::int32_t;

struct IPerPropertyBrowsing : virtual IUnknown {
  static constexpr IID kIid = "{376BD3AA-3845-101B-84ED-08002B2EC713}"_guid;

  virtual HRESULT GetDisplayString(DISPID id, BSTR* text) = 0;
  virtual HRESULT MapPropertyToPage(DISPID id, CLSID* page) = 0;
  // The choices of a property, each with the cookie by which its value is asked for.
  virtual HRESULT GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts, OdArray<LONG>* cookies) = 0;
  virtual HRESULT GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) = 0;
};

struct ICategorizeProperties : virtual IUnknown {
  static constexpr IID kIid = "{4D07FC10-F931-11CE-B001-00AA006884E5}"_guid;

  virtual HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) = 0;
  virtual HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) = 0;
};
