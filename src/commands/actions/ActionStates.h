// The states that only the action chains have: they select what an action works on, and link it.
#pragma once

#include "commands/states/CTzCmdBStatus.h"
#include "common/CTzResString.h"

class KyDbBlockActionEntity;

struct ObjectsSetup {
  CTzResString prompt;
  OdDbObjectId parameterId;  // which its own action cannot work on
  bool mayBeEmpty = false;
  Setter<OdDbObjectIdArray> set;
  StateId next = kNoState;
};

class CTzCmdBStSelObjs : public ConfiguredState<ObjectsSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  // Takes out the objects that the action must not work on. All are entities on layers that are not locked.
  virtual void filterSelection(OdDbObjectIdArray& ids) const;
};

class CTzCmdBStArraySelObj : public CTzCmdBStSelObjs {
 public:
  using CTzCmdBStSelObjs::CTzCmdBStSelObjs;

 private:
  void filterSelection(OdDbObjectIdArray& ids) const override;
};

struct FrameSetup {
  Setter<OdArray<OdGePoint2d>> set;
  StateId next = kNoState;
};

class CTzCmdBStSelFrame : public ConfiguredState<FrameSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct ParameterPointSetup {
  OdDbObjectId parameterId;
  Setter<int> set;
  StateId next = kNoState;
};

// The point of the parameter that the action follows.
class CTzCmdBStSelGrip : public ConfiguredState<ParameterPointSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct AssociateSetup {
  KyDbBlockActionEntity& action;
  OdDbObjectId parameterId;
  StateId next = kNoState;
};

// Links the appended action and its parameter. An action that cannot be linked is erased.
class CTzCmdBStAssociate : public ConfiguredState<AssociateSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct LookupTableSetup {
  StateId next = kNoState;
};

// Stands where the other chains commit their objects. The table is edited once the command has ended, when
// the action is closed.
class CTzCmdBStLookupTable : public ConfiguredState<LookupTableSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override { return gotoState(setup_.next); }
};

struct UpdateSetup {
  KyDbBlockActionEntity& action;
  StateId next = kNoState;
};

// Commits the selected objects. An action that would depend on itself is erased, and the chain goes on.
class CTzCmdBStUpdateObjs : public ConfiguredState<UpdateSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};
