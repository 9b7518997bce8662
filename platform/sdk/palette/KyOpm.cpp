/*
 * Answers the palette's questions by searching tables that the caller passes in, and keeps nothing
 * between calls. Most answers start from a row found by its id: a field of the row goes straight
 * to the output, while a text id first goes through the resource library. Lists are single texts
 * split at ";", and a position in the split list is the cookie by which the palette later asks for
 * the value at that place. The result code tells a missing row (E_INVALIDARG) from a row that has
 * no such list (E_NOTIMPL).
 */
#include "sdk/palette/KyOpm.h"

#include <algorithm>
#include <numeric>

#include "base/Text.h"
#include "sdk/palette/GeneralProperties.h"
#include "sdk/palette/PaletteInterfaces.h"

namespace {

// Serves all three tables, since each row type has an id and property ids and categories both pass
// as 32-bit integers. Callers must test the result for null before they read a field.
template <class Row>
const Row* findRow(std::span<const Row> table, std::int32_t id) {
  return findBy(table, &Row::id, id);
}

// A property that holds no DISPID gives null, so the callers answer it like an unknown id, with
// E_INVALIDARG.
const PER_PROP_DISP_ENTRY* findDisplayRow(KyOpmDisplay display, const VARIANT& property) {
  const auto* id = property.getIf<DISPID>();
  return id ? findRow(display, *id) : nullptr;
}

// The empty text has its own case so that it counts as no fields at all: answerList and
// KyOpmGetElementGrouping rely on a count of 0 there.
OdArray<OdString> fieldsOf(std::wstring_view list) {
  return list.empty() ? OdArray<OdString>() : split(list, L';');
}

// A text that is missing from the library ends as an empty list too, and so as E_NOTIMPL. The
// outputs are then neither checked nor touched.
HRESULT answerList(HINSTANCE resources, std::uint32_t textId, OdArray<BSTR>* texts, OdArray<LONG>* cookies) {
  OdArray<BSTR> strings = fieldsOf(LoadStringW(resources, textId));
  return strings.empty() ? E_NOTIMPL : KyOpmAnswerStrings(std::move(strings), texts, cookies);
}

}  // namespace

HRESULT KyOpmAnswerStrings(OdArray<BSTR> strings, OdArray<BSTR>* texts, OdArray<LONG>* cookies) {
  // Both pointers are checked before either output is written, so a failure cannot leave texts
  // without cookies.
  if (!texts || !cookies) return E_POINTER;
  // The cookies are sized while the strings are still here, because the last line moves them away.
  // Three strings get the cookies 0, 1 and 2.
  cookies->resize(strings.size());
  std::iota(cookies->begin(), cookies->end(), 0);
  return answer(texts, std::move(strings));
}

HRESULT KyOpmLoadText(HINSTANCE resources, std::uint32_t textId, BSTR* text) {
  // The text is stored before it is tested, so E_INVALID_STATE does overwrite the output, unlike
  // the failures for a missing row.
  if (FAILED(answer(text, LoadStringW(resources, textId)))) return E_POINTER;
  return text->empty() ? E_INVALID_STATE : S_OK;
}

HRESULT KyOpmGetDisplayName(HINSTANCE resources, KyOpmMap map, DISPID id, BSTR* name) {
  const auto* row = findRow(map, id);
  return row ? KyOpmLoadText(resources, row->nameId, name) : E_INVALIDARG;
}

HRESULT KyOpmShowProperty(KyOpmMap map, DISPID id, bool* shown) {
  // Having a row is what makes a property visible, so a missing one is an ordinary answer here and
  // no error.
  return answer(shown, findRow(map, id) != nullptr);
}

HRESULT KyOpmEditable(KyOpmMap map, DISPID id, bool* editable) {
  const auto* row = findRow(map, id);
  // The flags are bits and may be combined: 0x10002 is both grouped and editable.
  return answer(editable, row && (row->flags & kOpmEditable));
}

HRESULT KyOpmGetDisplayString(KyOpmMap map, DISPID id, BSTR* text) {
  if (!text) return E_POINTER;
  // Nothing is written to the text in either case. S_FALSE passes SUCCEEDED, so a caller must
  // compare the code itself before it uses the text.
  return findRow(map, id) ? S_FALSE : E_INVALIDARG;
}

HRESULT KyOpmMapPropertyToPage(KyOpmMap, DISPID, CLSID*) { return E_NOTIMPL; }

HRESULT KyOpmGetPredefinedStrings(HINSTANCE resources, KyOpmMap map, DISPID id, OdArray<BSTR>* texts,
                                  OdArray<LONG>* cookies) {
  const auto* row = findRow(map, id);
  return row ? answerList(resources, row->predefinedStringsId, texts, cookies) : E_INVALIDARG;
}

HRESULT KyOpmGetPredefinedValue(KyOpmMap map, DISPID id, LONG cookie, VARIANT* value) {
  if (!value) return E_POINTER;
  const auto* row = findRow(map, id);
  const OdArray<OdString> values = fieldsOf(row ? row->predefinedValues : L"");
  // The cookie is the index that KyOpmAnswerStrings gave to the string at the same place. With the
  // values "0;10;20", cookie 2 gives the integer 20 and cookie 3 gives E_INVALIDARG, so a list of
  // strings longer than its values has choices that cannot be set.
  return isIndexOf(values, cookie) ? VariantChangeType(*value, values[cookie], VT_I4) : E_INVALIDARG;
}

HRESULT KyOpmGetElementString(HINSTANCE resources, KyOpmMap map, DISPID id, OdArray<BSTR>* names,
                              OdArray<LONG>* cookies) {
  const auto* row = findRow(map, id);
  return row ? answerList(resources, row->elementNamesId, names, cookies) : E_INVALIDARG;
}

HRESULT KyOpmGetElementGrouping(HINSTANCE resources, KyOpmMap map, DISPID id, LONG* grouping) {
  const auto* row = findRow(map, id);
  if (!row) return E_INVALIDARG;
  // The size of a group is the number of element names: a grouped row with the names "X;Y;Z"
  // answers 3. A grouped row whose text is missing answers 0, as an ungrouped one does.
  return answer(grouping, row->flags & kOpmGrouped
                              ? countOf(fieldsOf(LoadStringW(resources, row->elementNamesId)))
                              : 0);
}

HRESULT KyOpmGetToolTip(DISPID id, BSTR* text) {
  return generalProperties().as<IOPMPropertyToolTips>()->GetToolTip(id, text);
}

HRESULT KyOpmGetCustomPropertyCtrl(KyOpmDisplay, const VARIANT&, LCID, BSTR*) { return E_NOTIMPL; }

HRESULT KyOpmGetPropertyIcon(HINSTANCE, KyOpmDisplay, const VARIANT&, ComPtr<IUnknown>*) { return E_NOTIMPL; }

HRESULT KyOpmGetPropTextColor(KyOpmDisplay display, const VARIANT& property, ULONG* color) {
  const auto* row = findDisplayRow(display, property);
  return row ? answer(color, row->textColor) : E_INVALIDARG;
}

HRESULT KyOpmIsPropFullView(KyOpmDisplay, const VARIANT&, bool*, ULONG*) { return E_NOTIMPL; }

HRESULT KyOpmGetPropertyWeight(KyOpmDisplay display, const VARIANT& property, LONG* weight) {
  const auto* row = findDisplayRow(display, property);
  return row ? answer(weight, row->weight) : E_INVALIDARG;
}

HRESULT KyOpmMapPropertyToCategory(KyOpmMap map, DISPID id, PROPCAT* category) {
  const auto* row = findRow(map, id);
  return row ? answer(category, row->category) : E_INVALIDARG;
}

HRESULT KyOpmGetCategoryName(HINSTANCE resources, KyOpmMap map, PROPCAT category, BSTR* name) {
  // Many rows may share a category, and one of them with a name id is enough; the first such row
  // in the table wins. Rows that leave the id at 0 are passed over.
  const auto found = std::ranges::find_if(map, [&](const KYVO_OPMPROPMAP_ENTRY& row) {
    return row.category == category && row.categoryNameId != 0;
  });
  return found == map.end() ? S_FALSE : KyOpmLoadText(resources, found->categoryNameId, name);
}

HRESULT KyOpmGetCategoryName(HINSTANCE resources, KyOpmCategories categories, PROPCAT category, BSTR* name) {
  // The predefined categories come first, so a class cannot rename one of them by a row with the
  // same id.
  if (const PredefinedCategory* predefined = findPredefinedCategory(category)) {
    return answer(name, predefined->name);
  }
  const auto* row = findRow(categories, category);
  return row ? KyOpmLoadText(resources, row->nameId, name) : E_INVALIDARG;
}

HRESULT KyOpmGetCategoryDescription(HINSTANCE resources, KyOpmCategories categories, PROPCAT category,
                                    BSTR* description) {
  const auto* row = findRow(categories, category);
  return row ? KyOpmLoadText(resources, row->descriptionId, description) : E_INVALIDARG;
}

HRESULT KyOpmGetCategoryWeight(KyOpmCategories categories, PROPCAT category, LONG* weight) {
  const auto* row = findRow(categories, category);
  return row ? answer(weight, row->weight) : E_INVALIDARG;
}

HRESULT KyOpmGetParentCategory(KyOpmCategories categories, PROPCAT category, PROPCAT* parent) {
  const auto* row = findRow(categories, category);
  // A row that sets no parent succeeds with 0, the default of the field.
  return row ? answer(parent, row->parent) : E_INVALIDARG;
}

HRESULT KyOpmGetCategoryCommandButtons(HINSTANCE, PROPCAT, VARIANT*) { return E_NOTIMPL; }
