#include "palette/CBlockReferenceDynamicProperty.h"

#include "common/CTzResString.h"
#include "kit/dynblock/OdDbBlockParameter.h"
#include "ole/ErrorInfo.h"
#include "palette/EvalVariantConversion.h"
#include "sdk/Units.h"
#include "sdk/automation/KyAxDocLock.h"

namespace {

using Descriptor = OdDbBlkParamPropertyDescriptor;

constexpr PROPCAT kCategory = 0;
constexpr CTzResString kCategoryName{4371};

// In the order of the kinds of unit.
constexpr std::array<std::wstring_view, 4> kValueNames{L"", kAngleValueName, kDistanceValueName,
                                                       kAreaValueName};

}  // namespace

HRESULT CBlockReferenceDynamicProperty::GetDisplayName(BSTR* name) {
  return answer(name, property_.propertyName());
}

HRESULT CBlockReferenceDynamicProperty::IsPropertyEnabled(std::int64_t, bool* enabled) {
  return answer(enabled, property_.show());
}

HRESULT CBlockReferenceDynamicProperty::IsPropertyReadOnly(bool* readOnly) {
  return answer(readOnly, property_.readOnly());
}

HRESULT CBlockReferenceDynamicProperty::GetDescription(BSTR* description) {
  return answer(description, property_.description());
}

HRESULT CBlockReferenceDynamicProperty::GetCurrentValueName(BSTR* name) {
  if (!name) return E_POINTER;
  if (hasAllowedValues() || !isIndexOf(kValueNames, property_.unitsType())) return E_NOTIMPL;
  return answer(name, kValueNames[property_.unitsType()]);
}

HRESULT CBlockReferenceDynamicProperty::GetCurrentValueType(VARTYPE* type) {
  if (!type) return E_POINTER;
  const VARTYPE own = valueTypeOf(property_.propertyType());
  if (own == VT_EMPTY) return E_NOTIMPL;
  return answer(type, hasAllowedValues() ? VT_USERDEFINED : own);
}

HRESULT CBlockReferenceDynamicProperty::GetCurrentValueData(std::int64_t objectId, VARIANT* value) {
  if (!value) return E_POINTER;
  const auto reference = idOf(objectId).openObject();
  return reference ? answer(value, toVariant(property_.value())) : E_ACCESSDENIED;
}

HRESULT CBlockReferenceDynamicProperty::SetCurrentValueData(std::int64_t objectId, const VARIANT& value) {
  const KyAxDocLock lock(idOf(objectId));
  if (lock.lockStatus() != eOk) return E_ACCESSDENIED;
  const auto reference = idOf(objectId).openObject(OdDb::kForWrite);
  if (!reference) return E_ACCESSDENIED;

  const auto converted = toEvalVariant(value, property_.propertyType());
  const OdResult status = converted ? property_.setValue(*converted) : eInvalidInput;
  if (status == eOk) return S_OK;
  SetErrorInfo({.interfaceId = IDynamicProperty::kIid, .description = OdError(status).description()});
  return E_FAIL;
}

HRESULT CBlockReferenceDynamicProperty::GetNumPropertyValues(LONG* count) {
  if (!count) return E_POINTER;
  return hasAllowedValues() ? answer(count, countOf(property_.getAllowedValues())) : E_NOTIMPL;
}

HRESULT CBlockReferenceDynamicProperty::GetPropValueName(LONG index, BSTR* name) {
  if (!name) return E_POINTER;
  if (const auto label = flipLabel(index)) return answer(name, *label);
  VARIANT value;
  return SUCCEEDED(GetPropValueData(index, &value)) ? answer(name, textOf(value)) : E_NOTIMPL;
}

HRESULT CBlockReferenceDynamicProperty::GetPropValueData(LONG index, VARIANT* value) {
  if (!hasAllowedValues()) return E_NOTIMPL;
  if (!isIndexOf(property_.getAllowedValues(), index)) return E_INVALIDARG;
  const VARIANT converted = toVariant(property_.getAllowedValues()[index]);
  if (value) *value = converted;
  return converted.type() == VT_EMPTY ? E_FAIL : S_OK;
}

HRESULT CBlockReferenceDynamicProperty::MapPropertyToCategory(DISPID, PROPCAT* category) {
  return answer(category, kCategory);
}

HRESULT CBlockReferenceDynamicProperty::GetCategoryName(PROPCAT, LCID, BSTR* name) {
  return answer(name, kCategoryName.loadFrom(g_hDialogLib));
}

bool CBlockReferenceDynamicProperty::implements(const IID& iid) const {
  return isOneOf<IDynamicEnumProperty>(iid) || CPaletteProperty::implements(iid);
}

std::optional<OdString> CBlockReferenceDynamicProperty::flipLabel(LONG index) const {
  if (index != 0 && index != 1) return std::nullopt;
  const auto flip =
      OdDbObtainVariPartReferenceProperty(property_).parameterId.openObject<OdDbBlockFlipParameter>();
  if (!flip) return std::nullopt;
  return index == 0 ? flip->baseStateLabel : flip->flippedStateLabel;
}

OdString CBlockReferenceDynamicProperty::textOf(VARIANT value) const {
  if (const auto* real = value.getIf<double>()) {
    if (property_.unitsType() == Descriptor::kAngular) return kydbRawAngToS(*real);
    if (property_.unitsType() == Descriptor::kDistance) return kydbRToS(*real);
  }
  return SUCCEEDED(VariantChangeType(value, value, VT_BSTR)) ? *value.getIf<BSTR>() : OdString();
}
