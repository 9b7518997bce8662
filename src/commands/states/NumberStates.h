// The states that ask for a number without dragging.
#pragma once

#include "commands/states/CTzCmdBStInput.h"

struct NumberSetup {
  CTzResString prompt;
  Getter<double> get;  // when given, the prompt shows it
  Setter<double> set;
  StateId next = kNoState;
};

// A plain number. Enter keeps the element's.
class CTzCmdBStInputDouble : public ConfiguredState<NumberSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  virtual OdString formatValue(double value) const;
  virtual int acquireValue(const OdString& prompt, double& value) const;
};

class CTzCmdBStInputAngle : public CTzCmdBStInputDouble {
 public:
  using CTzCmdBStInputDouble::CTzCmdBStInputDouble;

 private:
  OdString formatValue(double value) const override;
  int acquireValue(const OdString& prompt, double& value) const override;
};

// A distance of either sign, but not zero.
class CTzCmdBStInputDis : public CTzCmdBStInputDouble {
 public:
  using CTzCmdBStInputDouble::CTzCmdBStInputDouble;

 private:
  int acquireValue(const OdString& prompt, double& value) const override;
};

struct ValSetSetup {
  CTzResString prompt;
  CTzResString message;     // for a refused Enter
  bool mayBeEmpty = false;  // whether Enter goes on without a value
  Setter<double> set;
  StateId next = kNoState;
};

// The increment or a limit of a value set.
class CTzCmdBStInputValSet : public ConfiguredState<ValSetSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  virtual int acquireValue(const OdString& prompt, double& value) const = 0;
};

class CTzCmdBStInputVSDis : public CTzCmdBStInputValSet {
 public:
  using CTzCmdBStInputValSet::CTzCmdBStInputValSet;

 private:
  int acquireValue(const OdString& prompt, double& value) const override {
    return kyedGetReal(prompt, value);
  }
};

class CTzCmdBStInputVSAngle : public CTzCmdBStInputValSet {
 public:
  using CTzCmdBStInputValSet::CTzCmdBStInputValSet;

 private:
  int acquireValue(const OdString& prompt, double& value) const override {
    return kyedGetAngle({}, prompt, value);
  }
};

struct RowDistanceSetup {
  Setter<double> setRow;
  Setter<double> setColumn;
  StateId afterRow = kNoState;
  StateId afterCell = kNoState;
};

// The spacing of an array's rows, or two corners of a cell that give the spacing of its columns too.
class CTzCmdBStInputRowDis : public ConfiguredState<RowDistanceSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  StepResult takeCell(const OdGePoint3d& firstCorner) const;
  StepResult takeTypedSpacing() const;
  static StepResult refuseZero();
};
