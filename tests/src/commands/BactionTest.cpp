/*
 * Drives the commands that add actions to a block under edit by feeding them typed answers, then
 * reads the resulting entities, links and prompts back from the drawing. The fixture's base opens
 * the block editor with three lines, and its own constructor adds one parameter of each kind that
 * drives actions, so answers can name them as @Linear or LINE#1. Objects are found by kind and
 * number, so the loops that look for "#1" undo their command before the next round. Many expected
 * values follow from the fixed geometry of those lines and parameters.
 */
#include "commands/actions/CTzCmdBABase.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbAttribute.h"
#include "src/commands/AuthoringTest.h"
#include "src/support/ElementText.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using BaseType = KyDbBlockActionEntity::BaseType;
using DisType = KyDbBlockActionEntity::DisType;

class BactionTest : public AuthoringTest {
 protected:
  // The base constructor has already opened the editor, so the parameters land in the block beside
  // its lines. Tests count on their places: Point at 1,1, Linear from 0,0 to 10,0, XY from 1,2 to
  // 11,22, Rotation around 3,4.
  BactionTest() { addParameters(); }
};

// Between them, these pass through every prompt of the commands that add or change an element.
constexpr const char* kWholeCommands[] = {
    "BPARAMETER _Base 1,1",
    "BPARAMETER _pOint N P L Q C Y D d P N 1,1 2,2 1",
    "BPARAMETER _Linear B M V L 1,2 V I 1 1 20 0,0 9,0 4,4 2",
    "BPARAMETER _Polar L A B V I 1 1 20 I 5 0 90 0,0 9,1 4,4 2",
    "BPARAMETER _Xy L A B D a b V L 1 L 2 0,0 9,9 4",
    "BPARAMETER _Rotation V L 45 0,0 5 B 10 45 4,4 1",
    "BPARAMETER _Flip L A B C 0,0 0,9 4,4 1",
    "BPARAMETER _Alignment 0,0 T T 9,0",
    "BPARAMETER _Visibility 0,0 1",
    "BPARAMETER _looKup 0,0 1",
    R"(BACTION @XY _Move _Base LINE#1 "" M 2 O 45 X Y 5,5)",
    R"(BACTION @Linear _sTretch _Second 8,-2 12,2 LINE#1 "" 5,5)",
    R"(BACTION @Polar _Polar _Second CP 0,0 9,0 9,9 "" LINE#1 "" LINE#2 "" 5,5)",
    R"(BACTION @XY _Scale LINE#1 "" B D 1,1 B I 2,2 X X 5,5)",
    R"(BACTION @XY _Array LINE#1 "" 3 4 5,5)",
    R"(BACTION @XY _Array LINE#1 "" 0,0 3,4 5,5)",
    R"(BACTION @Rotation LINE#1 "" 5,5)",
    R"(BACTIONTOOL _Flip @Flip LINE#1 "" 5,5)",
    "BGRIPSET @XY 2",
};

// Cuts each command at every blank and cancels there. "BPARAMETER _Base 1,1" gives "BPARAMETER"
// and "BPARAMETER _Base", each followed by the cancels; the whole command is not run, as no blank
// follows its last answer.
TEST_F(BactionTest, ACancelAtAnyPromptLeavesNothing) {
  const auto revision = database().undoLog().revision();
  const int objects = count();
  for (const std::string whole : kWholeCommands) {
    for (auto end = whole.find(' '); end != whole.npos; end = whole.find(' ', end + 1)) {
      // A yes/no question takes the first cancel for Enter.
      run(whole.substr(0, end) + " ^C\n^C");
      // The object count alone would miss a change to an object that was already there, such as a
      // link left in a parameter; the undo revision shows that too. An assertion stops the test
      // here, because leftovers would spoil the following rounds.
      ASSERT_EQ(database().undoLog().revision(), revision) << whole.substr(0, end);
      ASSERT_EQ(count(), objects) << whole.substr(0, end);
    }
  }
  run("BACTION @Lookup ^C");
  EXPECT_EQ(database().undoLog().revision(), revision);
}

// The drawing is read without a command, which would be a step of its own.
TEST_F(BactionTest, OneUndoTakesBackOneCommandAndRedoRepeatsIt) {
  const std::string before = describeElements(database());
  for (const char* whole : kWholeCommands) {
    SCOPED_TRACE(whole);
    run(whole);
    const int objects = count();
    const std::string after = describeElements(database());
    // A command that did nothing would pass the undo and redo checks below without proving
    // anything.
    ASSERT_NE(after, before);
    run("U");
    EXPECT_EQ(describeElements(database()), before);
    run("REDO");
    EXPECT_EQ(describeElements(database()), after);
    EXPECT_EQ(count(), objects);
    // Takes back the redone command, so the next one starts from the same drawing that "before"
    // describes.
    run("U");
  }
}

// Checks which connection names an action gets for the parameter point it was given, by keyword,
// by Enter or by a pick. A pick takes the nearest point: 6,9 is closer to the end 10,0 of Linear,
// while 5,9 is equally far from both ends and goes to the base. For XY, 12,0 is nearest to the
// corner 11,2, hence the end in X and the base in Y.
TEST_F(BactionTest, EachActionIsLinkedToItsParameterAndItsPoint) {
  const struct {
    const char* parameter;
    const char* answers;
    const char* action;
    const wchar_t* connections;
  } cases[] = {
      {"@Point", "_Move", "MOVE", L"XDelta YDelta"},
      {"@Point", "_sTretch 0,0 1,1", "STRETCH", L"XDelta YDelta"},
      {"@Linear", R"(_Move "")", "MOVE", L"EndXDelta EndYDelta"},
      {"@Linear", "_Move _sTart", "MOVE", L"BaseXDelta BaseYDelta"},
      {"@Linear", "_Move 6,9", "MOVE", L"EndXDelta EndYDelta"},
      {"@Linear", "_Move 5,9", "MOVE", L"BaseXDelta BaseYDelta"},
      {"@XY", "_Move _Xcorner", "MOVE", L"EndXDelta BaseYDelta"},
      {"@XY", "_Move 12,0", "MOVE", L"EndXDelta BaseYDelta"},
      {"@XY", "STRETCH _Ycorner 0,0 1,1", "STRETCH", L"BaseXDelta EndYDelta"},
      {"@Polar", R"(_Polar _sTart 0,0 1,1 LINE#1 "")", "POLARSTRETCH",
       L"BaseXDelta BaseYDelta Base End UpdatedBase UpdatedEnd"},
      {"@Polar", "_Scale", "SCALE", L"UpdatedBaseX UpdatedBaseY Scale XScale YScale"},
      {"@Rotation", "", "ROTATE", L"UpdatedBaseX UpdatedBaseY AngleDelta"},
      {"@Flip", "", "FLIP", L"Flip UpdatedFlip UpdatedBase UpdatedEnd"},
  };
  for (const auto& [parameter, answers, kind, connections] : cases) {
    // Every case ends with the same answers: select the line, press Enter, place the action at
    // 7,8. For the polar stretch this selection is its second one, the objects to rotate, as its
    // row already answers the first.
    const std::string command = std::string("BACTION ") + parameter + " " + answers + R"( LINE#1 "" 7,8)";
    SCOPED_TRACE(command);
    run(command);
    const std::string action = kind + std::string("ACTIONENTITY#1");
    EXPECT_EQ(connectionsOf(action), connections);
    EXPECT_EQ(objectsOf(action), ids({"LINE#1"}));
    EXPECT_THAT(open<KyDbBlockActionEntity>(action)->getPosition(), IsPoint(7, 8));
    EXPECT_EQ(open<KyDbBlockActionEntity>(action)->getParameterIdArray(), ids({parameter}));
    // The link is held on both sides. The action lists its parameter and the parameter lists its
    // action, so both have to be checked, and undo has to clear the parameter's side as well.
    EXPECT_THAT(open<KyDbBlockGripParameterEntity>(parameter)->getActionObjIds(), ElementsAre(id(action)));
    run("U");
    EXPECT_THAT(open<KyDbBlockGripParameterEntity>(parameter)->getActionObjIds(), IsEmpty());
  }
}

TEST_F(BactionTest, AStretchActionReshapesAReference) {
  run(R"(BCLOSE _Discard
         -BEDIT Door
         LINE 0,0 10,0 ""
         BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 2
         BACTION @Span _sTretch _Second 8,-2 12,2 LINE#1 "" 12,-4
         BCLOSE _Save
         INSERT Door 0,0 1 0)");
  // The frame 8,-2 12,2 holds the line's end 10,0 but not its start. Raising Span from 10 to 25
  // moves that end by 15, to 25,0. The reference sits at 0,0 with scale 1 and no rotation, so
  // block and drawing coordinates agree.
  EXPECT_THAT(cornerOfReferenceWith(25), IsPoint(25, 0));
}

TEST_F(BactionTest, OffersTheKindsThatSuitTheParameter) {
  // A grip is picked here, and it stands for the parameter it belongs to: the kinds offered are
  // those for a linear parameter. Rotate is not among them, so the next run has to fail.
  EXPECT_THAT(run("BACTION LINEARGRIPENTITY#1 ^C"),
              HasSubstr("输入动作类型 [阵列(A)/移动(M)/缩放(S)/拉伸(T)]: "));
  runFailing("BACTION @Linear _Rotate");
}

TEST_F(BactionTest, TakesASingleSelectedParameterWithoutAsking) {
  // One parameter selected beforehand answers the parameter prompt. Two parameters, or a line,
  // bring the prompt back, and without the complaint that a wrong pick at the prompt would get.
  EXPECT_THAT(run("SELECT @Flip \"\"\nBACTION ^C"), Not(HasSubstr("选择参数")));
  for (const std::string selection : {"@Flip @Linear", "LINE#1"}) {
    const std::string out = run("SELECT " + selection + " \"\"\nBACTION ^C");
    EXPECT_THAT(out, HasSubstr("选择参数"));
    EXPECT_THAT(out, Not(HasSubstr("不是有效的参数")));
  }
}

TEST_F(BactionTest, RefusesWhatCannotDriveTheAction) {
  run("BPARAMETER _Alignment N Wall 0,0 1,0\nBPARAMETER _Visibility N Views 0,0 1\nBPARAMETER _Base 0,0");
  // The line and the alignment, visibility and base point parameters are each refused once and the
  // prompt returns, which makes four messages before the cancel.
  EXPECT_EQ(occurrences(run("BACTION LINE#1 @Wall @Views BASEPOINTPARAMETERENTITY#1 ^C"),
                        "所选对象不是有效的参数对象"),
            4);
  const std::pair<const char*, const char*> cases[] = {
      {"_Move @Rotation", "动作需要点、线性、极轴或 XY 参数。"},
      {"_Array @Point", "动作需要线性、极轴或 XY 参数。"},
      {"_Polar @Linear", "动作需要极轴参数。"},
      {"_Rotate @Polar", "动作需要旋转参数。"},
      {"_Flip LINE#1", "动作需要翻转参数。"},
      {"_Lookup @Views", "动作需要查寻参数。"},
  };
  // BACTIONTOOL asks for the kind of action first, so a refusal can name the parameters that this
  // kind accepts.
  for (const auto& [answers, message] : cases) {
    EXPECT_THAT(run(std::string("BACTIONTOOL ") + answers + " ^C"), HasSubstr(message));
  }
}

TEST_F(BactionTest, ALookupActionOpensItsTableAndTakesUpItsParameter) {
  // Cancelling the table keeps the action. The lookup parameter is then taken, and both commands
  // refuse to give it a second lookup action.
  run("BACTION @Lookup 5,5\npress Cancel");
  EXPECT_EQ(open<KyDbBlockActionEntity>("LOOKUPACTIONENTITY#1")->getParameterIdArray(), ids({"@Lookup"}));
  EXPECT_THAT(run("BACTION @Lookup ^C"), HasSubstr("查寻动作已与查寻参数关联"));
  EXPECT_THAT(run("BACTIONTOOL _Lookup @Lookup ^C"), HasSubstr("查寻动作已与查寻参数关联"));
}

TEST_F(BactionTest, OnlyBactiontoolFollowsAToolButBothUseItUp) {
  // With the tool set, BACTIONTOOL skips the question for the kind and makes a scale action.
  // BACTION asks for it in spite of the tool, yet uses the tool up, as the BACTIONTOOL after it
  // has to ask again.
  run("TOOL MMU_BE_SCALEACTION\nBACTIONTOOL @Linear LINE#1 \"\" 5,5");
  EXPECT_EQ(count("SCALEACTIONENTITY"), 1);
  EXPECT_THAT(run("TOOL MMU_BE_SCALEACTION\nBACTION @Linear ^C"), HasSubstr("输入动作类型"));
  EXPECT_THAT(run("BACTIONTOOL ^C"), HasSubstr("输入动作类型"));
}

TEST_F(BactionTest, MoveOptionsReturnToThePositionPrompt) {
  const std::string out = run(R"(BACTION @XY _Move "" LINE#1 "" M 2.5 M "" O 90 X "" X Y "" 5,5)");
  // The prompt comes once before each of M, M, O, X and X, once more for the Enter that is
  // refused, and last for 5,5: seven times. Enter inside an option keeps the value shown, so the
  // second M leaves 2.5.
  EXPECT_EQ(occurrences(out, "指定动作位置或 [乘数(M)/偏移(O)/Xy(X)]: "), 7);
  EXPECT_THAT(out, HasSubstr("输入距离乘数 <2.5000>: "));
  EXPECT_THAT(out, HasSubstr("需要点或选项关键字。"));
  const auto move = open<KyDbBlockMoveActionEntity>("MOVEACTIONENTITY#1");
  EXPECT_EQ(move->getDistance(), 2.5);
  EXPECT_NEAR(move->getAngle(), kHalfPi, kTestTolerance);
  EXPECT_EQ(move->getDistanceType(), DisType::kY);
  // A linear parameter has one distance, so its move action has no choice between X and Y.
  runFailing(R"(BACTION @Linear _Move "" LINE#1 "" _Xy)");
}

TEST_F(BactionTest, AnAngleOffsetIsTypedAndShownInTheDrawingsUnits) {
  const std::string out = run(R"(SETVAR AUNITS 3
                                 SETVAR AUPREC 2
                                 BACTION @Point _Move LINE#1 "" _Offset 0.5 _Offset "" 5,5)");
  // AUNITS 3 means radians and AUPREC 2 two decimals. The typed 0.5 is therefore stored without
  // conversion and offered again as 0.50.
  EXPECT_THAT(out, HasSubstr("输入角度偏移 <0.50>: "));
  EXPECT_DOUBLE_EQ(open<KyDbBlockMoveActionEntity>("MOVEACTIONENTITY#1")->getAngle(), 0.5);
}

TEST_F(BactionTest, ScaleAndRotateTakeAnOffsetOrABasePointOfTheirOwn) {
  // The default in the prompt is the base point of the XY parameter, 1,2.
  EXPECT_THAT(run(R"(BACTION @XY _Scale LINE#1 "" _Base _Independent 8,9 _Xy X 5,5)"),
              HasSubstr("指定基点位置 <1.0000,2.0000>: "));
  const auto scale = open<KyDbBlockScaleActionEntity>("SCALEACTIONENTITY#1");
  EXPECT_EQ(scale->getBaseType(), BaseType::kIndependent);
  EXPECT_THAT(scale->getBasePosition(), IsPoint(8, 9));
  EXPECT_EQ(scale->getDistanceType(), DisType::kX);

  // In the first action, Enter at the base type keeps it dependent and 1,2 is read as an offset.
  // In the second, Enter at the position takes the one shown, the parameter's own base 3,4. Both
  // stay in the block, hence #1 and #2.
  run(R"(BACTION @Rotation LINE#1 "" _Base "" 1,2 5,5
         BACTION @Rotation LINE#1 "" _Base _Independent "" 5,5)");
  const auto dependent = open<KyDbBlockRotateActionEntity>("ROTATEACTIONENTITY#1");
  EXPECT_EQ(dependent->getBaseType(), BaseType::kDependent);
  EXPECT_THAT(dependent->getBaseOffset(), IsPoint(1, 2));
  EXPECT_THAT(open<KyDbBlockRotateActionEntity>("ROTATEACTIONENTITY#2")->getBasePosition(), IsPoint(3, 4));
}

// A linear parameter is asked for one spacing, which goes to the columns and leaves the rows at 1.
// For XY, Enter, 0 and x are refused before 3 is taken, and -4 is stored as 4. The cell from 9,1
// to 2,6 gives its height 5 to the rows and its width 7 to the columns, whatever the order of its
// corners.
TEST_F(BactionTest, ArrayTakesSpacingsOrACell) {
  const std::tuple<const char*, double, double> cases[] = {
      {R"(@Linear _Array LINE#1 "" 4)", 1, 4},
      {R"(@XY _Array LINE#1 "" "" 0 x 3 -4)", 3, 4},
      {R"(@XY _Array LINE#1 "" 9,1 2,6)", 5, 7},
  };
  for (const auto& [answers, row, column] : cases) {
    run(std::string("BACTION ") + answers + " 5,5");
    EXPECT_EQ(open<KyDbBlockArrayActionEntity>("ARRAYACTIONENTITY#1")->getRowOffset(), row) << answers;
    EXPECT_EQ(open<KyDbBlockArrayActionEntity>("ARRAYACTIONENTITY#1")->getColOffset(), column) << answers;
    run("U");
  }
}

TEST_F(BactionTest, ACellOfNoWidthOrHeightIsAskedAgain) {
  for (const char* cell : {"0,0 4,0", "0,0 0,4", "2,2 2,2"}) {
    const std::string answers = std::string(R"(BACTION @XY _Array LINE#1 "" )") + cell + " 1,1 3,4 5,5";
    // The refusal goes back to the first question, so a new cell can be given. The one from 1,1 to
    // 3,4 is 3 high and 2 wide.
    EXPECT_THAT(run(answers), HasSubstr("\n需要非零数值。\n输入行间距或指定单位单元 (---): ")) << cell;
    const auto array = open<KyDbBlockArrayActionEntity>("ARRAYACTIONENTITY#1");
    EXPECT_EQ(array->getRowOffset(), 3) << cell;
    EXPECT_EQ(array->getColOffset(), 2) << cell;
    run("U");
  }
}

TEST_F(BactionTest, AFrameIsARectangleOrAPolygon) {
  // A rectangle is stored as its two corners. In the polygon, the first Undo comes when there is
  // just the starting point and leaves it in place, while the second takes back 7,7. Enter right
  // after CP gives an empty frame, and the action is still made.
  const std::pair<const char*, OdArray<OdGePoint2d>> cases[] = {
      {"8,-2 12,2", {{8, -2}, {12, 2}}},
      {R"(CP 0,0 _Undo 5,0 7,7 _Undo 5,5 "")", {{0, 0}, {5, 0}, {5, 5}}},
      {R"(CP "")", {}},
  };
  for (const auto& [answers, frame] : cases) {
    run(std::string("BACTION @Point _sTretch ") + answers + R"( LINE#1 "" 5,5)");
    EXPECT_EQ(open<KyDbBlockStretchActionEntity>("STRETCHACTIONENTITY#1")->copyStretchFrame(), frame);
    run("U");
  }
}

TEST_F(BactionTest, PointsAnglesAndFramesAreConvertedFromTheUcs) {
  // The UCS has its origin at 100,0, its X axis along world Y and its Y axis along world -X. A
  // typed x,y thus becomes 100-y,x: 1,2 turns into 98,1 and 5,5 into 95,5. Angles gain 90 degrees,
  // so the pick at 3,3, which is 45 in the UCS, is stored as 135.
  runAsCommand([&] { database().setCurrentUCS({100, 0}, OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis); });
  run(R"(BPARAMETER _looKup _Name P 1,2 1
         BPARAMETER _Rotation _Name R 0,0 5 3,3 "" 1
         BACTION @Point _sTretch 1,2 3,4 LINE#1 "" 5,5)");
  EXPECT_NEAR(open<KyDbBlockRotationParameterEntity>("@R")->getAngle(), toRadians(135), kTestTolerance);
  EXPECT_THAT(open<KyDbBlockElementEntity>("@P")->getPosition(), IsPoint(98, 1));
  const auto stretch = open<KyDbBlockStretchActionEntity>("STRETCHACTIONENTITY#1");
  EXPECT_THAT(stretch->getPosition(), IsPoint(95, 5));
  EXPECT_THAT(stretch->getStretchFrame(), ElementsAre(IsPoint(98, 1), IsPoint(96, 3)));
}

TEST_F(BactionTest, OnlyAPolarStretchMayHaveNoObjects) {
  // A polar stretch has two selections, objects to stretch and objects to rotate. The first action
  // leaves both empty; the second fills the rotated ones only.
  run(R"(BACTION @Polar _Polar "" 0,0 1,1 "" "" 5,5
         BACTION @Polar _Polar "" 0,0 1,1 "" LINE#2 "" 5,5)");
  EXPECT_EQ(open<KyDbBlockPolarStretchActionEntity>("POLARSTRETCHACTIONENTITY#2")->getRotateObjectIds(),
            ids({"LINE#2"}));
  // Asked three times: the first Enter selects nothing, the action's own parameter is filtered out
  // and leaves nothing again, and LINE#1 is accepted.
  EXPECT_EQ(occurrences(run(R"(BACTION @Flip "" @Flip "" LINE#1 "" 5,5)"), "指定动作的选择集"), 3);
}

TEST_F(BactionTest, ASelectionLosesWhatTheActionMustNotWorkOn) {
  run(R"(ATTDEF Loose a 0,0
         ATTDEF Fixed b 0,5
         LAYER Locked _Current
         CIRCLE 0,0 1
         LAYER 0 _Current
         LAYER Locked _Lock)");
  open<OdDbAttributeDefinition>("ATTDEF#1", OdDb::kForWrite)->setLockPositionInBlock(false);
  open<OdDbAttributeDefinition>("ATTDEF#2", OdDb::kForWrite)->setLockPositionInBlock(true);

  // Dropped are the unlocked attribute definition, the circle on the locked layer and the
  // parameter that drives the action. Another parameter, @Point, may stay.
  EXPECT_THAT(run(R"(BACTION @Flip @Flip ATTDEF#1 ATTDEF#2 CIRCLE#1 @Point "" 5,5)"),
              HasSubstr("从选择中过滤了 1 个解锁的属性定义。"));
  EXPECT_EQ(objectsOf("FLIPACTIONENTITY#1"), ids({"ATTDEF#2", "@Point"}));

  run(R"(BACTION @Linear _Array LINE#1 LINE#2 "" 1 5,5)");
  // Of everything in the block, an array action keeps just the line that no other array action
  // works on: LINE#1 and LINE#2 belong to the first one.
  EXPECT_THAT(run(R"(BACTION @Polar _Array _All "" 1 5,5)"), HasSubstr("2 个对象已与某个阵列动作关联。"));
  EXPECT_EQ(objectsOf("ARRAYACTIONENTITY#2"), ids({"LINE#3"}));
}

TEST_F(BactionTest, AnActionThatWouldDependOnItselfIsNotAdded) {
  // The move makes @Linear depend on @Point. A scale driven by @Linear that works on @Point would
  // close the circle, so it has to be refused without a trace in either the block or the
  // parameter. "OK" answers the message.
  run(R"(SET @Point ChainActions true
         SET @Linear ChainActions true
         BACTION @Point _Move @Linear "" 5,5)");
  EXPECT_THAT(run("BACTION @Linear _Scale @Point \"\" 5,5\nOK"), HasSubstr("无法解析的"));
  EXPECT_EQ(count("SCALEACTIONENTITY"), 0);
  EXPECT_THAT(open<KyDbBlockGripParameterEntity>("@Linear")->getActionObjIds(), IsEmpty());
}

TEST_F(BactionTest, AnActionWhoseParameterCannotBeOpenedIsNotLeftHalfLinked) {
  int result = RTNORM;
  runAsCommand(
      [&] {
        // The command is driven directly so that the parameter can vanish between bind and run. It
        // still exists when it is bound and is erased before the command has linked anything to
        // it.
        const auto command = makeActionCommand(ActionKind::kFlip);
        command->bind(id("@Flip"));
        open("@Flip", OdDb::kForWrite)->erase();
        result = command->run();
      },
      R"(LINE#1 "" 5,5)");
  EXPECT_EQ(result, RTERROR);
  EXPECT_EQ(count("FLIPACTIONENTITY"), 0);
}

}  // namespace
