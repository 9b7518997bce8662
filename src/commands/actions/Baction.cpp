// BACTION and BACTIONTOOL.
#include <utility>

#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "commands/actions/ActionKinds.h"
#include "commands/actions/CTzCmdBABase.h"
#include "commands/lookup/LookupTableEditor.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

namespace {

using ParameterPtr = OdSmartPtr<KyDbBlockGripParameterEntity>;

// The parameter that a pick stands for, if it is of a kind that drives actions and can be changed.
ParameterPtr getGripParameter(OdDbObjectId picked) {
  const OdDbObjectId id = getParameterOfGrip(picked);
  if (id.isKindOf<KyDbBlockAlignmentParameterEntity>() || id.isKindOf<KyDbBlockVisibilityParameterEntity>()) {
    return nullptr;
  }
  return id.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
}

enum class Refusal { kNone, kUnsuitable, kNoParameter, kLookupTaken };

struct CheckedParameter {
  ParameterPtr parameter;  // null when it is refused
  Refusal refusal = Refusal::kNone;
};

// The parameter must suit the action, or without one be able to drive any.
CheckedParameter checkActionParameter(OdDbObjectId picked, const KyDbBlockActionEntity* action) {
  const ParameterPtr parameter = action ? action->openMatchedParam(picked) : getGripParameter(picked);
  if (!parameter) return {.refusal = action ? Refusal::kUnsuitable : Refusal::kNoParameter};
  // A lookup parameter drives one action at most.
  if (KyDbBlockLookupParameterEntity::cast(parameter) && !parameter->getActionObjIds().empty()) {
    return {.refusal = Refusal::kLookupTaken};
  }
  return {parameter};
}

// Without an action, a selected parameter is taken at once. Null when the user cancels.
ParameterPtr pickActionParameter(const KyDbBlockActionEntity* action) {
  CheckedParameter checked =
      action ? CheckedParameter() : checkActionParameter(takePickFirstObject(), nullptr);
  if (checked.parameter) return checked.parameter;
  pickObject(texts::kSelectParameter, [&](OdDbObjectId picked) {
    checked = checkActionParameter(picked, action);
    if (checked.refusal == Refusal::kUnsuitable) reportUnsuitableParameter(action->kind());
    if (checked.refusal == Refusal::kNoParameter) kyedPrompt(texts::kNotAParameter.load());
    if (checked.refusal == Refusal::kLookupTaken) kyedPrompt(texts::kLookupAlreadyTied.load());
    return checked.refusal == Refusal::kNone;
  });
  return checked.parameter;
}

// These three answer the new action, or null.
OdDbObjectId runChain(CTzCmdBABase& command, ParameterPtr parameter) {
  if (!parameter || !command.bind(parameter->objectId())) return {};
  parameter.reset();
  command.run();
  return command.action().objectId();
}

OdDbObjectId runActionCommand() {
  ParameterPtr parameter = pickActionParameter(nullptr);
  if (!parameter) return {};
  const auto command = makeActionCommand(chooseActionKind(parameter->getMatchedAction()));
  return command ? runChain(*command, std::move(parameter)) : OdDbObjectId();
}

OdDbObjectId runActionToolCommand(ActionKind presetKind) {
  const auto command = makeActionCommand(presetKind != ActionKind::kNone ? presetKind : chooseActionKind());
  return command ? runChain(*command, pickActionParameter(&command->action())) : OdDbObjectId();
}

}  // namespace

void cmdBaction() {
  CTzBeditData* editor = checkInBlockEditor(L"BACTION") ? getBeditData() : nullptr;
  if (!editor) return;
  editor->toolPreset = {};
  editLookupTable(runActionCommand());
}

void cmdBactiontool() {
  CTzBeditData* editor = checkInBlockEditor(L"BACTIONTOOL") ? getBeditData() : nullptr;
  if (!editor) return;
  promptPaletteTool(editor->toolPreset);
  editLookupTable(runActionToolCommand(std::exchange(editor->toolPreset, {}).actionKind));
}
