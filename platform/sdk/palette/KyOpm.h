// The tables in which an automation class describes its palette, and the functions that answer the palette's
// questions from them. Texts are given by their ids in a resource library; several in one are separated by
// ";".
//
// A function that finds no row fails, and leaves its outputs alone. The palette has no property pages, custom
// controls, icons, full views or command buttons, so the functions that ask for those answer E_NOTIMPL.
#pragma once

#include <span>

#include "base/Library.h"
#include "ole/PropertyBrowsing.h"

enum KyOpmRowFlags : std::uint32_t {
  // Its elements together make one group, of which the object may have several.
  kOpmGrouped = 0x2,
  kOpmEditable = 0x10000,
};

struct KYVO_OPMPROPMAP_ENTRY {
  DISPID id;
  std::uint32_t nameId;
  PROPCAT category;
  std::uint32_t categoryNameId;
  std::uint32_t elementNamesId;
  std::uint32_t predefinedStringsId;
  // Whole numbers, in the order of those strings.
  const wchar_t* predefinedValues;
  std::uint32_t flags;
};

struct PER_PROP_DISP_ENTRY {
  static constexpr ULONG kWindowTextColor = 0x80000008;

  DISPID id;
  LONG weight;
  ULONG textColor = kWindowTextColor;
};

struct CATEGORY_ENTRY {
  PROPCAT id;
  LONG weight;
  std::uint32_t nameId = 0;
  std::uint32_t descriptionId = 0;
  PROPCAT parent = 0;
};

using KyOpmMap = std::span<const KYVO_OPMPROPMAP_ENTRY>;
using KyOpmDisplay = std::span<const PER_PROP_DISP_ENTRY>;
using KyOpmCategories = std::span<const CATEGORY_ENTRY>;

// For an object's own choices and elements too: each text gets its index as its cookie.
HRESULT KyOpmAnswerStrings(OdArray<BSTR> strings, OdArray<BSTR>* texts, OdArray<LONG>* cookies);
// E_INVALID_STATE and the empty text when the library lacks it.
HRESULT KyOpmLoadText(HINSTANCE resources, std::uint32_t textId, BSTR* text);

HRESULT KyOpmGetDisplayName(HINSTANCE resources, KyOpmMap map, DISPID id, BSTR* name);
// Both are false for a property without a row.
HRESULT KyOpmShowProperty(KyOpmMap map, DISPID id, bool* shown);
HRESULT KyOpmEditable(KyOpmMap map, DISPID id, bool* editable);
// S_FALSE: the value speaks for itself.
HRESULT KyOpmGetDisplayString(KyOpmMap map, DISPID id, BSTR* text);
HRESULT KyOpmMapPropertyToPage(KyOpmMap map, DISPID id, CLSID* page);
HRESULT KyOpmGetPredefinedStrings(HINSTANCE resources, KyOpmMap map, DISPID id, OdArray<BSTR>* texts,
                                  OdArray<LONG>* cookies);
HRESULT KyOpmGetPredefinedValue(KyOpmMap map, DISPID id, LONG cookie, VARIANT* value);
HRESULT KyOpmGetElementString(HINSTANCE resources, KyOpmMap map, DISPID id, OdArray<BSTR>* names,
                              OdArray<LONG>* cookies);
// 0 for a row that is not grouped.
HRESULT KyOpmGetElementGrouping(HINSTANCE resources, KyOpmMap map, DISPID id, LONG* grouping);
// The palette's own, for a standard member.
HRESULT KyOpmGetToolTip(DISPID id, BSTR* text);

HRESULT KyOpmGetCustomPropertyCtrl(KyOpmDisplay display, const VARIANT& property, LCID locale, BSTR* control);
HRESULT KyOpmGetPropertyIcon(HINSTANCE resources, KyOpmDisplay display, const VARIANT& property,
                             ComPtr<IUnknown>* icon);
HRESULT KyOpmGetPropTextColor(KyOpmDisplay display, const VARIANT& property, ULONG* color);
HRESULT KyOpmIsPropFullView(KyOpmDisplay display, const VARIANT& property, bool* fullView, ULONG* height);
HRESULT KyOpmGetPropertyWeight(KyOpmDisplay display, const VARIANT& property, LONG* weight);

HRESULT KyOpmMapPropertyToCategory(KyOpmMap map, DISPID id, PROPCAT* category);
// S_FALSE when no row names the category.
HRESULT KyOpmGetCategoryName(HINSTANCE resources, KyOpmMap map, PROPCAT category, BSTR* name);
// It also knows the palette's own categories.
HRESULT KyOpmGetCategoryName(HINSTANCE resources, KyOpmCategories categories, PROPCAT category, BSTR* name);
HRESULT KyOpmGetCategoryDescription(HINSTANCE resources, KyOpmCategories categories, PROPCAT category,
                                    BSTR* description);
HRESULT KyOpmGetCategoryWeight(KyOpmCategories categories, PROPCAT category, LONG* weight);
HRESULT KyOpmGetParentCategory(KyOpmCategories categories, PROPCAT category, PROPCAT* parent);
HRESULT KyOpmGetCategoryCommandButtons(HINSTANCE resources, PROPCAT category, VARIANT* buttons);
