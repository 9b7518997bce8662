// One step of an authoring command: a prompt, a pick, a selection or a change to the drawing.
//
// A state is data plus the calls that bind it to its element. Each kind takes these as its `Setup`.
#pragma once

#include <functional>

#include "sdk/KyEdJig.h"

class CTzCmdBBase;

using StateId = std::uint16_t;
constexpr StateId kNoState = 0xFFFF;

enum class StepResult { kCancelled = 0, kComplete = 1, kGoOn = 2 };
// Going on without a change of state repeats the question.
constexpr StepResult kAskAgain = StepResult::kGoOn;

template <class Value>
using Getter = std::function<Value()>;
template <class Value>
using Setter = std::function<void(Value)>;

class CTzCmdBStatus {
 public:
  explicit CTzCmdBStatus(CTzCmdBBase& owner) : owner_(owner) {}
  virtual ~CTzCmdBStatus() = default;

  virtual StepResult enter() { return StepResult::kGoOn; }
  // Any other answer keeps the state current.
  virtual StepResult leave(StateId /*successor*/) { return StepResult::kGoOn; }
  virtual StepResult execute() = 0;

  // The jig's callbacks, while this state drags.
  virtual OdDbEntity* entity();
  virtual KyEdJig::DragStatus sampler() { return KyEdJig::kNoChange; }
  virtual bool update() { return false; }

 protected:
  CTzCmdBBase& owner() const { return owner_; }
  StepResult gotoState(StateId id) const;

 private:
  CTzCmdBBase& owner_;
};

// A state together with its setup.
template <class StateSetup, class Base = CTzCmdBStatus>
class ConfiguredState : public Base {
 public:
  using Setup = StateSetup;

  ConfiguredState(CTzCmdBBase& owner, Setup setup) : Base(owner), setup_(std::move(setup)) {}

 protected:
  const Setup setup_;
};
