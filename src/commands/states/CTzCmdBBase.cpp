#include "commands/states/CTzCmdBBase.h"

OdDbEntity* CTzCmdBStatus::entity() { return &owner_.element(); }

StepResult CTzCmdBStatus::gotoState(StateId id) const { return owner_.gotoState(id); }

int CTzCmdBBase::run() {
  if (!current_) return RTERROR;
  current_->enter();
  StepResult result = StepResult::kGoOn;
  while (result == StepResult::kGoOn) result = current_->execute();
  return result == StepResult::kComplete ? RTNORM : RTERROR;
}

StepResult CTzCmdBBase::gotoState(StateId id) {
  CTzCmdBStatus* const successor = isIndexOf(states_, id) ? states_[id].get() : nullptr;
  if (!successor) return StepResult::kCancelled;
  if (successor == current_) return kAskAgain;
  if (const StepResult veto = current_->leave(id); veto != StepResult::kGoOn) return veto;
  current_ = successor;
  return current_->enter();
}

void CTzCmdBBase::addState(StateId id, std::unique_ptr<CTzCmdBStatus> state) {
  if (!current_) current_ = state.get();
  if (!isIndexOf(states_, id)) states_.resize(id + 1);
  states_[id] = std::move(state);
}

void CTzCmdBBase::adoptElement(OdSmartPtr<KyDbBlockElementEntity> element) {
  element_ = std::move(element);
  element_->setDatabaseDefaults();
  element_->initParam();
}
