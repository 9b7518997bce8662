/*
 * Shows and edits the value list and the maximum of a value set as text. Members are read and put
 * through the wrapper's Invoke under the id member_, and the wrapper is also asked for category,
 * visibility, and the list's name and tooltip. Removing the maximum is the exception: it changes a
 * flag on the parameter itself, as no number could stand for "none".
 */
#include "palette/ValueSetProperties.h"

#include "automation/PaletteTables.h"
#include "base/Text.h"
#include "commands/lookup/CVariTableListDlg.h"
#include "common/ElementClasses.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"
#include "sdk/Units.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/automation/KyAxAccess.h"

namespace {

using Parameter = KyDbBlockPropParameterEntity;

// Empty when it cannot be read.
VARIANT readMember(IDispatch* wrapper, DISPID member) {
  VARIANT value;
  // A null wrapper and a failed call look the same to the callers: an empty variant, which yields
  // no number and no list.
  return wrapper && SUCCEEDED(wrapper->Invoke(member, DISPATCH_PROPERTYGET, {}, &value)) ? value : VARIANT();
}

std::set<double> readValueList(IDispatch* wrapper, DISPID member) {
  const OdArray<double> values = readMember(wrapper, member).numbers().value_or(OdArray<double>());
  // The set sorts and drops duplicates: 5, 2, 5 becomes 2, 5. A member that cannot be read counts
  // as an empty list.
  return {values.begin(), values.end()};
}

// A list is never emptied from here.
void writeValueList(IDispatch* wrapper, DISPID member, const std::set<double>& values) {
  if (!wrapper || values.empty()) return;
  wrapper->Invoke(member, DISPATCH_PROPERTYPUT, {SAFEARRAY::ofDoubles({values.begin(), values.end()})},
                  nullptr);
}

}  // namespace

HRESULT CValueSetProperty::GetCategoryName(PROPCAT category, LCID locale, BSTR* name) {
  const auto categories = wrapper_.as<ICategorizeProperties>();
  return categories ? categories->GetCategoryName(category, locale, name) : E_NOTIMPL;
}

PROPCAT CValueSetProperty::getCategoryId() const {
  // Stays in force when the wrapper does not categorize its members or leaves the output alone.
  PROPCAT category = kValueSetCategory;
  if (const auto categories = wrapper_.as<ICategorizeProperties>()) {
    categories->MapPropertyToCategory(member_, &category);
  }
  return category;
}

bool CValueSetProperty::wrapperShowsMember(bool otherwise) const {
  // The caller's default holds when the wrapper has no say. The list passes false and so stays
  // hidden then; the maximum passes true and is shown.
  bool shown = otherwise;
  if (const auto extension = wrapper_.as<IOPMPropertyExtension>()) extension->ShowProperty(member_, &shown);
  return shown;
}

HRESULT CParameterListProperty::GetDisplayName(BSTR* name) {
  const auto extension = wrapper_.as<IOPMPropertyExtension>();
  // This row is built with a weight only, so its text ids are 0 and the base could not load a
  // name; the wrapper's name for the member is used.
  return extension ? extension->GetDisplayName(member_, name) : E_INVALID_STATE;
}

HRESULT CParameterListProperty::GetDescription(BSTR* description) {
  const auto toolTips = wrapper_.as<IOPMPropertyToolTips>();
  return toolTips ? toolTips->GetToolTip(member_, description) : E_NOTIMPL;
}

HRESULT CParameterListProperty::GetCustomDialogProc(OPMDialogProc* procedure) {
  return answer(procedure, [self = ComPtr(this)] { return self->editValueList(); });
}

bool CParameterListProperty::isShownFor(const OdDbEntity& entity) const {
  return isParameterEntity(&entity) && wrapperShowsMember(false);
}

HRESULT CParameterListProperty::getValueOf(const OdDbEntity&, VARIANT& value) const {
  OdArray<OdString> texts;
  // The set is walked in ascending order, so the text is sorted whatever order the member had.
  for (const double entry : readValueList(wrapper_.get(), member_)) {
    texts.push_back(quantity_ == Quantity::kAngle ? kydbRawAngToS(entry) : kydbRToS(entry));
  }
  return answer(&value, join(texts, L","));
}

bool CParameterListProperty::editValueList() const {
  CVariTableListDlg dialog(quantity_ == Quantity::kAngle);
  dialog.setValues(readValueList(wrapper_.get(), member_));
  // Leaving the dialog by anything but OK writes nothing and reports no change.
  if (dialog.DoModal() != IDOK) return false;
  writeValueList(wrapper_.get(), member_, dialog.getValues());
  return true;
}

HRESULT COPMUnspecifiedProp::GetCurrentValueData(std::int64_t, VARIANT* value) {
  const auto parameter = objectIdOf(wrapper_.get()).openObject<Parameter>();
  // Asked of the parameter before the member is read, since only its flag tells a missing maximum
  // from a number. If the parameter does not open, the wrapper's answer decides.
  if (parameter && !parameter->valueSet(quantity_).hasMax()) return answer(value, L"");
  const std::optional<double> maximum = readMember(wrapper_.get(), member_).number();
  // Formatting as a distance is enough, as the value sets of angles get no row of this class.
  return maximum ? answer(value, kydbRToS(*maximum)) : E_NOINTERFACE;
}

HRESULT COPMUnspecifiedProp::SetCurrentValueData(std::int64_t, const VARIANT& value) {
  const BSTR* text = value.getIf<BSTR>();
  // Only text is taken; a variant that holds a number is refused.
  if (!wrapper_ || !text) return E_NOINTERFACE;
  // Must precede the parsing, as the empty text is a command here and not a distance.
  if (text->empty()) return removeMaximum();
  const std::optional<double> maximum = kydbDisToF(*text);
  return maximum ? wrapper_->Invoke(member_, DISPATCH_PROPERTYPUT, {*maximum}, nullptr) : E_INVALIDARG;
}

HRESULT COPMUnspecifiedProp::removeMaximum() const {
  KyAxObjectRef ref;
  ref.acquire(objectIdOf(wrapper_.get()));
  // The change is made inside the write access to the parameter that the wrapper stands for, and
  // clears only the flag.
  return KyAxAccess<Parameter>({ref, IDynamicProperty::kIid, E_INVALIDARG}).write([&](Parameter& parameter) {
    parameter.valueSet(quantity_).setHasMax(false);
  });
}
