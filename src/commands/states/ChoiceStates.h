// The states that ask for one of a few keywords.
#pragma once

#include "commands/states/CTzCmdBStInput.h"

struct BoolSetup {
  CTzResString prompt;
  Getter<bool> get;
  Setter<bool> set;
  StateId next = kNoState;
};

// Yes or no. Both Enter and a cancel keep the value and go on.
class CTzCmdBStInputBool : public ConfiguredState<BoolSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

// A value of any enumeration, so that one kind of state serves them all.
class ChoiceValue {
 public:
  ChoiceValue() = default;
  template <class Enum>
  requires std::is_enum_v<Enum> ChoiceValue(Enum value) : number_(static_cast<std::int32_t>(value)) {}

  template <class Enum>
  requires std::is_enum_v<Enum>
  operator Enum() const { return static_cast<Enum>(number_); }
  bool operator==(const ChoiceValue&) const = default;

 private:
  std::int32_t number_ = 0;
};

struct KeywordSetup {
  struct Choice {
    CTzResString keyword;
    ChoiceValue value;
    StateId target = kNoState;
    CTzResString label;  // shown while the value is the current one
  };

  CTzResString prompt;
  OdArray<Choice> choices;
  Getter<ChoiceValue> get;  // what Enter chooses; without it, the value 0
  Setter<ChoiceValue> set;
};

class CTzCmdBStInputKeyword : public ConfiguredState<KeywordSetup, CTzCmdBStInput> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;

 private:
  KeywordBranches branches() const override;
  // -1 when no choice has the value.
  int defaultIndex() const;
  StepResult choose(int index) const;
};
