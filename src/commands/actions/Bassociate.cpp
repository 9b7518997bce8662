// BASSOCIATE: ties an action that has no parameter to one.
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "commands/actions/ActionKinds.h"
#include "commands/actions/CTzAssPtJig.h"
#include "commands/actions/ObjectSets.h"
#include "commands/lookup/LookupTableEditor.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/Selection.h"

namespace {

constexpr CTzResString kAlreadyTied{4303, L"\n已经与 %s 参数关联的动作: %s"};

constexpr std::pair<ParameterKind, CTzResString> kKindWords[] = {
    {ParameterKind::kPoint, {4187, L"点"}},      {ParameterKind::kLinear, {4188, L"线性"}},
    {ParameterKind::kPolar, {4189, L"极轴"}},    {ParameterKind::kXY, {4190, L"XY"}},
    {ParameterKind::kRotation, {4191, L"旋转"}}, {ParameterKind::kFlip, {4197, L"翻转"}},
};

// Only these kinds drive an action other than a lookup.
OdString kindWord(const KyDbBlockParameterEntity& parameter) {
  for (const auto& [kind, word] : kKindWords) {
    if (kind == parameter.kind()) return word.load();
  }
  return {};
}

// Tells the user why not.
bool isFreeAction(OdDbObjectId id) {
  const auto action = id.openObject<KyDbBlockActionEntity>();
  if (!action) {
    kyedPrompt(texts::kNotAnAction.load());
    return false;
  }
  if (action->kind() == ActionKind::kLookup) {
    // The parameters of its input columns do not drive it.
    if (action->isParameterAss()) kyedPrompt(texts::kLookupAlreadyTied.load());
    return !action->isParameterAss();
  }
  const auto parameter = action->getParameterEntity();
  if (parameter) kyutPrintf(kAlreadyTied.load(), kindWord(*parameter), parameter->getName());
  return !parameter;
}

// The next two answer null when the user cancels.
OdDbObjectId selectAssociateAction() {
  if (const OdDbObjectId id = takePickFirstObject(); id.isLive() && isFreeAction(id)) return id;
  for (;;) {
    SelectionSet picked;
    const int result = kyedSSGet(L":$:S", picked, {.addPrompt = texts::kSelectAction.load()});
    if (result != RTNORM && result != RTERROR) return {};
    if (!picked.empty() && isFreeAction(picked.front())) return picked.front();
  }
}

OdDbObjectId selectAssociateParameter(const KyDbBlockActionEntity& action) {
  OdDbObjectId parameterId;
  const bool picked = pickObject(texts::kSelectParameter, [&](OdDbObjectId id) {
    parameterId = resolveGrip(id);
    const bool suits = action.isMatchedParam(parameterId.openObject().get());
    if (!suits) reportUnsuitableParameter(action.kind());
    return suits;
  });
  return picked ? parameterId : OdDbObjectId();
}

// Only the actions that displace their objects follow one point among several.
std::optional<int> selectPoint(const KyDbBlockActionEntity& action, OdDbObjectId parameterId) {
  const bool hasChoice = dynamic_cast<const DisplacementActionEntity*>(&action) &&
                         !parameterId.isKindOf<KyDbBlockPointParameterEntity>();
  return hasChoice ? pickParameterPoint(parameterId) : kOnlyPointIndex;
}

bool commitAssociation(OdDbObjectId actionId, OdDbObjectId parameterId, int pointIndex) {
  const auto action = openForEdit<KyDbBlockActionEntity>(actionId);
  if (!action) return false;
  OdDbTransaction transaction(*actionId.database());
  action->setParameterId(parameterId, /*link=*/true);
  if (action->isContainSelf()) {
    reportDependencyCycle();
    return false;
  }
  if (const auto polarStretch = action.as<KyDbBlockPolarStretchActionEntity>()) {
    polarStretch->initConnections(pointIndex == kBasePointIndex);
  } else if (const auto displacement = action.as<DisplacementActionEntity>()) {
    displacement->initConnections(pointIndex);
  }
  transaction.commit();
  return true;
}

}  // namespace

void cmdBassociate() {
  if (!checkInBlockEditor(L"BASSOCIATE")) return;
  const OdDbObjectId actionId = selectAssociateAction();
  const auto action = actionId.openObject<KyDbBlockActionEntity>();
  const OdDbObjectId parameterId = action ? selectAssociateParameter(*action) : OdDbObjectId();
  if (parameterId.isNull()) return;
  const std::optional<int> pointIndex = selectPoint(*action, parameterId);
  if (pointIndex && commitAssociation(actionId, parameterId, *pointIndex)) editLookupTable(actionId);
}
