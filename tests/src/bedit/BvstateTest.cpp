/*
 * Drives the visibility states of a block in the block editor through command scripts and dialog
 * gestures, then compares the state list and the visible objects with what is expected. Each test
 * starts with the block Sign open in the editor, holding a line, a circle and a visibility
 * parameter. Scripts change that drawing, and the helpers read it back from model space, where the
 * editor keeps it. Tests that also look at a finished reference save and close the editor first,
 * so that check has to come last.
 */
#include "bedit/CTzBeditData.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "src/bedit/EditorTest.h"

namespace {

using testing::HasSubstr;

class Bvstate : public EditorTest {
 protected:
  Bvstate() {
    run(R"(-BEDIT Sign
           LINE 0,0 10,0 ""
           CIRCLE 0,0 3
           BPARAMETER _Visibility _Label Look 0,9 1)");
  }

  // The names in order, the current one marked.
  std::string states() {
    // Needs at least one state, since the current index is looked up in the list. Tests that empty
    // the list therefore make a state before they call this.
    OdArray<OdString> names;
    for (const KyVisState& state : visibility()->getVisStates()) names.push_back(state.name);
    names.at(visibility()->getCurrentState()) += L"*";
    return toUtf8(join(names, L" "));
  }

  // The DXF names of the visible lines and circles of a block.
  static std::string shownIn(OdDbObjectId blockId) {
    OdArray<OdString> names;
    for (const OdDbObjectId entity : blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds()) {
      const OdString& name = entity.objectClass()->dxfName();
      // Parameters and actions are entities of the same block, with names such as
      // MOVEACTIONENTITY, so the suffix keeps them out of the result.
      if (!name.ends_with(L"ENTITY") && entity.safeOpenObject<OdDbEntity>()->visibility() == OdDb::kVisible) {
        names.push_back(name);
      }
    }
    return toUtf8(join(names, L" "));
  }
  std::string shown() { return shownIn(database().getModelSpaceId()); }

  std::string inDialog(const std::string& gestures) {
    // The dialog works on the selected parameter, hence the SELECT. Dialogs are switched off again
    // because later scripts expect prompts.
    return run("DIALOGS _On\nSELECT VISIBILITYPARAMETERENTITY#1 \"\"\nBVSTATE\n" + gestures +
               "\nDIALOGS _Off");
  }

  void expectReferenceShows(std::initializer_list<std::pair<std::string, std::string>> expected) {
    // Closes the editor, so shown() no longer sees the block after this. The reference's record is
    // opened afresh for each state, as a new value can give the reference another one.
    run("BCLOSE _Save\nINSERT Sign 0,0 1 0");
    for (const auto& [state, objects] : expected) {
      run("PROPERTY INSERT#1 Look " + state);
      EXPECT_EQ(shownIn(open<OdDbBlockReference>("INSERT#1")->blockTableRecord()), objects) << state;
    }
  }
};

TEST_F(Bvstate, StatesAreMadeSetAndDeletedAtTheCommandLine) {
  // Round hides all and then shows the circle. The empty answers take the defaults, and Same comes
  // out showing what Round showed. Setting "same" finds Same, so case does not matter.
  run(R"(-BVSTATE _New Round _Hide
         BVSHOW CIRCLE#1 "" _Current
         -BVSTATE "" Same ""
         -BVSTATE _New Straight _Show
         BVHIDE CIRCLE#1 "" _Current
         -BVSTATE _Set same)");
  EXPECT_EQ(shown(), "CIRCLE");
  // Round stands before the current state, so deleting it moves Same from index 2 to 1, and the
  // current index has to follow.
  run("-BVSTATE _Delete Round");
  EXPECT_EQ(states(), "可见性状态0 Same* Straight");
  expectReferenceShows({{"Straight", "LINE"}, {"Same", "CIRCLE"}, {"可见性状态0", "LINE CIRCLE"}});
}

TEST_F(Bvstate, TheCommandLineRefusesBadNamesAndNeverUsesOneAsAFormat) {
  // In a printf-style format, %s and %n would use arguments that are not there, so the name must
  // come back as plain text.
  run("-BVSTATE _New %s%n _Show");
  const std::pair<const char*, const char*> cases[] = {
      {"_New \" \" ^C", "请指定新可见性状态的名称。"}, {"_New %S%N ^C", "可见性状态 %s%n 已经存在。"},
      {"_Set Other ^C", "无效的可见性状态。"},         {"_Set ? ^C", "可见性状态0\n%s%n\n"},
      {"_Delete %s%n", "无法删除当前的可见性状态。"},  {"_New Other ^C", "当前可见性状态: %s%n"},
  };
  // A refused name leaves its prompt open, which ^C ends. The state list afterwards shows that
  // none of the answers changed anything.
  for (const auto& [answers, message] : cases) {
    EXPECT_THAT(run(std::string("-BVSTATE ") + answers), HasSubstr(message));
  }
  EXPECT_EQ(states(), "可见性状态0 %s%n*");
}

TEST_F(Bvstate, StatesAreMadeRenamedAndOrderedInTheDialog) {
  const std::string printed = inDialog(R"(label 4020 可见性状态0 Both
      press 4022
      type 4032 both
      press OK
      OK
      type 4032 None
      press 4035
      press OK
      menu 4020 2 1 4089
      label 4020 None NONE
      OK
      press 4022
      press 4034
      press OK
      dblclick 4020 Both
      press OK)");
  EXPECT_THAT(printed, HasSubstr("可见性状态 both 已经存在。"));
  EXPECT_THAT(printed, HasSubstr("可见性状态 NONE 已经存在。未重命名。"));
  // Renaming the first state to Both freed its name, so the state made without typing a name gets
  // 可见性状态0 again.
  EXPECT_EQ(states(), "None Both* 可见性状态0");

  // Cancel drops the deletion, which is why None can still be chosen on the reference.
  inDialog("choose 4020 None\npress 4024\npress Cancel");
  expectReferenceShows({{"Both", "LINE CIRCLE"}, {"None", ""}, {"可见性状态0", ""}});
}

TEST_F(Bvstate, ReorderingOrDeletingTheOldStateStillShowsItsObjectsAgain) {
  run("-BVSTATE _New Empty _Hide");
  inDialog("press 4025\nchoose 4020 可见性状态0\npress 4021\npress OK");
  EXPECT_EQ(shown(), "LINE CIRCLE");
  run("-BVSTATE _Set Empty");
  // The state that hid the objects is gone from the list when the dialog closes, yet what it hid
  // has to be shown again.
  inDialog("dblclick 4020 可见性状态0\nchoose 4020 Empty\npress 4024\npress OK");
  EXPECT_EQ(states(), "可见性状态0*");
  EXPECT_EQ(shown(), "LINE CIRCLE");
}

TEST_F(Bvstate, AParameterWithoutStatesCanBeGivenOne) {
  visibility(OdDb::kForWrite)->setVisStates({});
  run("-BVSTATE _Set ?\n-BVSTATE _New First _Current");
  EXPECT_EQ(states(), "First*");

  visibility(OdDb::kForWrite)->setVisStates({});
  inDialog("press OK");
  inDialog("press 4022\npress 4034\npress OK\npress OK");
  EXPECT_EQ(states(), "可见性状态0*");
}

TEST_F(Bvstate, UndoAndRedoBringBackEveryStateAsItWas) {
  // The states and the visibility of the entities are compared together, because undo has to bring
  // back both in step.
  struct Look {
    OdArray<KyVisState> states;
    int current;
    std::string shown;
    bool operator==(const Look&) const = default;
  };
  const auto look = [&] {
    return Look{visibility()->getVisStates(), visibility()->getCurrentState(), shown()};
  };
  const char* const steps[] = {
      "-BVSTATE _New Round _Hide", "BVSHOW CIRCLE#1 \"\" _Current", "-BVSTATE _New Flat _Current",
      "-BVSTATE _Set 可见性状态0", "-BVSTATE _New Last _Show",      "-BVSTATE _Delete Round",
      "BVHIDE LINE#1 \"\" _All",
  };
  std::vector<Look> looks{look()};
  for (const char* step : steps) {
    run(step);
    looks.push_back(look());
    // A step that changed nothing would let the undo loop pass without proving anything.
    EXPECT_NE(looks.back(), looks[looks.size() - 2]) << step;
  }
  inDialog("label 4020 Flat Bent\nchoose 4020 Last\npress 4025\npress OK");
  looks.push_back(look());
  EXPECT_NE(looks.back(), looks[looks.size() - 2]);

  // Seven commands and one dialog session make nine looks, and each takes one U, so the index runs
  // from 7 down to 0.
  for (std::size_t index = looks.size() - 1; index-- > 0;) {
    run("U");
    EXPECT_EQ(look(), looks[index]) << "undone to " << index;
  }
  for (std::size_t index = 1; index < looks.size(); ++index) {
    run("REDO");
    EXPECT_EQ(look(), looks[index]) << "redone to " << index;
  }
}

TEST_F(Bvstate, HidingWhatIsHiddenLeavesTheDrawingWhereItStood) {
  run("-BVSTATE _New Plain _Show\nBVHIDE LINE#1 \"\" _Current");
  // An unchanged revision shows that commands without effect write nothing to the undo log, not
  // even when the state is named in another case.
  const std::uint32_t revision = database().undoLog().revision();
  run("BVHIDE LINE#1 \"\" _Current\nBVSHOW CIRCLE#1 \"\" _All\n-BVSTATE _Set plain");
  EXPECT_EQ(database().undoLog().revision(), revision);
  EXPECT_EQ(shown(), "CIRCLE");
}

TEST_F(Bvstate, NamesAreFoundWhereverTheStatesHaveMoved) {
  // Deleting A moves B from index 2 to 1, and undoing that moves it back. A name must lead to the
  // right state both times.
  run("-BVSTATE _New A _Show\n-BVSTATE _New B _Show\n-BVSTATE _New C _Show\n-BVSTATE _Delete a");
  run("-BVSTATE _Set b");
  EXPECT_EQ(states(), "可见性状态0 B* C");
  run("U\nU\n-BVSTATE _Set b");
  EXPECT_EQ(states(), "可见性状态0 A B* C");
  EXPECT_THAT(run("-BVSTATE _New c ^C"), HasSubstr("可见性状态 C 已经存在。"));

  inDialog("label 4020 B Bee\npress OK");
  run("-BVSTATE _New b _Show\n-BVSTATE _Set bee");
  EXPECT_EQ(states(), "可见性状态0 A Bee* C b");
  // Takes back setting Bee, making b, the renaming and the earlier setting of B, so C is current
  // again and Bee is unknown.
  run("U\nU\nU\nU");
  EXPECT_EQ(states(), "可见性状态0 A B C*");
  EXPECT_THAT(run("-BVSTATE _Set Bee ^C"), HasSubstr("无效的可见性状态。"));
  run("-BVSTATE _Set b");
  EXPECT_EQ(states(), "可见性状态0 A B* C");
}

TEST_F(Bvstate, TheDialogNeedsTheParameterSelected) {
  EXPECT_THAT(run("DIALOGS _On\nBVSTATE"), HasSubstr("** 不存在可见性参数。**"));
}

using AttributeOrder = Bvstate;

TEST_F(AttributeOrder, IsSavedWhileActionsAndStatesKeepTheirAttributes) {
  run(R"(ATTDEF A a 0,0
         ATTDEF B b 0,5
         ATTDEF C c 0,10
         BPARAMETER _Point 20,0 22,2 1
         BACTION POINTPARAMETERENTITY#1 _Move ATTDEF#1 "" 25,5
         BVHIDE ATTDEF#2 "" _Current
         DIALOGS _On
         BATTORDER
         choose 4042 C
         press 4043
         press 4043
         press OK
         DIALOGS _Off)");
  const auto tags = [](const OdDbObjectIdArray& ids) {
    OdString text;
    for (const OdDbObjectId entity : ids) {
      if (const auto definition = entity.openObject<OdDbAttributeDefinition>()) {
        text += definition->tagConst();
      }
    }
    return text;
  };
  // Compares tags, so it holds whichever way the reordering is carried out. The action and the
  // states are read from the editor even when the order checked is that of the saved block. The
  // action's own list and the editor's map from objects to actions have to agree.
  const auto expectOrder = [&](OdDbObjectId blockId, const OdString& order) {
    EXPECT_EQ(tags(blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds()), order);
    const auto action = open<KyDbBlockActionEntity>("MOVEACTIONENTITY#1");
    EXPECT_EQ(tags(action->getActionObjectIds()), L"A");
    EXPECT_TRUE(getBeditData()->actionMaps.hasAction(action->getActionObjectIds().at(0), action->objectId()));
    EXPECT_EQ(tags(visibility()->getVisStates()[0].hiddenIds), L"B");
  };
  expectOrder(database().getModelSpaceId(), L"CAB");
  run("U");
  expectOrder(database().getModelSpaceId(), L"ABC");
  run("REDO\nBSAVE");
  expectOrder(database().findBlock(L"Sign"), L"CAB");
}

}  // namespace
