// BACTIONSET: gives an action other objects, and a stretch action another frame.
#include "base/Scope.h"
#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "commands/AuthoringCommands.h"
#include "commands/CommandTexts.h"
#include "commands/ObjectPicks.h"
#include "commands/actions/ObjectSets.h"
#include "commands/actions/StretchFrameInput.h"
#include "common/Prompts.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "sdk/Selection.h"
#include "sdk/SystemVariables.h"

namespace {

constexpr CTzResString kAskSetMode{4288, L"\n指定动作对象的选择集 [新建(N)/修改(M)] <新建>:"};
constexpr CTzResString kSetModeKeywords{46052, L"New Modify _ New Modify"};
constexpr CTzResString kObjectsHeading{4287, L"\n指定动作的选择集"};
constexpr CTzResString kStretchObjectsHeading{4295, L"\n指定要拉伸的对象"};
constexpr CTzResString kSetNotChanged{0, L"\n无法修改动作的选择集。"};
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

// One run of the command. It works on copies, and writes nothing before the last answer.
class CTzCmdBactionset {
 public:
  void run();

 private:
  // Each step answers the next.
  enum class Step {
    kCancel,
    kCommit,
    kPickFirst,
    kSelectAction,
    kChooseMode,
    kNewObjects,
    kModifyObjects,
    kNewRotateSet,
    kModifyRotateSet,
  };

  Step perform(Step step);
  Step pickFirstAction();
  Step selectAction();
  Step chooseSetMode();
  Step newObjectSet() {
    return selectNewActionSet(objects_) ? afterObjects(Step::kNewRotateSet) : Step::kCancel;
  }
  Step modifyObjectSet() {
    return modifyActionSet(objects_) ? afterObjects(Step::kModifyRotateSet) : Step::kCancel;
  }
  Step newRotateSet() { return selectNewActionSet(rotateObjects_) ? Step::kCommit : Step::kCancel; }
  Step modifyRotateSet() { return modifyActionSet(rotateObjects_) ? Step::kCommit : Step::kCancel; }
  void commit() const;

  // False for all but an action that has objects, which a lookup action has not.
  bool takeAction(OdDbObjectId id);
  Step askSetMode() const;
  Step afterObjects(Step rotateStep) const;
  // These two answer false when the user cancels.
  bool selectNewActionSet(OdDbObjectIdArray& set);
  bool modifyActionSet(OdDbObjectIdArray& set);
  void addSuitable(OdDbObjectIdArray& set, const SelectionSet& selection);
  // Whether the object may join a set; counts it when another array is the reason why not.
  bool filterActionSetObject(OdDbObjectId id, const OdDbObjectIdSet& excluded, int& arrayedElsewhere) const;

  OdDbObjectId actionId_;
  ActionKind kind_ = ActionKind::kNone;
  OdDbObjectIdArray parameterIds_;
  OdDbObjectIdArray objects_;
  OdDbObjectIdArray rotateObjects_;
  std::optional<OdArray<OdGePoint2d>> frame_;
};

void CTzCmdBactionset::run() {
  Step step = Step::kPickFirst;
  while (step != Step::kCancel && step != Step::kCommit) step = perform(step);
  if (step == Step::kCommit) commit();
}

CTzCmdBactionset::Step CTzCmdBactionset::perform(Step step) {
  // clang-format off
  switch (step) {
    case Step::kPickFirst:       return pickFirstAction();
    case Step::kSelectAction:    return selectAction();
    case Step::kChooseMode:      return chooseSetMode();
    case Step::kNewObjects:      return newObjectSet();
    case Step::kModifyObjects:   return modifyObjectSet();
    case Step::kNewRotateSet:    return newRotateSet();
    case Step::kModifyRotateSet: return modifyRotateSet();
    default:                     return step;
  }
  // clang-format on
}

CTzCmdBactionset::Step CTzCmdBactionset::pickFirstAction() {
  return takeAction(takePickFirstObject()) ? Step::kChooseMode : Step::kSelectAction;
}

CTzCmdBactionset::Step CTzCmdBactionset::selectAction() {
  const bool chosen = pickObject(texts::kSelectAction, [this](OdDbObjectId picked) {
    if (takeAction(picked)) return true;
    kyedPrompt(texts::kNotAnAction.load());
    return false;
  });
  return chosen ? Step::kChooseMode : Step::kCancel;
}

bool CTzCmdBactionset::takeAction(OdDbObjectId id) {
  const auto action = id.openObject<KyDbBlockActionEntity>();
  if (!action || action->kind() == ActionKind::kLookup) return false;
  actionId_ = id;
  kind_ = action->kind();
  parameterIds_ = action->getParameterIdArray();
  objects_ = action->getActionObjectIds();
  if (const auto polarStretch = KyDbBlockPolarStretchActionEntity::cast(action)) {
    rotateObjects_ = polarStretch->getRotateObjectIds();
  }
  return true;
}

CTzCmdBactionset::Step CTzCmdBactionset::chooseSetMode() {
  const Step next = objects_.empty() ? Step::kNewObjects : askSetMode();
  if (next == Step::kCancel) return next;
  if (actionId_.isKindOf<KyDbBlockStretchActionEntity>()) {
    frame_ = getStretchFrame();
    if (!frame_) return Step::kCancel;
  }
  if (next == Step::kNewObjects) kyedPrompt((frame_ ? kStretchObjectsHeading : kObjectsHeading).load());
  return next;
}

CTzCmdBactionset::Step CTzCmdBactionset::askSetMode() const {
  const auto objectsShown = highlightWhileAsking(objects_);
  const auto rotateObjectsShown = highlightWhileAsking(rotateObjects_);
  const auto answer = askKeyword(kAskSetMode.load(), kSetModeKeywords);
  if (!answer) return Step::kCancel;
  return equalsIgnoreCase(*answer, L"Modify") ? Step::kModifyObjects : Step::kNewObjects;
}

CTzCmdBactionset::Step CTzCmdBactionset::afterObjects(Step rotateStep) const {
  if (kind_ != ActionKind::kPolarStretch) return Step::kCommit;
  kyedPrompt(kRotateObjectsHeading.load());
  return rotateStep;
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

  int arrayedElsewhere = 0;
  for (const OdDbObjectId id : selection) {
    if (filterActionSetObject(id, excluded, arrayedElsewhere)) set.push_back(id);
  }
  reportArrayedElsewhere(arrayedElsewhere);
}

bool CTzCmdBactionset::filterActionSetObject(OdDbObjectId id, const OdDbObjectIdSet& excluded,
                                             int& arrayedElsewhere) const {
  const auto entity = id.openObject<OdDbEntity>();
  if (!entity || excluded.contains(id) || isUnlockedAttribute(*entity)) return false;
  if (kind_ != ActionKind::kArray) return true;
  const CTzBeditData* editor = getBeditData(id.database());
  if (editor && editor->actionMaps.isInOtherArrayAction(id, actionId_)) {
    ++arrayedElsewhere;
    return false;
  }
  return canBeArrayed(*entity);
}

void CTzCmdBactionset::commit() const {
  const auto action = openForEdit<KyDbBlockActionEntity>(actionId_, kSetNotChanged);
  if (!action) return;
  action->setActionObjectIds(objects_);
  if (const auto polarStretch = KyDbBlockPolarStretchActionEntity::cast(action)) {
    polarStretch->setRotateObjectIds(rotateObjects_);
  }
  // The frame goes with the objects, so a refusal leaves the old one too.
  if (!action->updateObjectIds(/*force=*/false)) return reportDependencyCycle();
  if (frame_) KyDbBlockStretchActionEntity::cast(action)->setStretchFrame(*frame_);
}

}  // namespace

void cmdBactionset() {
  if (checkInBlockEditor(L"BACTIONSET")) CTzCmdBactionset().run();
}
