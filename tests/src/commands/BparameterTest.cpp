/*
 * Drives BPARAMETER through typed answers and checks the parameter that results: its texts,
 * geometry, value sets, grips and, when a tool was chosen beforehand, its actions. The same
 * command answers wrong input by asking again, so several cases count how often a message or
 * prompt appears in the output. The parameter under test is mostly named P and opened as "@P";
 * loops that reuse the name undo the command first. One test at the start reads number lists
 * directly, without a drawing.
 */
#include "bedit/CTzBeditData.h"
#include "commands/ValueListText.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "src/commands/AuthoringTest.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using Alignment = KyDbBlockAlignmentParameterEntity;
using Linear = KyDbBlockLinearParameterEntity;
using Rotation = KyDbBlockRotationParameterEntity;

// The getters return angles in radians, while the cases are written in degrees.
auto IsDegrees(double degrees) { return DoubleNear(toRadians(degrees), kTestTolerance); }

class BparameterTest : public AuthoringTest {
 protected:
  // Of the parameter named P.
  ValueSet valueSet(Quantity quantity) {
    // Reads the set as it is stored, so lengths are in drawing units and angles in radians.
    return open<KyDbBlockPropParameterEntity>("@P")->valueSet(quantity).stored();
  }
};

TEST(ValueListTextTest, ReadsTheNumbersAndPassesOverOtherFields) {
  // Blanks around a number and after its sign are passed over, so "+ 7" is 7. A field counts as a
  // whole or not at all: "1 2", "1e3", ".5" and "5." give nothing, and neither do 400 nines, yet
  // the number after such a field is still read.
  const std::pair<OdString, OdArray<double>> cases[] = {
      {L"30, 10 ,abc,-1.5,+ 7", {30, 10, -1.5, 7}},
      {L".5,1e3,1 2,1.2.3,--4,-,,", {}},
      {L"5.,7", {7}},
      {L"12345678901.5,0.12345678901", {12345678901.5, 0.12345678901}},
      {OdString(400, L'9') + L",1", {1}},
  };
  for (const auto& [text, expected] : cases) {
    OdArray<double> numbers;
    // Carried from call to call as the place to read on from. It has to reach the end of the text
    // even when the last fields hold no number.
    std::size_t position = 0;
    while (const auto number = readListNumber(text, position)) numbers.push_back(*number);
    EXPECT_EQ(numbers, expected) << toUtf8(text);
    EXPECT_EQ(position, text.size());
  }
}

TEST_F(BparameterTest, AuthoringCommandsNeedTheEditor) {
  run("BCLOSE _Discard");
  for (const std::string command :
       {"BPARAMETER", "BACTION", "BACTIONTOOL", "BACTIONSET", "BASSOCIATE", "BGRIPSET"}) {
    // Each command is refused under its own name, so a message shared by them must be filled in
    // with the command that was typed.
    EXPECT_THAT(run(command), HasSubstr("** 仅允许在块编辑器中使用 " + command + " 命令。**"));
  }
}

TEST_F(BparameterTest, PointTakesEveryCommonOption) {
  // The keywords are cut down to their capitals, such as "o" for pOint. The quotes keep the blank
  // inside the description from ending the answer. The last Enter accepts one grip.
  run(R"(BPARAMETER o N P L Where C _Yes D "The spot" P _No 3,4 5,6 "")");
  const auto point = open<KyDbBlockPointParameterEntity>("@P");
  EXPECT_EQ(point->getLabel(), L"Where");
  EXPECT_EQ(point->getDescription(), L"The spot");
  EXPECT_TRUE(point->isChainActions());
  EXPECT_FALSE(point->isShowProperties());
  EXPECT_THAT(point->getPosition(), IsPoint(3, 4));
  EXPECT_THAT(point->getLabelPosition(), IsPoint(5, 6));
  EXPECT_EQ(point->getGripCount(), 1);
}

TEST_F(BparameterTest, EnterKeepsWhatThePromptShowsAndEmptiesTheDescription) {
  // "B M B """ sets the midpoint, opens the option again and keeps the midpoint now shown as the
  // default. The description works the other way: "D x D """ replaces x by nothing, as Enter there
  // means an empty text.
  const std::string out = run(R"(BPARAMETER _Linear N "" L "" C "" P "" B M B "" D x D "" 0,0 10,0 "" "")");
  for (const char* prompt :
       {"输入参数名<线性>: ", "输入位置特性标签<距离", "计算关联动作？[是(Y)/否(N)]<否>: ",
        "显示特性？[是(Y)/否(N)]<是>: ", "[起点(S)/中点(M)]<中点>: ", "输入夹点数[0/1/2]<2>:"}) {
    EXPECT_THAT(out, HasSubstr(prompt));
  }
  const auto linear = open<Linear>("@线性");
  EXPECT_EQ(linear->getDescription(), L"");
  EXPECT_TRUE(linear->isShowProperties());
  EXPECT_EQ(linear->getBaseLocation(), Linear::ParameterBaseLocation::kMidpoint);
  EXPECT_EQ(linear->getGripCount(), 2);
}

TEST_F(BparameterTest, ACancelledYesNoQuestionKeepsTheSettingAndGoesOn) {
  // The cancel ends just the question about the properties. The command goes on and takes 1,1 and
  // one grip, so the parameter exists and keeps its default.
  run("BPARAMETER _looKup _Name P _Palette ^C 1,1 1");
  EXPECT_TRUE(open<KyDbBlockPropParameterEntity>("@P")->isShowProperties());
}

TEST_F(BparameterTest, RefusedAnswersAreAskedAgain) {
  // Occupies a name and a label for the cases below. "taken" collides with "Taken", so names are
  // compared without regard to case.
  run("BPARAMETER _pOint _Name Taken _Label Used 0,0 1,1 1");
  const struct {
    const char* answers;
    const char* message;
    // How often the message must appear, which is once for each refused answer. The grip case
    // counts its prompt instead: 3, -1 and 5 are refused and 4 is accepted, so it is shown four
    // times.
    int times = 1;
  } cases[] = {
      {R"("" _looKup 1,1 1)", "无效的选项关键字。"},
      {R"(_looKup "" 1,1 1)", "需要点或选项关键字。"},
      {"_looKup _Name taken Free 1,1 1", "已经存在同样的名称"},
      {"_looKup _Label Used Free 1,1 1", "已经存在同样的标签"},
      {"_Base 1,1,5 1,1", "二维点无效。"},
      {R"(_pOint 1,1 "" 2,2 1)", "点无效。"},
      {R"(_Linear 2,2 2,2 "" 5,2 "" 1)", "点无效。", 2},
      {R"(_Flip 2,2 2,2 2,5 "" 1)", "点无效。"},
      {"_Xy 2,2 2,9 9,2 9,9 1", "点无效。", 2},
      {"_Xy 2,2 9,9 3 -1 5 4", "输入夹点数[0/1/2/4]<1>:", 4},
      {R"(_Linear _Value _Increment "" 1 "" 2 "" 20 0,0 9,0 "" 1)", "需要数值。", 3},
      {R"(_Rotation _Value _Increment "" 5 "" 0 "" 0,0 5 45 "" 1)", "需要有效的数值角度或两点。", 2},
      {R"(_Rotation 0,0 0 5 45 "" 1)", "二维点无效。"},
  };
  for (const auto& [answers, message, times] : cases) {
    const int before = count();
    EXPECT_EQ(occurrences(run(std::string("BPARAMETER ") + answers), message), times) << answers;
    // A refusal must not end the command: the correct answers that follow still have to produce a
    // parameter.
    EXPECT_GT(count(), before) << answers;
  }
}

TEST_F(BparameterTest, LinearTakesItsGeometryAndASortedList) {
  // The list loses "abc" and the second 20 and is sorted to 5, 10, 20. It is quoted because of the
  // blank after its first comma. The label at 6,4 lies 3 above the line at y 1, which gives the
  // offset.
  run(R"(BPARAMETER _Linear _Name P _Value _List "10, 20,abc,20,5" 1,1 11,1 6,4 1)");
  const auto linear = open<Linear>("@P");
  EXPECT_THAT(linear->getEndPosition(), IsPoint(11, 1));
  EXPECT_NEAR(linear->getLabelOffset(), 3, kTestTolerance);
  EXPECT_EQ(linear->getGripCount(), 1);
  EXPECT_EQ(linear->getVSDistanceType(), ValSetType::kList);
  EXPECT_THAT(linear->getVSDistanceList(), ElementsAre(5, 10, 20));
}

TEST_F(BparameterTest, PolarHasTwoLabelsAndListsAnglesWithinOneTurn) {
  run(R"(BPARAMETER _Polar _Name P _Label Reach Turn _Value "" _List 90,-90,270,450,360,-360 0,0 0,5 "" 2)");
  const auto polar = open<KyDbBlockPolarParameterEntity>("@P");
  EXPECT_EQ(polar->getLabel(), L"Reach");
  EXPECT_EQ(polar->getAngleLabel(), L"Turn");
  EXPECT_EQ(polar->getVSDistanceType(), ValSetType::kNone);
  // Angles are brought into one turn before duplicates are dropped: -90 becomes 270, 450 becomes
  // 90, and both 360 and -360 become 0. Six entries leave three.
  EXPECT_THAT(polar->getVSAngleList(), ElementsAre(0, IsDegrees(90), IsDegrees(270)));
}

TEST_F(BparameterTest, TheTwoLabelsOfAParameterMustDiffer) {
  const struct {
    const char* answers;
    const char* name;
    const wchar_t *label, *second;
  } cases[] = {
      {"_Polar _Name P _Label W w Turn 0,0 0,5 \"\" 2", "@P", L"W", L"Turn"},
      {"_Xy _Name X _Label H H V 0,0 4,5 1", "@X", L"H", L"V"},
  };
  for (const auto& [answers, name, label, second] : cases) {
    SCOPED_TRACE(answers);
    EXPECT_EQ(occurrences(run(std::string("BPARAMETER ") + answers), "已经存在同样的标签"), 1);
    const auto parameter = open<KyDbBlockPropParameterEntity>(name);
    EXPECT_EQ(parameter->getLabelName(0), label);
    EXPECT_EQ(parameter->getLabelName(1), second);
  }
}

TEST_F(BparameterTest, XYHasTwoLabelsAndTwoDescriptions) {
  // Value asks for the horizontal distance first and then for the vertical one, so _None belongs
  // to X and the list to Y. An XY parameter is not asked for a label position; its offset still
  // has to be above zero.
  run(R"(BPARAMETER _Xy _Name P _Label W H _Description Wide High _Value _None _List 4,8 1,1 4,5 "")");
  const auto xy = open<KyDbBlockXYParameterEntity>("@P");
  EXPECT_EQ(xy->getLabel() + xy->getVertLabel(), L"WH");
  EXPECT_EQ(xy->getDescription() + xy->getVertLabelDescription(), L"WideHigh");
  EXPECT_THAT(valueSet(Quantity::kYDistance).list, ElementsAre(4, 8));
  EXPECT_EQ(xy->getGripCount(), 1);
  EXPECT_GT(xy->getXLabelOffset(), 0);
}

// The limits are typed before the geometry is known and adjusted once it is. In the last case the
// maximum 5 is below the final length 9 and is raised to 9. In the others the limits stay as
// typed, also where the minimum angle 90 is above the maximum 60.
TEST_F(BparameterTest, TypedLimitsAreFittedToTheFinalGeometry) {
  const struct {
    const char* answers;
    Quantity quantity;
    double increment, minimum, maximum;
  } cases[] = {
      {R"(_Polar N P V "" I 15 30 120 0,0 0,9 "" 1)", Quantity::kAngle, 15, 30, 120},
      {R"(_Polar N P V I 2 4 40 "" 0,0 0,9 "" 1)", Quantity::kDistance, 2, 4, 40},
      {R"(_Rotation N P V I 5 100 200 0,0 5 150 "" 1)", Quantity::kAngle, 5, 100, 200},
      {R"(_Rotation N P V I 5 90 60 0,0 5 50 "" 1)", Quantity::kAngle, 5, 90, 60},
      {R"(_Xy N P V I 5 50 90 "" 0,0 60,70 1)", Quantity::kXDistance, 5, 50, 90},
      {R"(_Xy N P V "" I 5 65 80 0,0 60,70 1)", Quantity::kYDistance, 5, 65, 80},
      {R"(_Linear N P V I 1 2 5 0,0 9,0 "" 1)", Quantity::kDistance, 1, 2, 9},
  };
  for (const auto& [answers, quantity, increment, minimum, maximum] : cases) {
    SCOPED_TRACE(answers);
    run(std::string("BPARAMETER ") + answers);
    const ValueSet set = valueSet(quantity);
    // Turns the stored radians back into degrees, so the cases can be written as they are typed;
    // lengths are compared as they are.
    const double unit = quantity == Quantity::kAngle ? toRadians(1) : 1;
    EXPECT_EQ(set.kind, ValSetType::kIncrement);
    EXPECT_NEAR(set.increment / unit, increment, kTestTolerance);
    EXPECT_NEAR(set.minimum / unit, minimum, kTestTolerance);
    EXPECT_NEAR(set.maximum / unit, maximum, kTestTolerance);
    EXPECT_TRUE(set.hasMaximum);
    run("U");
  }
}

TEST_F(BparameterTest, TypedLimitsOfAnglesAreInTheDrawingsUnits) {
  // With AUNITS 3 the limits are read as radians and stored unchanged. The 45 for the rotation
  // itself is still read as degrees, about 0.79 radians, and lies between 0.25 and 3, so neither
  // limit has to move.
  run(R"(SETVAR AUNITS 3
         BPARAMETER _Rotation N P V I 0.5 0.25 3 0,0 5 45 "" 1)");
  const ValueSet set = valueSet(Quantity::kAngle);
  EXPECT_DOUBLE_EQ(set.increment, 0.5);
  EXPECT_DOUBLE_EQ(set.minimum, 0.25);
  EXPECT_DOUBLE_EQ(set.maximum, 3);
}

TEST_F(BparameterTest, EnterLeavesAnAngleWithoutAMaximum) {
  run(R"(BPARAMETER _Rotation N P V I 5 30 "" 0,0 5 45 "" 1)");
  // A missing maximum is kept as a flag of its own. The minimum typed before it remains.
  EXPECT_FALSE(valueSet(Quantity::kAngle).hasMaximum);
  EXPECT_THAT(valueSet(Quantity::kAngle).minimum, IsDegrees(30));
}

TEST_F(BparameterTest, RotationTakesPickedValuesAndTypedDegreesInAnyUnits) {
  // The drawing is set to radians, yet 30 and 45 typed during the drag are degrees. For Typed, the
  // label at 1,8 is 7 from the centre 1,1, which is 2 outside the radius 5. For Picked, 4,5 is 3
  // across and 4 up from the centre, so the radius is 5, and 1,9 straight above it gives 90
  // degrees. Empty presses Enter for both angles and gets 0.
  run(R"(SETVAR AUNITS 3
         BPARAMETER _Rotation _Name Typed 1,1 5 _Base 30 45 1,8 1
         BPARAMETER _Rotation _Name Picked 1,1 4,5 1,9 "" 1
         BPARAMETER _Rotation _Name Empty 1,1 5 _Base "" "" "" 1)");
  const auto typed = open<Rotation>("@Typed"), picked = open<Rotation>("@Picked");
  EXPECT_THAT(typed->getBaseAngle(), IsDegrees(30));
  EXPECT_THAT(typed->getAngle(), IsDegrees(45));
  EXPECT_NEAR(typed->getLabelOffset(), 2, kTestTolerance);
  EXPECT_NEAR(picked->getRadius(), 5, kTestTolerance);
  EXPECT_THAT(picked->getAngle(), IsDegrees(90));
  EXPECT_EQ(open<Rotation>("@Empty")->getAngle(), 0);
}

TEST_F(BparameterTest, ADragOffersOnlyItsOwnKeywords) {
  // The base angle can be chosen while the angle is asked for, but not again inside its own
  // question, nor later while the label is placed.
  runFailing("BPARAMETER _Rotation 0,0 5 _Base _Base");
  runFailing("BPARAMETER _Rotation 0,0 5 45 _Base");
  // Looks at the second run: the late keyword must not have brought the base angle prompt back.
  EXPECT_EQ(occurrences(lastOutput(), "指定基准角度"), 0);
  EXPECT_EQ(count("ROTATIONPARAMETERENTITY"), 0);
}

TEST_F(BparameterTest, ADragStoresOnlyAcceptedValues) {
  // The radius -5 is refused and 5 is taken. The base angle must still be 0 afterwards, as none
  // was given.
  EXPECT_THAT(run(R"(BPARAMETER _Rotation _Name P 0,0 -5 5 45 "" 1)"), HasSubstr("值必须为 正且非零。"));
  EXPECT_EQ(open<Rotation>("@P")->getBaseAngle(), 0);

  // Enter at the label position leaves the offset at 0. The line lies at y 7, so an offset
  // measured from the origin and not from the line would show.
  run(R"(BPARAMETER _Linear _Name Line 0,7 10,7 "" 1)");
  EXPECT_EQ(open<Linear>("@Line")->getLabelOffset(), 0);
}

TEST_F(BparameterTest, FlipNamesItsStatesAfterItsLabel) {
  // A flip parameter asks for three texts under Label: the label and the names of its two states.
  // Choosing Label again and pressing Enter three times must keep them.
  run(R"(BPARAMETER _Flip _Name P _Label Side Left Right _Label "" "" "" 1,1 1,9 3,4 0)");
  const auto flip = open<KyDbBlockFlipParameterEntity>("@P");
  EXPECT_EQ(flip->getLabel() + flip->getStBase() + flip->getStFlip(), L"SideLeftRight");
  EXPECT_THAT(flip->getEndPoint(), IsPoint(1, 9));
  EXPECT_THAT(flip->getLabelPosition(), IsPoint(3, 4));
  EXPECT_EQ(flip->getGripCount(), 0);
}

TEST_F(BparameterTest, AlignmentAsksItsTypeOnEnterAndNeverItsGrips) {
  // Enter in place of the direction opens the question for the type, and _Type does the same. The
  // second time Tangent is shown as the default and Enter keeps it. The command ends at 5,1
  // without asking for grips, though the parameter gets one.
  const std::string out = run(R"(BPARAMETER _Alignment _Name P 1,1 "" _Tangent _Type "" 5,1)");
  EXPECT_THAT(out, HasSubstr("对齐类型 = 垂直"));
  EXPECT_THAT(out, HasSubstr("[垂直(P)/相切(T)]<相切>: "));
  const auto alignment = open<Alignment>("@P");
  EXPECT_EQ(alignment->getAlignmentType(), Alignment::AlignmentType::kTangent);
  EXPECT_THAT(alignment->getEndPoint(), IsPoint(5, 1));
  EXPECT_EQ(alignment->getGripCount(), 1);
}

TEST_F(BparameterTest, ABlockHasOneVisibilityAndOneBasePointParameter) {
  run("BPARAMETER _Visibility 1,1 1\nBPARAMETER _Base 2,2");
  // The refusal comes as soon as the kind is named, before a position is asked for.
  EXPECT_THAT(run("BPARAMETER _Visibility"), HasSubstr("** 块定义中已存在可见性参数。 **"));
  EXPECT_THAT(run("BPARAMETER _Base"), HasSubstr("** 块定义中已经存在基点参数。 **"));
  // The refusals are steps that change nothing.
  run("U\nU\nU\nU\nBPARAMETER _Visibility 1,1 1\nBPARAMETER _Base 2,2");
  // After the undo the block counts as having neither parameter, so both can be added again.
  EXPECT_EQ(count("VISIBILITYPARAMETERENTITY") + count("BASEPOINTPARAMETERENTITY"), 2);
}

TEST_F(BparameterTest, TextsOfAnyLengthAreKeptAndNeverAFormat) {
  // The percent signs would be swallowed or misread if the text were used as a format, and 5000
  // characters would overrun a buffer of fixed size. Choosing Label a second time prints the
  // stored text as the default.
  const std::string label = "%s%n%d" + std::string(5000, 'x');
  EXPECT_THAT(run("BPARAMETER _looKup _Name P _Label " + label + R"( _Label "" 1,1 1)"),
              HasSubstr("<" + label + ">: "));
  EXPECT_EQ(open<KyDbBlockPropParameterEntity>("@P")->getLabel(), fromUtf8(label));
}

TEST_F(BparameterTest, AToolGivesEachGripItsOwnAction) {
  // The tool fixes the kind of parameter, the number of grips and the action, so the answers begin
  // with the options and end at the second corner.
  const std::string out = run("TOOL MMU_BE_XYMOVEGRIDSS\nBPARAMETER _Name P 0,0 40,30");
  EXPECT_THAT(out, Not(HasSubstr("输入夹点数")));
  // Each action is placed twice the parameter size to the right of its grip and as far below it.
  // The grip at 40,30 thus has its action at 40+gap,30-gap.
  const double gap = 2 * KyDbBlockElementEntity::getElementSize(L"BPARAMETERSIZE");
  const std::pair<const wchar_t*, OdGePoint3d> expected[] = {{L"EndXDelta EndYDelta", {40, 30}},
                                                             {L"BaseXDelta BaseYDelta", {0, 0}},
                                                             {L"BaseXDelta EndYDelta", {0, 30}},
                                                             {L"EndXDelta BaseYDelta", {40, 0}}};
  int number = 0;
  // The order of the rows is the order in which the actions are made: the end corner, the base
  // corner, then the two mixed ones. The numbers in the action names depend on it.
  for (const auto& [connections, grip] : expected) {
    const std::string action = "MOVEACTIONENTITY#" + std::to_string(++number);
    EXPECT_EQ(connectionsOf(action), connections);
    EXPECT_THAT(open<KyDbBlockActionEntity>(action)->getPosition(), IsPoint(grip.x + gap, grip.y - gap));
  }
  EXPECT_EQ(open<KyDbBlockGripParameterEntity>("@P")->getActionObjIds().size(), 4U);
}

TEST_F(BparameterTest, AToolAddsItsActionOnlyWhereThatSuits) {
  // The first six tools settle the kind of parameter themselves. The others stand for an action
  // alone, so their answers begin with the kind and end with the number of grips. A row without an
  // action leaves its pointers null, and the parameter then has to be made with no action.
  const struct {
    const char* tool;
    const char* answers;
    const char* action;  // none: no action is made
    const wchar_t* connections;
  } cases[] = {
      {"PTMOVE", "N P 0,0 1,1", "MOVE", L"XDelta YDelta"},
      {"LINESTRETCH", R"(N P 0,0 9,0 "")", "STRETCH", L"EndXDelta EndYDelta"},
      {"XYARRAYGRIDSS", "N P 0,0 9,9", "ARRAY", L"Base End UpdatedBase UpdatedEnd"},
      {"ROTSS", R"(N P 0,0 5 45 "")", "ROTATE", L"UpdatedBaseX UpdatedBaseY AngleDelta"},
      {"REVSS", R"(N P 0,0 0,9 "")", "FLIP", L"Flip UpdatedFlip UpdatedBase UpdatedEnd"},
      {"FINDSS", "N P 0,0", "LOOKUP", L""},
      {"SCALEACTION", R"(_Linear N P 0,0 9,0 "" 1)", "SCALE",
       L"UpdatedBaseX UpdatedBaseY Scale XScale YScale"},
      {"ROTACTION", R"(_Linear N P 0,0 9,0 "" 1)"},
      {"FINDACTION", "_Visibility N P 0,0 1"},
      {"POLARSTRETCHACTION", R"(_Polar N P 0,0 9,0 "" 1)"},
  };
  for (const auto& [tool, answers, action, connections] : cases) {
    SCOPED_TRACE(tool);
    run(std::string("TOOL MMU_BE_") + tool + "\nBPARAMETER " + answers);
    const OdDbObjectIdArray actions = open<KyDbBlockGripParameterEntity>("@P")->getActionObjIds();
    if (action) {
      const std::string name = action + std::string("ACTIONENTITY#1");
      EXPECT_THAT(actions, ElementsAre(id(name)));
      EXPECT_EQ(connectionsOf(name), connections);
    } else {
      EXPECT_EQ(count(), 5) << "three lines, the parameter and its grip";
    }
    // The parameter, its grip and the action made for it are one step: a single undo must bring
    // the block back to its three lines.
    run("U");
    EXPECT_EQ(count(), 3);
  }
}

TEST_F(BparameterTest, AToolServesOneCommandEvenIfThatIsCancelled) {
  // The cancel comes before any answer, and the tool is used up all the same: the next command has
  // to ask for the kind of parameter.
  run("TOOL MMU_BE_LINEMOVE\nBPARAMETER ^C");
  EXPECT_THAT(run("BPARAMETER ^C"), HasSubstr("输入参数类型"));
}

TEST_F(BparameterTest, GripsThatCannotBeMadeAreReportedAndTheParameterStays) {
  // More than a linear parameter can have.
  getBeditData()->toolPreset = {5, ParameterKind::kLinear, ActionKind::kNone};
  EXPECT_THAT(run("BPARAMETER 0,0 10,0 5,3"), HasSubstr("\n无法创建参数的夹点。"));
  EXPECT_EQ(count("LINEARPARAMETERENTITY"), 1);
  // A failure with one grip must not leave some of the others behind, while the parameter itself
  // is kept.
  EXPECT_EQ(count("LINEARGRIPENTITY"), 0);
}

}  // namespace
