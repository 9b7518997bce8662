#include "commands/states/BuildingStates.h"

#include "bedit/CTzBeditData.h"
#include "common/OpenHelpers.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbHostAppServices.h"

OdDbObjectId appendToEditedSpace(OdDbEntity& entity) {
  const OdDbBlockTableRecordPtr space = openModelSpace(workingDatabase(), OdDb::kForWrite);
  if (!space) return {};
  const OdDbObjectId id = space->appendOdDbEntity(entity);

  CTzBeditData* editor = getBeditData();
  if (editor && id.isKindOf<KyDbBlockVisibilityParameterEntity>()) {
    editor->visibilityParamId = id;
    editor->addVisibilityParameter(id);
  } else if (editor && id.isKindOf<KyDbBlockBasepointParameterEntity>()) {
    editor->basePointParamId = id;
  }
  return id;
}

StepResult CTzCmdBStAttach::execute() {
  return appendToEditedSpace(*entity()).isNull() ? StepResult::kCancelled : gotoState(setup_.next);
}

StepResult CTzCmdBStPrompt::execute() {
  kyedPrompt(setup_.text);
  return gotoState(setup_.next);
}
