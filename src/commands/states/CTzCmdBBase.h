// A command that builds one authoring element by running a chain of states. It is also the jig of the states
// that drag.
//
// The element stays open for as long as the command lives, and goes with it unless it was appended.
#pragma once

#include <memory>

#include "commands/states/CTzCmdBStatus.h"
#include "entities/KyDbBlockElementEntity.h"

class CTzCmdBBase : public KyEdJig {
 public:
  CTzCmdBBase() = default;
  CTzCmdBBase(const CTzCmdBBase&) = delete;
  CTzCmdBBase& operator=(const CTzCmdBBase&) = delete;

  // RTNORM when the chain completed, else RTERROR.
  int run();
  // An id without a state cancels the command.
  StepResult gotoState(StateId id);

  KyDbBlockElementEntity& element() const { return *element_; }

 protected:
  // Makes the command's element, with its default name and labels.
  template <class Element>
  Element& createElement() {
    const OdSmartPtr<Element> created = makeObject<Element>();
    adoptElement(created);
    return *created;
  }

  // The chain starts with the state that is added first.
  void addState(StateId id, std::unique_ptr<CTzCmdBStatus> state);
  template <class State>
  void add(StateId id, typename State::Setup setup) {
    addState(id, std::make_unique<State>(*this, std::move(setup)));
  }

  DragStatus sampler() override { return current_->sampler(); }
  bool update() override { return current_->update(); }
  OdDbEntity* entity() override { return current_->entity(); }

 private:
  void adoptElement(OdSmartPtr<KyDbBlockElementEntity> element);

  OdSmartPtr<KyDbBlockElementEntity> element_;
  OdArray<std::unique_ptr<CTzCmdBStatus>> states_;  // by id
  CTzCmdBStatus* current_ = nullptr;
};
