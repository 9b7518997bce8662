// The base of the commands that build an action. The action exists first, so that it can judge parameters;
// its chain is built once the parameter is known.
#pragma once

#include "commands/states/CTzCmdBBase.h"
#include "commands/states/CTzCmdBStInput.h"
#include "entities/actions/KyDbBlockActionEntity.h"

class CTzCmdBABase : public CTzCmdBBase {
 public:
  KyDbBlockActionEntity& action() const { return static_cast<KyDbBlockActionEntity&>(element()); }

  // Gives the action its parameter and builds the chain; false when the parameter cannot be opened for write.
  bool bind(OdDbObjectId parameterId);

 protected:
  enum : StateId {
    kAskParameterPoint,
    kAskFrame,
    kAskObjects,
    kAskRotateObjects,
    kAskRowSpacing,
    kAskColumnSpacing,
    kAskPosition,
    kAskMultiplier,
    kAskOffset,
    kAskDistanceType,
    kAskBaseType,
    kAskBaseOffset,
    kAskBasePosition,
    kAttach,
    kAssociate,
    kContents,
    kEnd,
  };

  virtual void buildStates() = 0;

  OdDbObjectId parameterId() const { return parameterId_; }
  // The prompt for the action's position, with which every chain finishes, and all that follows it.
  void addPosition(const CTzResString& prompt, KeywordBranches options = {});

 private:
  OdDbObjectId parameterId_;
};

// Null for no kind.
std::unique_ptr<CTzCmdBABase> makeActionCommand(ActionKind kind);
