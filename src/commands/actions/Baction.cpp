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
  const OdDbObjectId id = resolveGrip(picked);
  if (id.isKindOf<KyDbBlockAlignmentParameterEntity>() || id.isKindOf<KyDbBlockVisibilityParameterEntity>()) {
    return nullptr;
  }
  return id.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
}

// A lookup parameter drives one action at most.
bool isTakenLookup(const KyDbBlockGripParameterEntity& parameter) {
  return KyDbBlockLookupParameterEntity::cast(&parameter) && !parameter.getActionObjIds().empty();
}

// Asks for a parameter that suits the action, or without one for any that can drive an action. Null when the
// user cancels.
ParameterPtr pickActionParameter(const KyDbBlockActionEntity* action) {
  ParameterPtr accepted;
  pickObject(texts::kSelectParameter, [&](OdDbObjectId picked) {
    const ParameterPtr parameter = action ? action->openMatchedParam(picked) : getGripParameter(picked);
    if (!parameter && action) {
      reportUnsuitableParameter(action->kind());
    } else if (!parameter) {
      kyedPrompt(texts::kNotAParameter.load());
    } else if (isTakenLookup(*parameter)) {
      kyedPrompt(texts::kLookupAlreadyTied.load());
    } else {
      accepted = parameter;
    }
    return static_cast<bool>(accepted);
  });
  return accepted;
}

// These three answer the new action, or null.
OdDbObjectId runChain(CTzCmdBABase& command, ParameterPtr parameter) {
  if (!parameter || !command.bind(parameter->objectId())) return {};
  parameter.reset();
  command.run();
  return command.action().objectId();
}

OdDbObjectId runActionCommand() {
  ParameterPtr parameter = getGripParameter(takePickFirstObject());
  if (!parameter || isTakenLookup(*parameter)) parameter = pickActionParameter(nullptr);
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
