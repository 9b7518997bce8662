/*
 * Turns the palette's calls into answers from a few virtual hooks. A call that concerns the
 * element opens it anew from the passed id and gives it to isShownFor or getValueOf, so the row
 * itself has no state that could go stale. An element that does not open gives E_ACCESSDENIED.
 */
#include "palette/CDynamicPropertyImp.h"

#include "common/CTzResString.h"
#include "sdk/Selection.h"
#include "sdk/palette/GeneralProperties.h"
#include "sdk/palette/KyOpm.h"

HRESULT CDynamicPropertyImp::GetDisplayName(BSTR* name) {
  return KyOpmLoadText(g_hDialogLib, getNameId(), name);
}

HRESULT CDynamicPropertyImp::IsPropertyEnabled(std::int64_t objectId, bool* enabled) {
  if (!enabled) return E_POINTER;
  const auto entity = idOf(objectId).openObject<OdDbEntity>();
  return entity ? answer(enabled, isShownFor(*entity)) : E_ACCESSDENIED;
}

HRESULT CDynamicPropertyImp::IsPropertyReadOnly(bool* readOnly) {
  SelectionSet selection;
  // Two selected objects make the row read-only; one object, or a selection that cannot be had,
  // leaves it editable.
  return answer(readOnly, kyedSSGetFirst(selection) == RTNORM && selection.size() > 1);
}

HRESULT CDynamicPropertyImp::GetDescription(BSTR* description) {
  return KyOpmLoadText(g_hDialogLib, getDescriptionId(), description);
}

HRESULT CDynamicPropertyImp::GetCurrentValueType(VARTYPE* type) {
  // The type is written first, so a caller that ignores the result still finds VT_BSTR.
  return SUCCEEDED(answer(type, VT_BSTR)) ? E_NOTIMPL : E_POINTER;
}

HRESULT CDynamicPropertyImp::GetCurrentValueData(std::int64_t objectId, VARIANT* value) {
  if (!value) return E_POINTER;
  const auto entity = idOf(objectId).openObject<OdDbEntity>();
  return entity ? getValueOf(*entity, *value) : E_ACCESSDENIED;
}

PROPCAT CDynamicPropertyImp::getCategoryId() const { return PROPCAT_Misc; }

bool CDynamicPropertyImp::implements(const IID& iid) const {
  // The base has to be asked too, as it answers for IDynamicProperty and ICategorizeProperties.
  return isOneOf<IDynamicDialogProperty, IKyPiPropertyDisplay>(iid) || CPaletteProperty::implements(iid);
}
