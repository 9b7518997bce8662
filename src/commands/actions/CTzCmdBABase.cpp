#include "commands/actions/CTzCmdBABase.h"

#include "commands/CommandTexts.h"
#include "commands/actions/ActionStates.h"
#include "commands/states/BuildingStates.h"
#include "commands/states/PointStates.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"

bool CTzCmdBABase::bind(OdDbObjectId parameterId) {
  const auto parameter = parameterId.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
  if (!parameter) return false;
  parameterId_ = parameterId;
  action().setParameterId(*parameter);
  buildStates();
  return true;
}

void CTzCmdBABase::addPosition(const CTzResString& prompt, KeywordBranches options) {
  // clang-format off
  add<CTzCmdBStInputPointDrag>(kAskPosition, {
      .prompt = prompt,
      .message = texts::kNeedPointOrKeyword,
      .keywords = std::move(options),
      .set = [this](OdGePoint3d point) { action().setPosition(point); },
      .next = kAttach,
  });
  // clang-format on
  add<CTzCmdBStAttach>(kAttach, {.next = kAssociate});
  add<CTzCmdBStAssociate>(kAssociate, {.action = action(), .parameterId = parameterId_, .next = kContents});
  if (action().kind() == ActionKind::kLookup) {
    add<CTzCmdBStLookupTable>(kContents, {.next = kEnd});
  } else {
    add<CTzCmdBStUpdateObjs>(kContents, {.action = action(), .next = kEnd});
  }
  add<CTzCmdBStEnd>(kEnd, {});
}
