/*
 * Supplies the palette with display names, tool tips and the category for a few standard entity
 * members. Every question about a member goes through findRow, which turns a dispatch id into a
 * member name by the type library and then looks for that name in kRows. Categories are answered
 * from a separate table, which findPredefinedCategory also opens to other code.
 */
#include "sdk/palette/GeneralProperties.h"

#include "ole/ComObject.h"
#include "sdk/automation/KyvoInterfaces.h"
#include "sdk/palette/PaletteInterfaces.h"

namespace {

constexpr PredefinedCategory kCategories[] = {
    {PROPCAT_General, L"General", 1},
    {PROPCAT_Display, L"Display", 1},
    {PROPCAT_Geometry, L"Geometry", 10},
    {PROPCAT_Misc, L"Misc", 35},
};

// A row has the name of its member.
struct GeneralRow {
  // Must match the name in the entity's type information letter for letter; a mismatch compiles,
  // but the row is no longer found.
  std::wstring_view member;
  const wchar_t* toolTip;
};

constexpr GeneralRow kRows[] = {
    {L"Layer", L"The layer of the object"},
    {L"Linetype", L"The linetype of the object, or ByLayer"},
    {L"Color", L"The number of the object's colour; 256 is that of its layer"},
};

// Id 0x501 leads to Layer and so to the first row. Id 0x500 is a member too, TrueColor, but has no
// row and gives null.
const GeneralRow* findRow(DISPID id) {
  const MemberInfo* member = kyvoTypeLibrary().entity.findMember(id);
  if (!member) return nullptr;
  return findBy(kRows, &GeneralRow::member, member->name);
}

class GeneralProperties final : public CComObject,
                                public virtual IOPMPropertyExtension,
                                public virtual IOPMPropertyToolTips,
                                public virtual ICategorizeProperties {
 public:
  HRESULT GetDisplayName(DISPID id, BSTR* name) override {
    const GeneralRow* row = findRow(id);
    return row ? answer(name, row->member) : E_INVALIDARG;
  }
  // An id without a row is a normal answer of false here and in ShowProperty, while the name, tool
  // tip and category report E_INVALIDARG for it.
  HRESULT Editable(DISPID id, bool* editable) override { return answer(editable, findRow(id) != nullptr); }
  HRESULT ShowProperty(DISPID id, bool* shown) override { return answer(shown, findRow(id) != nullptr); }
  HRESULT GetToolTip(DISPID id, BSTR* text) override {
    const GeneralRow* row = findRow(id);
    return row ? answer(text, row->toolTip) : E_INVALIDARG;
  }
  HRESULT MapPropertyToCategory(DISPID id, PROPCAT* category) override {
    return findRow(id) ? answer(category, PROPCAT_General) : E_INVALIDARG;
  }
  // Knows all four predefined categories, though the rows here are mapped to General alone. The
  // locale is ignored.
  HRESULT GetCategoryName(PROPCAT category, LCID, BSTR* name) override {
    const PredefinedCategory* predefined = findPredefinedCategory(category);
    return predefined ? answer(name, predefined->name) : E_INVALIDARG;
  }

 private:
  // An interface added to the bases has to be listed here as well, or it will not be recognised
  // when asked for.
  bool implements(const IID& iid) const override {
    return isOneOf<IOPMPropertyExtension, IOPMPropertyToolTips, ICategorizeProperties>(iid);
  }
};

}  // namespace

const PredefinedCategory* findPredefinedCategory(PROPCAT id) {
  return findBy(kCategories, &PredefinedCategory::id, id);
}

ComPtr<IUnknown> generalProperties() { return makeComObject<GeneralProperties>(); }
