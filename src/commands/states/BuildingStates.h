// The states that ask nothing, and the way by which a new element enters the drawing.
#pragma once

#include "commands/states/CTzCmdBStatus.h"

// Appends to the block under edit, and tells the editor of a visibility or base-point parameter. Null when
// there is no such block.
OdDbObjectId appendToEditedSpace(OdDbEntity& entity);

struct AttachSetup {
  StateId next = kNoState;
};

// Appends the command's element.
class CTzCmdBStAttach : public ConfiguredState<AttachSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct PromptSetup {
  OdString text;
  StateId next = kNoState;
};

class CTzCmdBStPrompt : public ConfiguredState<PromptSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override;
};

struct EndSetup {};

class CTzCmdBStEnd : public ConfiguredState<EndSetup> {
 public:
  using ConfiguredState::ConfiguredState;

  StepResult execute() override { return StepResult::kComplete; }
};
