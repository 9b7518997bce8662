// The states that ask for a text.
#pragma once

#include "commands/states/CTzCmdBStInput.h"

struct TextSetup {
  CTzResString prompt;
  Getter<OdString> get;  // when given, the prompt shows it and Enter keeps it
  Setter<OdString> set;
  StateId next = kNoState;
};

class CTzCmdBStInputString : public ConfiguredState<TextSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  // Why a text that is not empty is refused, if it is.
  virtual std::optional<CTzResString> validate(const OdString& /*text*/) const { return std::nullopt; }
  // What to say when the element does not keep a text that passed, if anything.
  virtual std::optional<CTzResString> notKept() const { return std::nullopt; }
};

// Refuses a name that is taken.
class CTzCmdBStInputName : public CTzCmdBStInputString {
 public:
  using CTzCmdBStInputString::CTzCmdBStInputString;

 private:
  std::optional<CTzResString> validate(const OdString& text) const override;
};

// Refuses a label that is taken, also by another label of the same element.
class CTzCmdBStInputLabel : public CTzCmdBStInputString {
 public:
  using CTzCmdBStInputString::CTzCmdBStInputString;

 private:
  std::optional<CTzResString> validate(const OdString& text) const override;
  std::optional<CTzResString> notKept() const override;
};

struct ValueListSetup {
  CTzResString prompt;
  bool inDegrees = false;
  Setter<OdArray<double>> set;
  StateId next = kNoState;
};

// Numbers between commas, stored ascending and each once. Enter changes nothing.
class CTzCmdBStInputDoubleList : public ConfiguredState<ValueListSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};
