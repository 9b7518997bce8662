#include "palette/ActionProperties.h"

#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "sdk/Editor.h"

namespace {

constexpr CDynamicPropertyImp::Appearance kLookupTable{.weight = 10, .nameId = 60903, .descriptionId = 60904};
constexpr CTzResString kObjectCount{60902, L"%d 对象"};

bool isLookupAction(const OdDbEntity& entity) { return entity.isKindOf(KyDbBlockLookupActionEntity::desc()); }

bool runLookupTableCommand() {
  kyedMenuMacro(L"^C^C^C_.BLOOKUPTABLE");
  return true;
}

bool runActionSetCommand() {
  kyedPostCommand(L"_BACTIONSET ");
  return true;
}

}  // namespace

OdString objectCountText(OdString text, int count) {
  constexpr std::wstring_view kPlace = L"%d";
  const std::size_t place = text.find(kPlace);
  return place == text.npos ? text : text.replace(place, kPlace.size(), std::to_wstring(count));
}

CLookupActionTableProperty::CLookupActionTableProperty() : CDynamicPropertyImp(kLookupTable) {}

HRESULT CLookupActionTableProperty::GetCustomDialogProc(OPMDialogProc* procedure) {
  return answer(procedure, runLookupTableCommand);
}

bool CLookupActionTableProperty::isShownFor(const OdDbEntity& entity) const { return isLookupAction(entity); }

HRESULT CLookupActionTableProperty::getValueOf(const OdDbEntity&, VARIANT& value) const {
  return answer(&value, L"");
}

HRESULT CActionSelectionSetProperty::GetCustomDialogProc(OPMDialogProc* procedure) {
  return answer(procedure, runActionSetCommand);
}

bool CActionSelectionSetProperty::isShownFor(const OdDbEntity& entity) const {
  return isActionEntity(&entity) && !isLookupAction(entity);
}

HRESULT CActionSelectionSetProperty::getValueOf(const OdDbEntity& entity, VARIANT& value) const {
  const auto objects = objectsOf(entity);
  return objects ? answer(&value, objectCountText(kObjectCount.loadFrom(g_hDialogLib), countOf(*objects)))
                 : E_INVALIDARG;
}

std::optional<OdDbObjectIdArray> CActionSelectionSetProperty::objectsOf(const OdDbEntity& entity) const {
  if (set_ == Set::kRotated) {
    const auto* polarStretch = KyDbBlockPolarStretchActionEntity::cast(&entity);
    return polarStretch ? std::optional(polarStretch->getRotateObjectIds()) : std::nullopt;
  }
  const auto* action = dynamic_cast<const KyDbBlockActionEntity*>(&entity);
  return action ? std::optional(action->getActionObjectIds()) : std::nullopt;
}
