// The states with which the chain of a parameter that has grips ends.
#pragma once

#include <map>

#include "commands/states/CTzCmdBStatus.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"

class KyDbBlockActionEntity;

// The limits typed for a value set. The setters fit a range round the parameter's current value, so the
// limits wait here until its geometry is final.
struct TypedRange {
  double minimum = 0;
  std::optional<double> maximum;
};
using TypedRanges = std::map<Quantity, TypedRange>;

struct RangesSetup {
  KyDbBlockPropParameterEntity& parameter;
  const TypedRanges& ranges;
  StateId next = kNoState;
};

class CTzCmdBStApplyRanges : public ConfiguredState<RangesSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct GripCountSetup {
  KyDbBlockGripParameterEntity& parameter;
  bool ask = false;
  std::optional<int> defaultCount;  // without one, as many as the parameter can have
  StateId next = kNoState;
};

// Appends the parameter and makes its grips.
class CTzCmdBStInputGrip : public ConfiguredState<GripCountSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  std::optional<int> askCount(int defaultCount) const;
};

struct PresetActionSetup {
  KyDbBlockGripParameterEntity& parameter;
  ActionKind kind = ActionKind::kNone;
  int gripCount = 0;  // how many grips get a move or stretch action
  StateId next = kNoState;
};

// Puts the actions that a palette tool asked for beside the new parameter, if they suit it.
class CTzCmdBStCreateAction : public ConfiguredState<PresetActionSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  bool createActions() const;
  template <class Action>
  bool createForParameter() const;
  template <class Action>
  bool createForGrips() const;
  bool place(KyDbBlockActionEntity& action, const OdGePoint3d& beside) const;
};
