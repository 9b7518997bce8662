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
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/Selection.h"

namespace {

constexpr CTzResString kAlreadyTied{4303, L"\n已经与 %s 参数关联的动作: %s"};
constexpr CTzResString kNotAssociated{0, L"\n无法将动作与参数关联。"};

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

struct Association {
  ActionKind kind = ActionKind::kNone;  // kNone for what is no action
  bool isTied = false;
  OdString parameterKind, parameterName;
};

Association getActionAssociation(OdDbObjectId id) {
  const auto action = id.openObject<KyDbBlockActionEntity>();
  if (!action) return {};
  // The parameters of a lookup action's input columns do not drive it.
  if (action->kind() == ActionKind::kLookup) return {action->kind(), action->isParameterAss()};
  const auto parameter = action->getParameterEntity();
  if (!parameter) return {action->kind()};
  return {action->kind(), true, kindWord(*parameter), parameter->getName()};
}

// Tells the user why not.
bool isFreeAction(OdDbObjectId id) {
  const auto [kind, isTied, parameterKind, parameterName] = getActionAssociation(id);
  if (kind == ActionKind::kNone) {
    kyedPrompt(texts::kNotAnAction.load());
  } else if (isTied && kind == ActionKind::kLookup) {
    kyedPrompt(texts::kLookupAlreadyTied.load());
  } else if (isTied) {
    kyutPrintf(kAlreadyTied.load(), parameterKind, parameterName);
  }
  return kind != ActionKind::kNone && !isTied;
}

OdDbObjectId pickFirstAssociateAction() {
  const OdDbObjectId id = takePickFirstObject();
  return id.isLive() && isFreeAction(id) ? id : OdDbObjectId();
}

// Null when the user cancels.
OdDbObjectId selectAssociateAction() {
  for (;;) {
    SelectionSet picked;
    const int result = kyedSSGet(L":$:S", picked, {.addPrompt = texts::kSelectAction.load()});
    if (result != RTNORM && result != RTERROR) return {};
    if (!picked.empty() && isFreeAction(picked.front())) return picked.front();
  }
}

// The parameter that a pick stands for; null, and the user is told, when it does not suit the action.
OdDbObjectId checkAssociateParameter(const KyDbBlockActionEntity& action, OdDbObjectId picked) {
  const OdDbObjectId parameterId = getParameterOfGrip(picked);
  if (action.isMatchedParam(parameterId.openObject().get())) return parameterId;
  reportUnsuitableParameter(action.kind());
  return {};
}

// Null when the user cancels.
OdDbObjectId selectAssociateParameter(const KyDbBlockActionEntity& action) {
  OdDbObjectId parameterId;
  pickObject(texts::kSelectParameter, [&](OdDbObjectId picked) {
    parameterId = checkAssociateParameter(action, picked);
    return !parameterId.isNull();
  });
  return parameterId;
}

// Only the actions that displace their objects follow one point among several.
std::optional<int> selectPoint(const KyDbBlockActionEntity& action, OdDbObjectId parameterId) {
  const bool hasChoice = dynamic_cast<const DisplacementActionEntity*>(&action) &&
                         !parameterId.isKindOf<KyDbBlockPointParameterEntity>();
  return hasChoice ? pickParameterPoint(parameterId) : kOnlyPointIndex;
}

bool commitAssociation(OdDbObjectId actionId, OdDbObjectId parameterId, int pointIndex) {
  const auto action = openForEdit<KyDbBlockActionEntity>(actionId, kNotAssociated);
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
  // Which grip is left without an action depends on the connections.
  const OdDbLayerLockOverride unlocked(*actionId.database());
  const auto parameter = parameterId.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
  if (!parameter) {
    kyedPrompt(kNotAssociated.load());
    return false;
  }
  parameter->countNoActGrip();
  transaction.commit();
  return true;
}

// Answers the action that was tied, or null.
OdDbObjectId runBassociate() {
  OdDbObjectId actionId = pickFirstAssociateAction();
  if (actionId.isNull()) actionId = selectAssociateAction();
  const auto action = actionId.openObject<KyDbBlockActionEntity>();
  const OdDbObjectId parameterId = action ? selectAssociateParameter(*action) : OdDbObjectId();
  if (parameterId.isNull()) return {};
  const std::optional<int> pointIndex = selectPoint(*action, parameterId);
  return pointIndex && commitAssociation(actionId, parameterId, *pointIndex) ? actionId : OdDbObjectId();
}

}  // namespace

void cmdBassociate() {
  if (checkInBlockEditor(L"BASSOCIATE")) editLookupTable(runBassociate());
}
