#include "palette/PaletteRows.h"

#include <algorithm>

#include "base/Format.h"
#include "sdk/Units.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/palette/GeneralProperties.h"
#include "sdk/palette/PaletteInterfaces.h"

namespace host {
namespace {

using Choices = OdArray<PaletteRow::Choice>;

constexpr LCID kDefaultLocale = 0x800;

// Gives the row its category and its weight.
void place(PaletteRow& row, const ComPtr<IUnknown>& describer, DISPID id) {
  row.category = PROPCAT_Misc;
  if (const auto categories = describer.as<ICategorizeProperties>()) {
    categories->MapPropertyToCategory(id, &row.category);
    categories->GetCategoryName(row.category, kDefaultLocale, &row.categoryName);
  }
  if (const PredefinedCategory* predefined = findPredefinedCategory(row.category)) {
    row.categoryName = predefined->name;
  }
  if (const auto display = describer.as<IKyPiPropertyDisplay>()) display->GetPropertyWeight(id, &row.weight);
}

Choices predefinedChoices(const ComPtr<IPerPropertyBrowsing>& browsing, DISPID id) {
  OdArray<BSTR> texts;
  OdArray<LONG> cookies;
  if (!browsing || FAILED(browsing->GetPredefinedStrings(id, &texts, &cookies))) return {};
  Choices choices;
  for (std::size_t i = 0; i < std::min(texts.size(), cookies.size()); ++i) {
    if (VARIANT value; SUCCEEDED(browsing->GetPredefinedValue(id, cookies[i], &value))) {
      choices.push_back({texts[i], value});
    }
  }
  return choices;
}

// False when the member has no elements. Those of a list of points carry the number of their point.
bool addElementRows(OdArray<PaletteRow>& rows, PaletteRow row, const ComPtr<IOPMPropertyExpander>& expander,
                    DISPID id) {
  OdArray<BSTR> names;
  OdArray<LONG> cookies;
  if (!expander || FAILED(expander->GetElementStrings(id, &names, &cookies))) return false;
  LONG groupCount = 1, grouping = 0;
  const bool isList = SUCCEEDED(expander->GetGroupCount(id, &groupCount));
  expander->GetElementGrouping(id, &grouping);

  for (LONG group = 0; group < groupCount; ++group) {
    for (std::size_t i = 0; i < std::min(names.size(), cookies.size()); ++i) {
      const LONG cookie = group * grouping + cookies[i];
      row.name = isList ? formatText(L"%s%d", names[i], group + 1) : names[i];
      row.set = [=](const VARIANT& value) { return expander->SetElementValue(id, cookie, value); };
      if (SUCCEEDED(expander->GetElementValue(id, cookie, &row.value))) rows.push_back(row);
    }
  }
  return true;
}

void addMemberRow(OdArray<PaletteRow>& rows, const ComPtr<IDispatch>& object,
                  const ComPtr<IOPMPropertyExtension>& describer, const MemberInfo& member) {
  const DISPID id = member.id;
  bool shown = false, editable = false;
  if (FAILED(describer->ShowProperty(id, &shown)) || !shown) return;
  describer->Editable(id, &editable);

  PaletteRow row;
  row.readOnly = !editable || !member.operation(DISPATCH_PROPERTYPUT);
  place(row, describer, id);
  if (const auto toolTips = describer.as<IOPMPropertyToolTips>()) toolTips->GetToolTip(id, &row.toolTip);
  if (addElementRows(rows, row, describer.as<IOPMPropertyExpander>(), id)) return;
  if (FAILED(describer->GetDisplayName(id, &row.name))) return;
  if (FAILED(object->Invoke(id, DISPATCH_PROPERTYGET, {}, &row.value)) || row.value.getIf<SAFEARRAY>()) {
    return;
  }
  row.isAngle = member.alias == &kyvoTypeLibrary().angle;
  row.choices = predefinedChoices(describer.as<IPerPropertyBrowsing>(), id);
  row.set = [=](const VARIANT& value) { return object->Invoke(id, DISPATCH_PROPERTYPUT, {value}, nullptr); };
  rows.push_back(std::move(row));
}

Choices enumeratedChoices(const ComPtr<IDynamicEnumProperty>& property) {
  LONG count = 0;
  if (property) property->GetNumPropertyValues(&count);
  Choices choices;
  for (LONG i = 0; i < count; ++i) {
    PaletteRow::Choice choice;
    if (SUCCEEDED(property->GetPropValueName(i, &choice.text)) &&
        SUCCEEDED(property->GetPropValueData(i, &choice.value))) {
      choices.push_back(std::move(choice));
    }
  }
  return choices;
}

// A property with choices does not name its units, but the texts of the choices show them.
bool holdsAngles(IDynamicProperty& property, const Choices& choices) {
  if (BSTR units; SUCCEEDED(property.GetCurrentValueName(&units))) return units == kAngleValueName;
  return std::ranges::any_of(choices, [](const PaletteRow::Choice& choice) {
    const auto* real = choice.value.getIf<double>();
    return real && choice.text != kydbRToS(*real) && choice.text == kydbRawAngToS(*real);
  });
}

void addPropertyRow(OdArray<PaletteRow>& rows, const ComPtr<IDynamicProperty>& property,
                    std::int64_t objectId) {
  PaletteRow row;
  bool enabled = false;
  if (FAILED(property->IsPropertyEnabled(objectId, &enabled)) || !enabled) return;
  if (FAILED(property->GetDisplayName(&row.name)) ||
      FAILED(property->GetCurrentValueData(objectId, &row.value))) {
    return;
  }
  row.isDynamic = true;
  property->GetDescription(&row.toolTip);
  property->IsPropertyReadOnly(&row.readOnly);
  place(row, property, DISPID_UNKNOWN);
  row.choices = enumeratedChoices(property.as<IDynamicEnumProperty>());
  row.isAngle = holdsAngles(*property, row.choices);
  row.set = [=](const VARIANT& value) { return property->SetCurrentValueData(objectId, value); };
  if (const auto dialog = property.as<IDynamicDialogProperty>()) dialog->GetCustomDialogProc(&row.button);
  rows.push_back(std::move(row));
}

}  // namespace

void addMemberRows(OdArray<PaletteRow>& rows, const ComPtr<IDispatch>& object,
                   const ComPtr<IUnknown>& describer) {
  const auto extension = describer.as<IOPMPropertyExtension>();
  if (!extension) return;
  for (const InterfaceInfo* info = &object->GetTypeInfo(); info; info = info->base) {
    for (const MemberInfo& member : info->members) addMemberRow(rows, object, extension, member);
  }
}

void addSourceRows(OdArray<PaletteRow>& rows, const ComPtr<IDispatch>& object, IPropertySource& source) {
  VARIANT properties;
  source.GetProperties(object.get(), &properties);
  const std::int64_t objectId = objectIdOf(object.get()).asOldId();
  for (const ComPtr<IUnknown>& item : properties.objects().value_or(OdArray<ComPtr<IUnknown>>())) {
    if (const auto property = item.as<IDynamicProperty>()) addPropertyRow(rows, property, objectId);
  }
}

}  // namespace host
