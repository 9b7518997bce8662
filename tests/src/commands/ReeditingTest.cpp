// BACTIONSET, BASSOCIATE and BGRIPSET.
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "src/commands/AuthoringTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using Frame = OdArray<OdGePoint2d>;

constexpr const char* kMove = "MOVEACTIONENTITY#1";
constexpr const char* kStretch = "STRETCHACTIONENTITY#1";
constexpr const char* kPolarStretch = "POLARSTRETCHACTIONENTITY#1";

class ReeditingTest : public AuthoringTest {
 protected:
  ReeditingTest() { addParameters(); }

  // Also called with the polar stretch action, so that entity has to open as a
  // KyDbBlockStretchActionEntity too.
  Frame frameOf(const char* action) { return open<KyDbBlockStretchActionEntity>(action)->copyStretchFrame(); }
  OdDbObjectIdArray actionsOf(const char* parameter) {
    return open<KyDbBlockGripParameterEntity>(parameter)->getActionObjIds();
  }
  int gripsOf(const char* parameter) { return open<KyDbBlockGripParameterEntity>(parameter)->getGripCount(); }
  OdGePoint3d gripOffset() { return open<KyDbBlockGripEntity>("LINEARGRIPENTITY#1")->getOffset(); }
};

TEST_F(ReeditingTest, NewAndModifiedSetsCanBeUndoneAndSurviveASave) {
  run(R"(BACTION @Linear _sTretch "" 0,0 1,1 LINE#1 "" 5,5)");
  // The empty answer acts as New: LINE#1 is gone afterwards. The selection also names the action
  // itself and @Linear, the parameter that drives it, and neither may end up in the set.
  run(R"(BACTIONSET STRETCHACTIONENTITY#1 "" 2,2 3,3 LINE#2 @Linear STRETCHACTIONENTITY#1 "")");
  EXPECT_EQ(objectsOf(kStretch), ids({"LINE#2"}));

  // LINE#1 is picked twice but enters once, LINE#2 leaves and LINE#3 joins. The removal prompt is
  // due twice: after _Remove and again after LINE#2 is picked.
  const std::string out =
      run(R"(BACTIONSET STRETCHACTIONENTITY#1 _Modify 4,4 5,5 LINE#1 LINE#1 _Remove LINE#2 _Add LINE#3 "")");
  EXPECT_EQ(occurrences(out, "选择要从动作集删除的对象或 [添加(A)]:"), 2);
  EXPECT_EQ(objectsOf(kStretch), ids({"LINE#1", "LINE#3"}));

  run("U");
  EXPECT_EQ(objectsOf(kStretch), ids({"LINE#2"}));
  EXPECT_EQ(frameOf(kStretch), (Frame{{2, 2}, {3, 3}}));
  run("REDO\nBSAVE");
  EXPECT_EQ(objectsOf(kStretch), ids({"LINE#1", "LINE#3"}));
  EXPECT_EQ(frameOf(kStretch), (Frame{{4, 4}, {5, 5}}));
}

TEST_F(ReeditingTest, ASetMayBeEmptiedAndIsThenNotOfferedForModifying) {
  run(R"(BACTION @Point _Move LINE#1 "" 5,5
         BACTIONSET MOVEACTIONENTITY#1 _New "")");
  EXPECT_THAT(objectsOf(kMove), IsEmpty());
  // The action is selected beforehand, so the first answer goes to the question after it. With
  // nothing to modify, that question is the object selection itself and takes LINE#2 at once.
  const std::string out = run("SELECT MOVEACTIONENTITY#1 \"\"\nBACTIONSET LINE#2 \"\"");
  EXPECT_THAT(out, Not(HasSubstr("新建")));
  EXPECT_EQ(objectsOf(kMove), ids({"LINE#2"}));
}

TEST_F(ReeditingTest, APolarStretchKeepsItsTwoSetsApart) {
  const auto rotated = [&] {
    return open<KyDbBlockPolarStretchActionEntity>(kPolarStretch)->getRotateObjectIds();
  };
  // The answers are the frame, the objects to stretch, then those only to rotate. The second
  // command gives LINE#1 for both sets; it stays in the stretched one and LINE#2 is alone in the
  // other.
  run(R"(BACTION @Polar _Polar "" 0,0 1,1 LINE#3 "" LINE#1 "" 5,5
         BACTIONSET POLARSTRETCHACTIONENTITY#1 _New 0,0 1,1 LINE#1 "" LINE#1 LINE#2 "")");
  EXPECT_EQ(objectsOf(kPolarStretch), ids({"LINE#1"}));
  EXPECT_EQ(rotated(), ids({"LINE#2"}));

  // _Remove holds for the first set only: LINE#3, picked for the second set without a keyword, is
  // added to LINE#2.
  run(R"(BACTIONSET POLARSTRETCHACTIONENTITY#1 _Modify 0,0 1,1 _Remove LINE#1 "" LINE#3 "")");
  EXPECT_THAT(objectsOf(kPolarStretch), IsEmpty());
  EXPECT_EQ(rotated(), ids({"LINE#2", "LINE#3"}));
}

TEST_F(ReeditingTest, AnArrayTakesItsOwnObjectsAgainButNotThoseOfAnother) {
  run(R"(BACTION @Linear _Array LINE#1 "" 1 5,5
         BACTION @Polar _Array LINE#2 "" 1 5,5)");
  // _All also meets LINE#1, which the first array holds, so one object is reported and left out.
  // LINE#2 belongs to this very action and must not count as taken.
  EXPECT_THAT(run(R"(BACTIONSET ARRAYACTIONENTITY#2 _New _All "")"),
              HasSubstr("1 个对象已与某个阵列动作关联。"));
  EXPECT_EQ(objectsOf("ARRAYACTIONENTITY#2"), ids({"LINE#2", "LINE#3"}));
}

TEST_F(ReeditingTest, AnObjectKeepsItsFirstArrayActionWhateverIsCommittedLater) {
  // Automation gives the second array the first one's line.
  run(R"(BACTION @Linear _Array LINE#1 "" 1 5,5
         BACTION @Polar _Array LINE#2 "" 1 5,5
         SET ARRAYACTIONENTITY#2 SetSelectionSet LINE#1,LINE#2)");
  // The second pass shows that rewriting the first array's set does not hand its claim on LINE#1
  // to the second array.
  for (int commit = 0; commit < 2; ++commit) {
    EXPECT_THAT(run(R"(BACTIONSET ARRAYACTIONENTITY#1 _New LINE#1 "")"), Not(HasSubstr("阵列动作关联")));
    EXPECT_EQ(objectsOf("ARRAYACTIONENTITY#1"), ids({"LINE#1"}));
  }
  // Erasing the first array and undoing that must restore its claim too, so the second one is
  // still refused LINE#1.
  run("ERASE ARRAYACTIONENTITY#1 \"\"\nU");
  EXPECT_THAT(run(R"(BACTIONSET ARRAYACTIONENTITY#2 _New LINE#1 LINE#2 "")"),
              HasSubstr("\n1 个对象已与某个阵列动作关联。"));
  EXPECT_EQ(objectsOf("ARRAYACTIONENTITY#2"), ids({"LINE#2"}));
}

TEST_F(ReeditingTest, BactionsetRefusesLookupActionsAndOtherObjects) {
  // With this tool BPARAMETER places a lookup parameter together with its action, so
  // LOOKUPACTIONENTITY#1 exists without a BACTION.
  run("TOOL MMU_BE_FINDSS\nBPARAMETER 0,0");
  EXPECT_EQ(occurrences(run("BACTIONSET LOOKUPACTIONENTITY#1 @Linear ^C"), "所选对象不是动作对象"), 2);
}

TEST_F(ReeditingTest, ASetRefusedForACycleLeavesTheObjectsAndTheFrame) {
  run(R"(BACTION @Linear _sTretch "" 0,0 1,1 LINE#1 "" 5,5
         BACTION @Point _Move STRETCHACTIONENTITY#1 "" 5,5)");
  // The move already holds the stretch, so a stretch that held the move would contain itself. The
  // refusal comes after the new frame was answered, hence the check that 0,0 1,1 is still stored.
  // OK closes the alert.
  EXPECT_THAT(run("BACTIONSET STRETCHACTIONENTITY#1 _New 2,2 3,3 MOVEACTIONENTITY#1 \"\"\nOK"),
              HasSubstr("无法解析的"));
  EXPECT_EQ(objectsOf(kStretch), ids({"LINE#1"}));
  EXPECT_EQ(frameOf(kStretch), (Frame{{0, 0}, {1, 1}}));
  EXPECT_FALSE(open<KyDbBlockActionEntity>(kStretch)->isContainSelf());
}

TEST_F(ReeditingTest, ACancelledBactionsetChangesAndHighlightsNothing) {
  run(R"(BACTION @Polar _Polar "" 0,0 1,1 LINE#1 "" LINE#2 "" 5,5)");
  // The answers stop at different depths, the last one in the second set after the first was
  // changed, so nothing may be written before the command is complete. One action serves all
  // rounds because each must leave it as it was.
  for (const std::string answers : {"", "_New", "_New 2,2 3,3 LINE#3", "_Modify 2,2 3,3 LINE#3",
                                    R"(_Modify 2,2 3,3 _Remove LINE#1 "" LINE#3)"}) {
    SCOPED_TRACE(answers);
    run("BACTIONSET POLARSTRETCHACTIONENTITY#1 " + answers + " ^C");
    EXPECT_EQ(objectsOf(kPolarStretch), ids({"LINE#1"}));
    EXPECT_EQ(frameOf(kPolarStretch), (Frame{{0, 0}, {1, 1}}));
    for (const char* line : {"LINE#1", "LINE#2", "LINE#3"}) EXPECT_FALSE(open(line)->isHighlighted()) << line;
  }
}

TEST_F(ReeditingTest, AnActionThatLostItsParameterIsTiedToAnotherAndEvaluates) {
  // Erasing @Linear leaves the move without a parameter. Lift runs from 0,0 to 0,10, so a length
  // of 100 shifts its second point by 100 - 10 = 90, the y expected below.
  run(R"(BACTION @Linear _Move "" LINE#1 "" 5,5
         ERASE @Linear ""
         BPARAMETER _Linear _Name Lift _Label Height 0,0 0,10 "" 1
         BASSOCIATE MOVEACTIONENTITY#1 @Lift _Second
         BCLOSE _Save
         INSERT Block 0,0 1 0)");
  EXPECT_THAT(cornerOfReferenceWith(100), IsPoint(10, 90));
}

TEST_F(ReeditingTest, BassociateConnectsTheChosenPointAndCanBeUndone) {
  run(R"(BPARAMETER _Polar _Name Lost 0,0 9,0 "" 0
         BACTION @Lost _Move "" LINE#1 "" 5,5
         BACTION @Lost _Polar "" 0,0 1,1 "" "" 5,5
         ERASE @Lost "")");
  const struct {
    const char* action;
    const char* answers;
    const char* parameter;
    const wchar_t* connections;
  } cases[] = {
      {kMove, "@Point", "@Point", L"XDelta YDelta"},
      {kMove, "LINEARGRIPENTITY#1 _sTart", "@Linear", L"BaseXDelta BaseYDelta"},
      {kMove, "@Rotation @XY _Xcorner", "@XY", L"EndXDelta BaseYDelta"},
      {kPolarStretch, "@Linear @Polar _sTart", "@Polar",
       L"BaseXDelta BaseYDelta Base End UpdatedBase UpdatedEnd"},
  };
  // A picked grip stands for its parameter. @Rotation for a move and @Linear for a polar stretch
  // are refused and asked again, so the name after them counts.
  for (const auto& [action, answers, parameter, connections] : cases) {
    SCOPED_TRACE(answers);
    run(std::string("BASSOCIATE ") + action + " " + answers);
    EXPECT_EQ(connectionsOf(action), connections);
    EXPECT_THAT(actionsOf(parameter), ElementsAre(id(action)));
    // Undo has to clear both ends of the tie, the parameter's list and the action's own link. The
    // next case needs the action free again.
    run("U");
    EXPECT_THAT(actionsOf(parameter), IsEmpty());
    EXPECT_FALSE(open<KyDbBlockActionEntity>(action)->isParameterAss());
  }
  run("BASSOCIATE MOVEACTIONENTITY#1 @Linear ^C");
  EXPECT_THAT(actionsOf("@Linear"), IsEmpty());
}

TEST_F(ReeditingTest, BassociateAlertsForAGripThatItLeavesIdle) {
  run(R"(BACTION @Point _Move LINE#1 "" 5,5
         ERASE @Point ""
         BGRIPSET @Linear 1
         BASSOCIATE MOVEACTIONENTITY#1 @Linear _sTart)");
  EXPECT_EQ(open<KyDbBlockGripParameterEntity>("@Linear")->getNoActGrip(), 0);
}

TEST_F(ReeditingTest, BassociateRefusesWhatIsNoFreeAction) {
  run(R"(BACTION @Polar _Move "" LINE#1 "" 5,5
         TOOL MMU_BE_FINDSS
         BPARAMETER 0,0)");
  // One command meets three refusals in turn: the preselected move that @Polar drives, the lookup
  // action tied to its parameter, and a line. It asks again after each, until ^C.
  const std::string out = run("SELECT MOVEACTIONENTITY#1 \"\"\nBASSOCIATE LOOKUPACTIONENTITY#1 LINE#1 ^C");
  EXPECT_THAT(out, HasSubstr("已经与 极轴 参数关联的动作: Polar"));
  EXPECT_THAT(out, HasSubstr("查寻动作已与查寻参数关联"));
  EXPECT_THAT(out, HasSubstr("所选对象不是动作对象"));
}

TEST_F(ReeditingTest, ALookupActionWithOnlyInputColumnsIsFree) {
  run("TOOL MMU_BE_FINDSS\nBPARAMETER _Name Lost 0,0");
  runAsCommand([&] {
    const auto action = open<KyDbBlockLookupActionEntity>("LOOKUPACTIONENTITY#1", OdDb::kForWrite);
    auto columns = action->getColumnInfo();
    columns.insert(columns.begin(), {.connection = L"UpdatedDistance", .parameterId = id("@Linear")});
    action->setColumnInfo(columns);
  });
  // With @Lost gone the action still has its column for @Linear, which must not count as a tie.
  // BASSOCIATE then opens the lookup table, and cancelling that leaves the association in place.
  run("ERASE @Lost \"\"\nBASSOCIATE LOOKUPACTIONENTITY#1 @Lookup\npress Cancel");
  EXPECT_EQ(actionsOf("@Lookup"), ids({"LOOKUPACTIONENTITY#1"}));
}

TEST_F(ReeditingTest, BassociateRefusesAParameterThatClosesACycle) {
  // The move acts on @Chained, so tying it to @Chained would let the parameter drive an action
  // that changes that same parameter.
  run(R"(BPARAMETER _pOint _Name Chained _Chain _Yes 0,0 1,1 1
         BACTION @Point _Move @Chained "" 5,5
         ERASE @Point "")");
  EXPECT_THAT(run("BASSOCIATE MOVEACTIONENTITY#1 @Chained\nOK"), HasSubstr("无法解析的"));
  EXPECT_THAT(actionsOf("@Chained"), IsEmpty());
  EXPECT_FALSE(open<KyDbBlockActionEntity>(kMove)->isParameterAss());
}

TEST_F(ReeditingTest, GripCountsCanBeUndoneAndSurviveASave) {
  // The empty answer for @Linear does not end the command, as the 0 after it still counts. The
  // final U takes back only the 4, which leaves @XY at 1.
  run(R"(BGRIPSET @Linear "" 0
         BGRIPSET POLARGRIPENTITY#2 1
         SELECT @XY ""
         BGRIPSET 1
         BGRIPSET @XY 4
         U)");
  for (const char* command : {"", "BSAVE"}) {
    run(command);
    EXPECT_EQ(gripsOf("@Linear"), 0);
    EXPECT_EQ(count("LINEARGRIPENTITY"), 0);
    EXPECT_EQ(gripsOf("@Polar"), 1);
    EXPECT_EQ(gripsOf("@XY"), 1);
  }
}

TEST_F(ReeditingTest, RepositionCanBeUndoneAndSurvivesASave) {
  // The grip's own point is 10,0, so dragging it to 13,4 gives the offset 3,4.
  run("GRIP LINEARGRIPENTITY#1 0 13,4\nBSAVE\nBGRIPSET @Linear _Reposition\nU");
  EXPECT_THAT(gripOffset(), IsPoint(3, 4));
  run("REDO\nBSAVE");
  EXPECT_THAT(gripOffset(), IsPoint(0, 0));
  EXPECT_EQ(gripsOf("@Linear"), 2);
}

TEST_F(ReeditingTest, BgripsetOffersTheCountsOfTheKind) {
  run("BPARAMETER _Alignment _Name Wall 0,0 1,0\nBPARAMETER _Base 0,0");
  // Alignment and base point parameters are refused, as is a grip that stands for one, and a line
  // is no parameter: four picks, four refusals.
  EXPECT_EQ(occurrences(run("BGRIPSET @Wall ALIGNMENTGRIPENTITY#1 BASEPOINTPARAMETERENTITY#1 LINE#1 ^C"),
                        "所选对象不是有效的参数对象"),
            4);
  EXPECT_THAT(run("BGRIPSET @Flip ^C"), HasSubstr("[0/1/重新定位(R)]"));
  runFailing("BGRIPSET @Linear 4");
}

TEST_F(ReeditingTest, AnElementOnALockedLayerIsLeftAloneAndTheUserIsTold) {
  // Erasing @Point frees the move, so that BASSOCIATE gets past its check for a tied action and
  // meets the lock.
  run(R"(BACTION @Point _Move LINE#1 "" 5,5
         ERASE @Point ""
         LAYER 0 _Lock)");
  for (const char* command :
       {R"(BACTIONSET MOVEACTIONENTITY#1 _New "")", R"(BASSOCIATE MOVEACTIONENTITY#1 @Linear "")",
        "BGRIPSET @XY 0", "BGRIPSET @XY _Reposition"}) {
    EXPECT_EQ(occurrences(run(command), "The object is on a locked layer."), 1) << command;
  }
  EXPECT_EQ(objectsOf(kMove), ids({"LINE#1"}));
  EXPECT_EQ(gripsOf("@XY"), 4);
}

TEST_F(ReeditingTest, ACommitThatFailsForAnotherReasonSaysWhatFailed) {
  run(R"(BACTION @Point _Move LINE#1 "" 5,5
         ERASE @Point "")");
  const OdDbObjectId move = id(kMove);
  struct Case {
    const char* answers;
    OdDbObjectId gone;  // before the last answer
    const char* lastAnswer;
    const char* message;
  };
  // The ids are taken before anything is erased. The first case needs the move alive, so it has to
  // come before the second, which erases it.
  const Case cases[] = {
      {"BASSOCIATE MOVEACTIONENTITY#1 @Linear", id("@Linear"), R"("")", "\n无法将动作与参数关联。"},
      {"BACTIONSET MOVEACTIONENTITY#1 _New LINE#2", move, R"("")", "\n无法修改动作的选择集。"},
      {"BGRIPSET @XY", id("@XY"), "0", "\n无法修改参数的夹点。"},
      {"BGRIPSET @Polar", id("@Polar"), "_Reposition", "\n无法修改参数的夹点。"},
  };
  for (const Case& c : cases) {
    // Runs between the two pieces of script, so the element goes after the command has accepted it
    // and before the last answer makes it write.
    const auto erase = [&] { c.gone.safeOpenObject(OdDb::kForWrite)->erase(); };
    const std::string out = run(std::string(c.answers) + "\n", erase, std::string(c.lastAnswer) + "\n");
    EXPECT_THAT(out, HasSubstr(c.message)) << c.answers;
    EXPECT_THAT(out, Not(HasSubstr("locked layer"))) << c.answers;
  }
  // The second case erased the action, hence kWithErased.
  const auto action = move.safeOpenObject<KyDbBlockActionEntity>(OdDb::kForRead, OdDb::kWithErased);
  EXPECT_THAT(action->getParameterIdArray(), IsEmpty());
}

}  // namespace
