#include "commands/parameters/ParameterStates.h"

#include "base/Text.h"
#include "commands/actions/CTzAssPtJig.h"
#include "commands/states/BuildingStates.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockFlipActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/actions/KyDbBlockStretchActionEntity.h"

namespace {

constexpr CTzResString kAskGripCount{4232, L"输入夹点数"};
constexpr CTzResString kGripsNotMade{0, L"\n无法创建参数的夹点。"};

// The point of a linear, polar or XY parameter that each of its grips lies on.
constexpr int kPointOfGrip[] = {1, 0, 3, 2};

void applyRange(const ValueSetHandle& set, const TypedRange& range) {
  set.setMin(range.minimum);
  if (!range.maximum) return set.setHasMax(false);
  set.setMax(*range.maximum);
  // The minimum of a range that passes through 0 may have been bent to fit the old maximum.
  if (set.isAngle()) set.setMin(range.minimum);
}

OdArray<int> allowedGripCounts(const KyDbBlockGripParameterEntity& parameter) {
  OdArray<int> counts{0, 1, 2, 4};
  std::erase_if(counts, [&](int count) { return count > parameter.getGripLimit(); });
  return counts;
}

}  // namespace

StepResult CTzCmdBStApplyRanges::execute() {
  for (const auto& [quantity, range] : setup_.ranges) applyRange(setup_.parameter.valueSet(quantity), range);
  return gotoState(setup_.next);
}

StepResult CTzCmdBStInputGrip::execute() {
  KyDbBlockGripParameterEntity& parameter = setup_.parameter;
  const int defaultCount = setup_.defaultCount.value_or(parameter.getGripLimit());
  const std::optional<int> count = setup_.ask ? askCount(defaultCount) : defaultCount;
  if (!count || appendToEditedSpace(parameter).isNull()) return StepResult::kCancelled;
  parameter.appended();
  // The parameter is whole without them, and BGRIPSET can add them later.
  if (!parameter.setGripNumber(*count)) kyedPrompt(kGripsNotMade.load());
  return gotoState(setup_.next);
}

std::optional<int> CTzCmdBStInputGrip::askCount(int defaultCount) const {
  const OdArray<int> allowed = allowedGripCounts(setup_.parameter);
  OdString prompt = L"\n" + kAskGripCount.load() + L"[0/1";
  for (const int count : allowed) {
    if (count > 1) prompt += formatText(L"/%d", count);
  }
  prompt += formatText(L"]<%d>:", defaultCount);

  for (;;) {
    int count = 0;
    const int result = kyedGetInt(prompt, count);
    if (result == RTNONE) return defaultCount;
    if (result != RTNORM) return std::nullopt;
    if (contains(allowed, count)) return count;
  }
}

StepResult CTzCmdBStCreateAction::execute() {
  return createActions() ? gotoState(setup_.next) : StepResult::kCancelled;
}

bool CTzCmdBStCreateAction::createActions() const {
  // clang-format off
  switch (setup_.kind) {
    case ActionKind::kMove:    return createForGrips<KyDbBlockMoveActionEntity>();
    case ActionKind::kStretch: return createForGrips<KyDbBlockStretchActionEntity>();
    case ActionKind::kScale:   return createForParameter<KyDbBlockScaleActionEntity>();
    case ActionKind::kRotate:  return createForParameter<KyDbBlockRotateActionEntity>();
    case ActionKind::kFlip:    return createForParameter<KyDbBlockFlipActionEntity>();
    case ActionKind::kArray:   return createForParameter<KyDbBlockArrayActionEntity>();
    case ActionKind::kLookup:  return createForParameter<KyDbBlockLookupActionEntity>();
    default:                   return true;
  }
  // clang-format on
}

template <class Action>
bool CTzCmdBStCreateAction::createForParameter() const {
  const auto action = makeObject<Action>();
  if constexpr (requires { action->initConnections(); }) action->initConnections();
  return place(*action, setup_.parameter.getPosition());
}

template <class Action>
bool CTzCmdBStCreateAction::createForGrips() const {
  const KyDbBlockGripParameterEntity& parameter = setup_.parameter;
  for (int grip = 0; grip < std::min(setup_.gripCount, parameter.getGripLimit()); ++grip) {
    const auto action = makeObject<Action>();
    action->initConnections(parameter.kind() == ParameterKind::kPoint ? kOnlyPointIndex : kPointOfGrip[grip]);
    if (!place(*action, parameter.getGripPosition(grip))) return false;
  }
  return true;
}

// An action that does not suit the parameter is dropped, which is no failure.
bool CTzCmdBStCreateAction::place(KyDbBlockActionEntity& action, const OdGePoint3d& beside) const {
  if (!action.isMatchedParam(&setup_.parameter)) return true;
  const double gap = 2 * KyDbBlockParameterEntity::getLabelHeight();
  action.initParam();
  action.setPosition(beside + OdGeVector3d{gap, -gap});
  if (appendToEditedSpace(action).isNull()) return false;
  action.setParameterId(setup_.parameter);
  return true;
}
