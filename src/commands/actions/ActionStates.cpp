#include "commands/actions/ActionStates.h"

#include "bedit/CTzBeditData.h"
#include "commands/actions/CTzAssPtJig.h"
#include "commands/actions/ObjectSets.h"
#include "commands/actions/StretchFrameInput.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "sdk/Selection.h"

namespace {

constexpr CTzResString kAttributesFiltered{4380, L"从选择中过滤了 %d 个解锁的属性定义。"};

}  // namespace

StepResult CTzCmdBStSelObjs::execute() {
  kyutPrintf(L"\n%s", setup_.prompt.load());
  SelectionSet ids;
  const int result = kyedSSGet(L"_:L:C", ids);
  if (result == RTCAN || result == RTFAIL) return StepResult::kCancelled;

  filterSelection(ids);
  if (ids.empty() && !setup_.mayBeEmpty) return kAskAgain;
  setup_.set(std::move(ids));
  return gotoState(setup_.next);
}

void CTzCmdBStSelObjs::filterSelection(OdDbObjectIdArray& ids) const {
  std::erase(ids, setup_.parameterId);
  const auto attributes = std::erase_if(
      ids, [](OdDbObjectId id) { return isUnlockedAttribute(*id.safeOpenObject<OdDbEntity>()); });
  if (attributes > 0) kyutPrintf(kAttributesFiltered.load(), attributes);
}

void CTzCmdBStArraySelObj::filterSelection(OdDbObjectIdArray& ids) const {
  std::erase_if(ids, [](OdDbObjectId id) { return !canBeArrayed(*id.safeOpenObject<OdDbEntity>()); });
  const CTzBeditData* editor = getBeditData();
  if (!editor) return;
  const auto taken =
      std::erase_if(ids, [&](OdDbObjectId id) { return editor->actionMaps.isInArrayAction(id); });
  reportArrayedElsewhere(static_cast<int>(taken));
}

StepResult CTzCmdBStSelFrame::execute() {
  const auto frame = getStretchFrame();
  if (!frame) return StepResult::kCancelled;
  setup_.set(*frame);
  return gotoState(setup_.next);
}

StepResult CTzCmdBStSelGrip::execute() {
  const std::optional<int> pointIndex = pickParameterPoint(setup_.parameterId);
  if (!pointIndex) return StepResult::kCancelled;
  setup_.set(*pointIndex);
  return gotoState(setup_.next);
}

StepResult CTzCmdBStAssociate::execute() {
  const auto parameter = setup_.parameterId.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
  if (!parameter) {
    setup_.action.erase();
    return StepResult::kCancelled;
  }
  setup_.action.setParameterId(*parameter);
  setup_.action.setObjsActMap();
  return gotoState(setup_.next);
}

StepResult CTzCmdBStUpdateObjs::execute() {
  if (!setup_.action.updateObjectIds(/*force=*/false)) {
    setup_.action.erase();
    reportDependencyCycle();
  }
  return gotoState(setup_.next);
}
