// Random commands in and around the block editor, with the laws that must hold after each of them.
// Trial.h tells how to run more of them, as in
//
//   FAULT_SEED=100 FAULT_TRIALS=50 FAULT_LENGTH=1000 build/sanitize/bin/module-tests --gtest_filter='Random*'
#include <gmock/gmock.h>

#include "bedit/CTzBeditData.h"
#include "bedit/EditorContent.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/io/DrawingFile.h"
#include "sdk/CTzSystem.h"
#include "sdk/SystemVariables.h"
#include "src/faults/RandomUser.h"
#include "src/support/ElementText.h"
#include "support/Matchers.h"

namespace {

using namespace testing;

// What a command may end with. Any other error is an exception that has escaped.
constexpr const char* kRefusals[] = {"names no object", "there is no ",   "has no grip",
                                     " failed with 0x", "cannot change ", "two different points",
                                     "contain itself",  "has no row",     "has no button",
                                     "is read-only",    " takes ",        "cannot be set to",
                                     "out of range",    "unsaved changes"};

template <class Entity>
OdDbObjectIdArray idsOf(const OdDbDatabase& database) {
  OdDbObjectIdArray ids = openModelSpace(&database)->entityIds();
  std::erase_if(ids, [](OdDbObjectId id) { return !id.openObject<Entity>(); });
  return ids;
}

void checkParameter(const KyDbBlockGripParameterEntity& parameter) {
  for (int index = 0; index < countOf(parameter.getGripObjectIds()); ++index) {
    if (parameter.getGripObjectId(index).isNull()) continue;
    const auto grip = parameter.getAssociatedGrip(OdDb::kForRead, index);
    ASSERT_TRUE(grip);
    EXPECT_EQ(grip->getParameterId(), parameter.objectId());
    EXPECT_EQ(grip->getSerialInParam(), index);
  }
  for (const OdDbObjectId id : parameter.getActionObjIds()) {
    const auto action = id.openObject<KyDbBlockActionEntity>();
    ASSERT_TRUE(action);
    EXPECT_THAT(action->getParameterIdArray(), Contains(parameter.objectId()));
  }
}

void checkGrip(const KyDbBlockGripEntity& grip) {
  if (grip.getParameterId().isNull()) return;
  ASSERT_TRUE(grip.getParameterEntity());
  EXPECT_EQ(grip.getParameterEntity()->getGripObjectId(grip.getSerialInParam()), grip.objectId());
}

void checkAction(const KyDbBlockActionEntity& action) {
  OdDbObjectIdArray drivers = action.getParameterIdArray();
  if (const auto* table = KyDbBlockLookupActionEntity::cast(&action)) {
    for (const auto& column : table->getColumnInfo()) {
      if (!column.isLookup) std::erase(drivers, column.parameterId);
    }
  }
  for (const OdDbObjectId id : drivers) {
    const auto parameter = id.openObject<KyDbBlockGripParameterEntity>();
    ASSERT_TRUE(parameter);
    EXPECT_THAT(parameter->getActionObjIds(), Contains(action.objectId()));
  }
  EXPECT_EQ(action.getActionObjectIds(), liveIds(action.getActionObjectIds()));
}

void checkEditorTables(const CTzBeditData& editor) {
  const OdDbDatabase& database = editor.database();
  std::map<OdDbObjectId, OdDbObjectIdArray> holders, turners, arrays;
  for (const OdDbObjectId actionId : idsOf<KyDbBlockActionEntity>(database)) {
    const auto action = actionId.safeOpenObject<KyDbBlockActionEntity>();
    for (const OdDbObjectId id : action->getActionObjectIds()) {
      holders[id].push_back(actionId);
      if (action->kind() == ActionKind::kArray) arrays[id].push_back(actionId);
    }
    if (const auto polar = action.as<KyDbBlockPolarStretchActionEntity>()) {
      for (const OdDbObjectId id : polar->getRotateObjectIds()) turners[id].push_back(actionId);
    }
  }
  for (const OdDbObjectId id : openModelSpace(&database)->entityIds()) {
    EXPECT_THAT(editor.actionMaps.findActions(id), UnorderedElementsAreArray(holders[id]));
    EXPECT_THAT(editor.actionMaps.findRotateActions(id), UnorderedElementsAreArray(turners[id]));
    EXPECT_EQ(editor.actionMaps.isInArrayAction(id), !arrays[id].empty());
  }

  // A copy of one of these is not registered.
  const auto states = idsOf<KyDbBlockVisibilityParameterEntity>(database);
  EXPECT_THAT(editor.visibilityParams, IsSubsetOf(states));
  EXPECT_THAT(editor.visibilityParamId, AnyOf(OdDbObjectId(), AnyOfArray(editor.visibilityParams)));
  const auto basePoints = idsOf<KyDbBlockBasepointParameterEntity>(database);
  EXPECT_THAT(editor.basePointParamId, AnyOf(OdDbObjectId(), AnyOfArray(basePoints)));
}

void checkLinks(const OdDbDatabase& database) {
  EXPECT_EQ(CTzSystem::instance().userInterface().editorModeFlag(), database.getBLOCKEDITOR());
  if (!database.getBLOCKEDITOR()) {
    EXPECT_THAT(idsOf<KyDbBlockElementEntity>(database), IsEmpty());
    return;
  }
  for (const OdDbObjectId id : openModelSpace(&database)->entityIds()) {
    if (const auto parameter = id.openObject<KyDbBlockGripParameterEntity>()) checkParameter(*parameter);
    if (const auto grip = id.openObject<KyDbBlockGripEntity>()) checkGrip(*grip);
    if (const auto action = id.openObject<KyDbBlockActionEntity>()) checkAction(*action);
  }
  checkEditorTables(*getBeditData(&database));
}

// The editor clears up when it closes.
void checkAnonymousBlocks(const OdDbDatabase& database) {
  if (database.getBLOCKEDITOR()) return;
  for (const OdDbObjectId id : database.getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds()) {
    const auto block = id.safeOpenObject<OdDbBlockTableRecord>();
    EXPECT_TRUE(block->hasBlockReferences() || !block->isAnonymous())
        << toUtf8(block->getName()) << " is leaked";
  }
}

class Session {
 public:
  explicit Session(Trial& trial) : trial_(trial) {}

  void run() {
    check();
    trial_.drawSample();
    trial_.run("DIALOGS _Off");
    for (int step = 0; step < trial_.length && !Test::HasFailure(); ++step) {
      const State before = current();
      const std::string error = user_.giveCommand();
      const auto explains = [&](const char* refusal) { return occurrences(error, refusal) > 0; };
      EXPECT_TRUE(error.empty() || std::ranges::any_of(kRefusals, explains)) << error;
      check();
      takeBackOnce(before);
      if (trial_.dice.percent(20)) undoAndRedo();
      if (trial_.dice.percent(10) && database().getBLOCKEDITOR() && !reckless_) saveAndCompare();
    }
    while (database().undoLog().revision() != 0 && !Test::HasFailure()) give("U");
  }

 private:
  struct State {
    std::string file;
    std::string elements;
    OdDbObjectIdArray registered;
    std::optional<std::int16_t> bvmode;

    bool operator==(const State&) const = default;
  };

  OdDbDatabase& database() { return trial_.host.database(); }

  void give(const std::string& command) {
    if (Test::HasFailure()) return;
    EXPECT_EQ(trial_.run(command), "");
    check();
  }

  // Whenever the history stands at a point where it has stood before, with BVMODE as it was then, all must be
  // as it was then. BVMODE is a setting, which undo takes back only with a step that set it, and hidden
  // objects look as it says now.
  State current() {
    State now{toDrawingFile(database()), describeElements(database())};
    if (const CTzBeditData* editor = getBeditData(); database().getBLOCKEDITOR()) {
      now.registered = {editor->basePointParamId, editor->visibilityParamId};
    }
    now.bvmode = readSysVar<std::int16_t>(L"BVMODE");
    return now;
  }

  void check() {
    checkLinks(database());
    checkAnonymousBlocks(database());
    const State now = current();
    const auto [then, isNew] = states_.emplace(std::pair(database().undoLog().revision(), now.bvmode), now);
    if (isNew) fromDrawingFile(now.file);
    EXPECT_EQ(now.elements, then->second.elements);
    EXPECT_EQ(now.registered, then->second.registered);
    EXPECT_TRUE(now.file == then->second.file);
  }

  // Gives a command, and answers what it printed.
  std::string say(const std::string& command) {
    if (Test::HasFailure()) return {};
    EXPECT_EQ(trial_.run(command), "");
    std::string output = trial_.takeOutput();
    check();
    return output;
  }

  // A command that only looks, writes a file or changes a setting that the drawing does not keep is no
  // undo step, nor is a click in place of the mouse; any other that ran to its end is one, also when it has
  // changed nothing. So after the first kind U takes back the step before it, and after the second what
  // that command changed and nothing else, under its name. Each time REDO brings all back.
  void takeBackOnce(const State& before) {
    const OdArray<std::string>& commands = user_.commandsTyped();
    const auto anyOf = [&](std::initializer_list<std::string_view> names) {
      return std::ranges::any_of(
          commands, [&](const std::string& typed) { return std::ranges::find(names, typed) != names.end(); });
    };
    // A double-click and a palette's button start a command of their own choice, and BSAVEAS writes a block
    // or a file.
    const bool pressesButton = std::ranges::any_of(
        user_.lastTyped(), [](const std::string& answer) { return answer.find("...") != answer.npos; });
    if (user_.wasInterrupted() || commands.empty() || pressesButton ||
        anyOf({"U", "REDO", "DBLCLICK", "BSAVEAS"})) {
      return lastStep_.reset();
    }
    const State after = current();
    const bool changed = after.file != before.file || after.elements != before.elements ||
                         after.registered != before.registered;
    const std::string name = commands.back();
    if (!changed && onlyLooks(user_.lastTyped())) {
      if (!lastStep_) return;
      const std::string undone = say("U");
      EXPECT_THAT(undone, HasSubstr("Undone: " + lastStep_->name + "\n")) << "U after " << name;
      // Hidden objects look as BVMODE says now.
      if (current().bvmode == lastStep_->before.bvmode) {
        EXPECT_TRUE(current() == lastStep_->before) << "U after " << name;
      }
      EXPECT_THAT(say("REDO"), HasSubstr("Redone: " + lastStep_->name + "\n")) << "REDO after " << name;
      EXPECT_TRUE(current() == after) << "REDO after " << name;
      return;
    }
    EXPECT_THAT(say("U"), HasSubstr("Undone: " + name + "\n"));
    EXPECT_TRUE(current() == before) << "U after " << name;
    EXPECT_THAT(say("REDO"), HasSubstr("Redone: " + name + "\n"));
    EXPECT_TRUE(current() == after) << "REDO after " << name;
    lastStep_ = {name, before};
  }

  // As the rule reads, by the command's name and answers.
  static bool onlyLooks(const OdArray<std::string>& typed) {
    constexpr std::string_view kLooking[] = {
        "LIST",
        "GET",
        "GETVAR",
        "HELP",
        "SAVE",
        "SVG",
        "PROPERTIES",
        "TOOLTIP",
        "DIALOGS",
        "TOOL",
        "SELECT",
        "BAUTHORPALETTE",
        "BAUTHORPALETTECLOSE",
    };
    constexpr std::string_view kOfTheDrawing[] = {"VIEWSIZE", "LUNITS",   "LUPREC",      "AUNITS",   "AUPREC",
                                                  "CLAYER",   "FILLMODE", "MEASUREMENT", "TILEMODE", "CVPORT",
                                                  "UCSORG",   "UCSXDIR",  "UCSYDIR"};
    const std::string& name = typed.front();
    const std::string first = typed.size() > 1 ? typed[1] : "";
    if (name == "SETVAR") {
      return !first.starts_with("DIM") && std::ranges::find(kOfTheDrawing, first) == std::end(kOfTheDrawing);
    }
    if (name == "VISIBILITY") return first == "\"\"";
    if (name == "-BEDIT") return first == "?";
    return std::ranges::find(kLooking, name) != std::end(kLooking);
  }

  void undoAndRedo() {
    lastStep_.reset();
    const int steps = 1 + trial_.dice.below(3);
    for (int i = 0; i < steps; ++i) give("U");
    for (int i = 0; i < steps; ++i) give("REDO");
  }

  // A save puts in the editor what it loads from the saved block.
  void saveAndCompare() {
    lastStep_.reset();
    // A rotation is saved as three points, which hold no angle once they coincide.
    for (const OdDbObjectId id : idsOf<KyDbBlockRotationParameterEntity>(database())) {
      if (id.safeOpenObject<KyDbBlockRotationParameterEntity>()->getRadius() == 0) return;
    }
    const std::string before = describeElements(database());
    give("DIALOGS _Off\nBSAVE");
    // A refused save need not leave the editor modified: a BSAVEAS whose question about the references was
    // declined turns the editor to the named block without saving, and the flag stays as it was.
    const std::string output = trial_.takeOutput();
    if (getBeditData()->modified || occurrences(output, "无法保存块") > 0) {
      EXPECT_THAT(output,
                  AnyOf(HasSubstr("不能包含其自身"), HasSubstr("超过一百万个"), HasSubstr("超过二百万个")));
      return;
    }
    EXPECT_EQ(before, describeElements(database()));

    // A block opens in its first visibility state, and the drawing itself only through the dialog.
    if (trial_.host.visibilityList().current > 0 || isEditingModelSpace(*getBeditData())) return;
    const OdString name = database().getBEDITBLOCK().safeOpenObject<OdDbBlockTableRecord>()->getName();
    give("BCLOSE");
    give("-BEDIT \"" + toUtf8(name) + '"');
    EXPECT_EQ(before, describeElements(database()));
  }

  Trial& trial_;
  // A save tidies up what such a user has made: it rounds huge numbers, flattens frames and drops copied
  // grips.
  const bool reckless_ = trial_.seed % 2 == 0;
  RandomUser user_{trial_, reckless_};
  std::map<std::pair<std::uint32_t, std::optional<std::int16_t>>, State> states_;
  // The last step that the user's commands made, as far as the trial knows it, and the state before it.
  struct Step {
    std::string name;
    State before;
  };
  std::optional<Step> lastStep_;
};

TEST(RandomCommands, KeepTheDrawingAndTheEditorSound) {
  runTrials({.trials = 2, .length = 40}, [](Trial& trial) { Session(trial).run(); });
}

}  // namespace
