// BACTIONSET: gives an action other objects, and a stretch action another frame.
#include "base/Scope.h"
#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "commands/actions/ObjectSets.h"
#include "commands/actions/StretchFrameInput.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "sdk/Selection.h"
#include "sdk/SystemVariables.h"

namespace {

constexpr CTzResString kAskSetMode{4288, L"\n指定动作对象的选择集 [新建(N)/修改(M)] <新建>:"};
constexpr CTzResString kSetModeKeywords{46052, L"New Modify _ New Modify"};
constexpr CTzResString kObjectsHeading{4287, L"\n指定动作的选择集"};
constexpr CTzResString kStretchObjectsHeading{4295, L"\n指定要拉伸的对象"};
constexpr CTzResString kRotateObjectsHeading{4296, L"\n指定仅旋转的对象"};
constexpr CTzResString kAskToAdd{4293, L"\n选择要添加到动作集的对象或 [删除(R)]:"};
constexpr CTzResString kAskToRemove{4294, L"\n选择要从动作集删除的对象或 [添加(A)]:"};

void highlightIds(const OdDbObjectIdArray& ids, bool on) {
  for (const OdDbObjectId id : ids) {
    if (const auto entity = id.openObject<OdDbEntity>()) on ? entity->highlight() : entity->unhighlight();
  }
}

auto highlightWhileAsking(const OdDbObjectIdArray& ids) {
  highlightIds(ids, true);
  return ScopeExit([&ids] { highlightIds(ids, false); });
}

bool lastPickMissed() {
  const int error = readSysVar<std::int16_t>(L"ERRNO").value_or(kErrnoEnter);
  return error == kErrnoNone || error == kErrnoSelectionMissed;
}

// One run for a chosen action. It works on copies, and writes nothing before the last answer.
class CTzCmdBactionset {
 public:
  explicit CTzCmdBactionset(const KyDbBlockActionEntity& action);

  void run();

 private:
  enum class SetMode { kNew, kModify };

  std::optional<SetMode> chooseSetMode() const;
  // These answer false when the user cancels.
  bool askFrame();
  bool askObjects(SetMode mode);
  bool selectNewActionSet(OdDbObjectIdArray& set);
  bool modifyActionSet(OdDbObjectIdArray& set);

  void addSuitable(OdDbObjectIdArray& set, const SelectionSet& selection);
  void commit() const;

  OdDbObjectId actionId_;
  ActionKind kind_;
  OdDbObjectIdArray parameterIds_;
  OdDbObjectIdArray objects_;
  OdDbObjectIdArray rotateObjects_;
  std::optional<OdArray<OdGePoint2d>> frame_;
};

CTzCmdBactionset::CTzCmdBactionset(const KyDbBlockActionEntity& action)
    : actionId_(action.objectId()),
      kind_(action.kind()),
      parameterIds_(action.getParameterIdArray()),
      objects_(liveIds(action.getActionObjectIds())) {
  if (const auto* polarStretch = KyDbBlockPolarStretchActionEntity::cast(&action)) {
    rotateObjects_ = liveIds(polarStretch->getRotateObjectIds());
  }
}

void CTzCmdBactionset::run() {
  const std::optional<SetMode> mode = chooseSetMode();
  if (mode && askFrame() && askObjects(*mode)) commit();
}

std::optional<CTzCmdBactionset::SetMode> CTzCmdBactionset::chooseSetMode() const {
  if (objects_.empty()) return SetMode::kNew;
  const auto objectsShown = highlightWhileAsking(objects_);
  const auto rotateObjectsShown = highlightWhileAsking(rotateObjects_);
  kyedInitGet(0, kSetModeKeywords.loadKeyword());
  OdString answer;
  const int result = kyedGetKword(kAskSetMode.load(), answer);
  if (result != RTNORM && result != RTNONE) return std::nullopt;
  return equalsIgnoreCase(answer, L"Modify") ? SetMode::kModify : SetMode::kNew;
}

bool CTzCmdBactionset::askFrame() {
  if (!actionId_.isKindOf<KyDbBlockStretchActionEntity>()) return true;
  frame_ = getStretchFrame();
  return frame_.has_value();
}

bool CTzCmdBactionset::askObjects(SetMode mode) {
  const auto ask = [&](OdDbObjectIdArray& set) {
    return mode == SetMode::kNew ? selectNewActionSet(set) : modifyActionSet(set);
  };
  if (mode == SetMode::kNew) kyedPrompt((frame_ ? kStretchObjectsHeading : kObjectsHeading).load());
  if (!ask(objects_)) return false;
  if (kind_ != ActionKind::kPolarStretch) return true;
  kyedPrompt(kRotateObjectsHeading.load());
  return ask(rotateObjects_);
}

bool CTzCmdBactionset::selectNewActionSet(OdDbObjectIdArray& set) {
  SelectionSet selection;
  const int result = kyedSSGet(L"_:L", selection);
  if (result != RTNORM && result != RTERROR) return false;
  set.clear();
  addSuitable(set, selection);
  return true;
}

bool CTzCmdBactionset::modifyActionSet(OdDbObjectIdArray& set) {
  bool adding = true;
  const auto onActionSetKeyword = [&](const OdString& keyword) {
    adding = !equalsIgnoreCase(keyword, L"Remove");
    return SelectionSet();
  };
  const auto select = [&](SelectionSet& selection) {
    const auto shown = highlightWhileAsking(set);
    kyedSSSetKwordCallbackPtr(onActionSetKeyword);
    return kyedSSGet(L":S:$:K", selection,
                     {.addPrompt = (adding ? kAskToAdd : kAskToRemove).load(),
                      .removePrompt = (adding ? kAskToRemove : kAskToAdd).load(),
                      .keywords = L"Remove Add _Remove Add"});
  };

  for (;;) {
    SelectionSet selection;
    const int result = select(selection);
    if (result != RTNORM && result != RTERROR) return false;
    if (result == RTERROR && !lastPickMissed()) return true;
    if (adding) {
      addSuitable(set, selection);
    } else {
      std::erase_if(set, [leaving = toSet(selection)](OdDbObjectId id) { return leaving.contains(id); });
    }
  }
}

void CTzCmdBactionset::addSuitable(OdDbObjectIdArray& set, const SelectionSet& selection) {
  OdDbObjectIdSet excluded = toSet(set);
  excluded.insert(objects_.begin(), objects_.end());
  excluded.insert(parameterIds_.begin(), parameterIds_.end());
  excluded.insert(actionId_);

  const bool isArray = kind_ == ActionKind::kArray;
  const CTzBeditData* editor = getBeditData(actionId_.database());
  int arrayedElsewhere = 0;
  for (const OdDbObjectId id : selection) {
    const auto entity = id.openObject<OdDbEntity>();
    if (!entity || excluded.contains(id) || isUnlockedAttribute(*entity)) continue;
    if (isArray && editor && editor->actionMaps.isInOtherArrayAction(id, actionId_)) {
      ++arrayedElsewhere;
    } else if (!isArray || canBeArrayed(*entity)) {
      set.push_back(id);
    }
  }
  reportArrayedElsewhere(arrayedElsewhere);
}

void CTzCmdBactionset::commit() const {
  const auto action = openForEdit<KyDbBlockActionEntity>(actionId_);
  if (!action) return;
  action->setActionObjectIds(objects_);
  if (const auto polarStretch = KyDbBlockPolarStretchActionEntity::cast(action)) {
    polarStretch->setRotateObjectIds(rotateObjects_);
  }
  // The frame goes with the objects, so a refusal leaves the old one too.
  if (!action->updateObjectIds(/*force=*/false)) return reportDependencyCycle();
  if (frame_) KyDbBlockStretchActionEntity::cast(action)->setStretchFrame(*frame_);
}

// A lookup action has no objects.
OdSmartPtr<KyDbBlockActionEntity> openActionWithObjects(OdDbObjectId id) {
  const auto action = id.openObject<KyDbBlockActionEntity>();
  return action && action->kind() != ActionKind::kLookup ? action : nullptr;
}

}  // namespace

void cmdBactionset() {
  if (!checkInBlockEditor(L"BACTIONSET")) return;
  const auto action = selectElement(texts::kSelectAction, texts::kNotAnAction, openActionWithObjects);
  if (action) CTzCmdBactionset(*action).run();
}
