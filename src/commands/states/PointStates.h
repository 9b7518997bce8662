// The states that ask for a point: picked, or dragged with the element following the cursor.
#pragma once

#include "commands/states/CTzCmdBStInput.h"

struct PointSetup {
  CTzResString prompt;
  CTzResString message;  // for a refused answer
  KeywordBranches keywords;
  Getter<OdGePoint3d> get;  // when given, the prompt shows it and Enter keeps it
  Setter<OdGePoint3d> set;
  Getter<OdGePoint3d> check;  // when given, a point that does not read back from it is refused
  StateId next = kNoState;
};

class CTzCmdBStInputPoint : public ConfiguredState<PointSetup, CTzCmdBStInput> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  KeywordBranches branches() const override { return setup_.keywords; }
  OdString prompt() const;
  StepResult take(const OdGePoint3d& pointInUcs) const;
};

struct PointDragSetup {
  CTzResString prompt;
  CTzResString message;
  KeywordBranches keywords;
  Getter<OdGePoint3d> from;  // where the rubber band starts, if there is one
  Setter<OdGePoint3d> set;
  Getter<OdGePoint3d> check;
  StateId onEnter = kNoState;  // without one, Enter is refused
  StateId next = kNoState;
};

class CTzCmdBStInputPointDrag : public ConfiguredState<PointDragSetup, CTzCmdBStInput> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
  KyEdJig::DragStatus sampler() override;
  bool update() override { return true; }

 private:
  KeywordBranches branches() const override { return setup_.keywords; }

  OdGePoint3d lastPoint_;
};
