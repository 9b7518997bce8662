#include "palette/PropertyPalette.h"

#include <algorithm>
#include <tuple>

#include "base/Text.h"
#include "palette/PaletteRows.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/palette/GeneralProperties.h"
#include "sdk/palette/PaletteInterfaces.h"
#include "sdk/palette/PaletteRegistries.h"

namespace host {
namespace {

// Each name counts once, however many of the class and its parents have it.
OdArray<ComPtr<IPropertySource>> sourcesOf(const OdRxClass& objectClass,
                                           const OPMDynamicPropertyMapEntry* entry) {
  OdArray<BSTR> names;
  OdArray<ComPtr<IPropertySource>> sources;
  const auto add = [&](const ComPtr<IPropertySource>& source) {
    BSTR name;
    if (!source || FAILED(source->get_Name(&name)) || contains(names, name)) return;
    names.push_back(name);
    sources.push_back(source);
  };
  for (const OdRxClass* rxClass = &objectClass; rxClass; rxClass = rxClass->parent()) {
    for (const BSTR& name : perInstanceExtensionOf(rxClass).GetObjectPropertySourceNames()) {
      add(perInstancePropertySources().GetPropertySourceAt(name));
    }
  }
  if (entry && objectClass.isDerivedFrom(entry->rxClass())) {
    ComPtr<IUnknown> created;
    entry->create(nullptr, entry->iid, &created);
    add(created.as<IPropertySource>());
  }
  return sources;
}

LONG categoryWeight(const ComPtr<IKyPiCategorizeProperties>& categories, PROPCAT category) {
  const PredefinedCategory* predefined = findPredefinedCategory(category);
  LONG weight = predefined ? predefined->weight : PaletteRow::kNoWeight;
  if (categories) categories->GetCategoryWeight(category, &weight);
  return weight;
}

}  // namespace

PropertyPalette::PropertyPalette(const ComPtr<IDispatch>& object,
                                 const OPMDynamicPropertyMapEntry* moduleEntry) {
  const OdRxClass& objectClass = *objectIdOf(object.get()).safeOpenObject()->isA();
  if (const auto extension = object.as<IOPMPropertyExtension>()) {
    extension->GetDisplayName(kObjectNameDispId, &typeName_);
  }

  addMemberRows(rows_, object, propertyExtensionOf(&objectClass).GetPropertyManager());
  addMemberRows(rows_, object, object);
  for (const auto& source : sourcesOf(objectClass, moduleEntry)) addSourceRows(rows_, object, *source);

  const auto categories = object.as<IKyPiCategorizeProperties>();
  std::ranges::stable_sort(rows_, {}, [&](const PaletteRow& row) {
    return std::tuple(categoryWeight(categories, row.category), row.category, row.weight);
  });
}

const PaletteRow* PropertyPalette::find(const OdString& name) const {
  const auto rank = [&](const PaletteRow& row) { return std::pair(row.isDynamic, row.name == name); };
  const PaletteRow* best = nullptr;
  for (const PaletteRow& row : rows_) {
    if (equalsIgnoreCase(row.name, name) && (!best || rank(row) > rank(*best))) best = &row;
  }
  return best;
}

}  // namespace host
