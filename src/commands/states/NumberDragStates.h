// The states that drag a distance or an angle, measured from a point of the element.
#pragma once

#include "commands/states/CTzCmdBStInput.h"

struct NumberDragSetup {
  CTzResString prompt;
  CTzResString message;  // for a refused Enter
  KeywordBranches keywords;
  Getter<OdGePoint3d> from;
  Setter<double> set;
  std::optional<double> onEnter;  // the value that Enter stands for; without one it is refused
  StateId next = kNoState;
};

class CTzCmdBStInputDoubleDrag : public ConfiguredState<NumberDragSetup, CTzCmdBStInput> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
  KyEdJig::DragStatus sampler() override;
  bool update() override { return true; }

 protected:
  // What the user typed for the value just acquired; empty after a pick.
  OdString typedText() const;

 private:
  KeywordBranches branches() const override { return setup_.keywords; }
  virtual KyEdJig::DragStatus acquireValue(double& value) const = 0;
  // Why a value is refused, if it is. The element never gets such a value.
  virtual std::optional<CTzResString> validate(double /*value*/) const { return std::nullopt; }
  StepResult take(double value) const;

  double lastValue_ = 0;
};

// A positive distance.
class CTzCmdBStInputDisDrag : public CTzCmdBStInputDoubleDrag {
 public:
  using CTzCmdBStInputDoubleDrag::CTzCmdBStInputDoubleDrag;

 private:
  KyEdJig::DragStatus acquireValue(double& value) const override;
  std::optional<CTzResString> validate(double value) const override;
};

// A typed number means degrees, whatever the drawing's units.
class CTzCmdBStInputAngleDrag : public CTzCmdBStInputDoubleDrag {
 public:
  using CTzCmdBStInputDoubleDrag::CTzCmdBStInputDoubleDrag;

 private:
  KyEdJig::DragStatus acquireValue(double& value) const override;
};
