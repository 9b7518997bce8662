// Blocks are authored as a user does, and the shapes of their references compared with ones worked out by
// hand.
#include <algorithm>

#include "base/Format.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/dynblock/OdDbBlockLookupAction.h"
#include "kit/dynblock/OdDbBlockParameter.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "kit/io/DrawingFile.h"
#include "support/ConsoleTest.h"

namespace {

using testing::HasSubstr;
using Value = OdDbEvalVariant;

Value degrees(double angle) { return {toRadians(angle)}; }
// A flip takes its value as a 16-bit integer. ARefusedValueChangesNothing shows that 2 is refused.
const Value kFlipped{std::int16_t{1}};

// Tests author the block Plate, set properties on its references and compare shapes. Names such as
// INSERT#1 are resolved when used, so once the first reference is erased, INSERT#1 means the next
// one.
class DynamicReferenceTest : public ConsoleTest {
 protected:
  // The placement gives the insertion point, the scale and the rotation in degrees. The editor is
  // closed before the insertion, so the reference lands in the drawing and not in the block.
  void author(const std::string& script, const std::string& placement = "0,0 1 0") {
    run("-BEDIT Plate\n" + script + "\nBCLOSE _Save\nINSERT Plate " + placement);
  }
  // Inserts nothing, so the references already in the drawing have to be brought up to date by the
  // save itself.
  void edit(const std::string& script) { run("-BEDIT Plate\n" + script + "\nBCLOSE _Save"); }

  OdDbVariPartReferenceProperty property(const OdString& name, std::string_view reference = "INSERT#1") {
    // The properties are collected anew on each call. A name that is not found throws, so a
    // misspelt one ends the test instead of comparing an empty value.
    for (const auto& property : OdDbVariPartReference(id(reference)).getBlockProperties()) {
      if (property.propertyName() == name) return property;
    }
    throw OdError(eKeyNotFound, name);
  }
  void set(const OdString& name, const Value& value, std::string_view reference = "INSERT#1") {
    EXPECT_EQ(property(name, reference).setValue(value), eOk) << toUtf8(name);
  }
  double number(const OdString& name) { return std::get<double>(property(name).value().value); }
  OdString text(const OdString& name) { return std::get<OdString>(property(name).value().value); }

  // Rounding a tiny negative number gives -0, which %g prints as "-0". Adding 0.0 makes it plain
  // 0.
  static double rounded(double x) { return std::round(x * 1e6) / 1e6 + 0.0; }

  // The stretch points of the visible entities, in the drawing's coordinates: "0,0 10,0; 0,1 10,1".
  std::string shape(std::string_view name = "INSERT#1") {
    // The record is taken from the reference on each call, since a changed value can move the
    // reference to another block. The points are transformed by the placement, so the result
    // covers both the evaluated block and where it stands.
    const auto reference = open<OdDbBlockReference>(name);
    OdArray<OdString> entities;
    for (const OdDbObjectId entityId :
         reference->blockTableRecord().safeOpenObject<OdDbBlockTableRecord>()->entityIds()) {
      const auto entity = entityId.safeOpenObject<OdDbEntity>();
      if (entity->visibility() == OdDb::kInvisible) continue;
      OdGePoint3dArray points;
      entity->getStretchPoints(points);
      OdArray<OdString> texts;
      for (OdGePoint3d& point : points) {
        point.transformBy(reference->blockTransform());
        texts.push_back(formatText(L"%g,%g", rounded(point.x), rounded(point.y)));
      }
      entities.push_back(join(texts, L" "));
    }
    return toUtf8(join(entities, L"; "));
  }

  // What a shape of a reference at 0,0 becomes on one at 30,-20, twice as large and turned a quarter left.
  static std::string turnedAndDoubled(const std::string& shape) {
    OdArray<OdString> entities;
    for (const OdString& entity : split(fromUtf8(shape), L';')) {
      OdArray<OdString> points;
      for (const OdString& point : split(trimmed(entity), L' ')) {
        const OdArray<OdString> xy = split(point, L',');
        // A quarter turn left takes (x, y) to (-y, x), which is then doubled and moved by (30,
        // -20). The shape "0,3 10,3" becomes "24,-20 24,0".
        const double x = parseDouble(xy.front()).value(), y = parseDouble(xy.back()).value();
        points.push_back(formatText(L"%g,%g", rounded(30 - 2 * y), rounded(-20 + 2 * x)));
      }
      entities.push_back(join(points, L" "));
    }
    return toUtf8(join(entities, L"; "));
  }

  // Counts the blocks that stand for another block with particular values. Tests use it to see
  // that references with equal values share one and that unused ones do not pile up.
  int representations() {
    const OdDbObjectIdArray ids = database().getBlockTableId().safeOpenObject<OdDbSymbolTable>()->recordIds();
    return std::count_if(ids.begin(), ids.end(), [](OdDbObjectId id) {
      return !OdDbVariPartReference::representedBlock(id).isNull();
    });
  }

  template <class Node>
  OdSmartPtr<Node> editNode(OdDbEvalNodeId nodeId) {
    // Reaches into the saved block's graph past the editor, so a test can build states that no
    // command makes. Callers hold the node in a scope or a temporary, which ends the write access
    // before the next value is set.
    return OdDbEvalGraph::ofBlock(database().findBlock(L"Plate"))->getNode<Node>(nodeId, OdDb::kForWrite);
  }
};

// The parameter is node 1 and its action node 2.
const std::string kBar = R"(LINE 0,0 10,0 ""
BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 0
BACTION @Span _sTretch _Second 8,-2 12,2 LINE#1 "" 12,-4
)";

// One script, the values to set in order, and the resulting shape relative to the base point. The
// same shape also serves for the second reference, by way of turnedAndDoubled().
struct ActionCase {
  const char* name;
  // Drawn about the base point (100, 200), with the line (100, 200) to (110, 200) as LINE#1.
  const char* script;
  OdArray<std::pair<OdString, Value>> values;
  const char* shape;
};

// Macros, because adjacent literals join into the one string that a case needs. Each ends with a
// newline so that another command can follow. Span runs along the line and starts at 10, so a
// Width of 16 is a change of 6.
#define SPAN "BPARAMETER _Linear _Name Span _Label Width 100,200 110,200 105,203 2\n"
#define STRETCH "BACTION @Span _sTretch _Second 108,198 112,202 LINE#1 \"\" 0,0\n"
// The second corner lies below the first, so Up grows downwards from 4: setting it to 7 moves
// objects by -3 in y.
#define BOX "BPARAMETER _Xy _Name Box _Label Across Up 100,200 110,196 4\n"
#define ARM "BPARAMETER _Polar _Name Arm _Label Reach Bearing 100,200 110,200 105,203 2\n"
// Tilt starts at 30, so setting 120 turns the line by 90 degrees.
#define TURN "BPARAMETER _Rotation _Name Turn _Label Tilt 100,200 5 _Base 90 30 95,205 1\n"
// The axis lies 2 to the left of the base point, so x becomes -4 - x: the line from 0 to 10 ends
// up from -4 to -14.
#define MIRROR "BPARAMETER _Flip _Name Mirror _Label Hand L R 98,190 98,210 98,211 1\n"

// A move takes the change of the value: with a multiplier of 0.5 and an offset of 90 degrees, 6
// becomes 3 upwards. A scale takes the ratio to the default: a Width of 20 doubles the line about
// (2, 1), so 0,0 goes to -2,-1. An array holds as many items as whole offsets fit into the value,
// the original included and at least one: 12 by 4 gives three, 1 by 4 gives one.
const ActionCase kActionCases[] = {
    {"MoveByAPoint",
     "BPARAMETER _Point _Name Spot _Label At 110,200 112,202 1\nBACTION @Spot _Move LINE#1 \"\" 0,0",
     {{L"At X", {7.0}}, {L"At Y", {-2.0}}},
     "-3,-2 7,-2"},
    {"MoveWithMultiplierAndOffset",
     SPAN "BACTION @Span _Move _Second LINE#1 \"\" _Multiplier 0.5 _Offset 90 0,0",
     {{L"Width", {16.0}}},
     "0,3 10,3"},
    {"MoveByOneDistance",
     BOX "BACTION @Box _Move _Second LINE#1 \"\" _Xy _Y 0,0",
     {{L"Across", {12.0}}, {L"Up", {7.0}}},
     "0,-3 10,-3"},
    {"MoveByACorner",
     BOX "BACTION @Box _Move _Xcorner LINE#1 \"\" 0,0",
     {{L"Across", {12.0}}, {L"Up", {7.0}}},
     "2,0 12,0"},
    {"Stretch", SPAN STRETCH, {{L"Width", {25.0}}}, "0,0 25,0"},
    {"StretchItsOwnParameterToo",
     SPAN "BACTION @Span _sTretch _Second 108,198 112,202 _All \"\" 0,0\n",
     {{L"Width", {25.0}}},
     "0,0 25,0"},
    {"StretchFromTheMidpoint",
     "BPARAMETER _Linear _Name Span _Label Width _Base _Midpoint 100,200 110,200 105,203 2\n" STRETCH
     "BACTION @Span _sTretch _sTart 98,198 102,202 LINE#1 \"\" 0,0",
     {{L"Width", {16.0}}},
     "-3,0 13,0"},
    // The frame holds the end of the first line and the whole of the second.
    {"StretchOneEndOfALineAndBothOfAnother",
     "LINE 109,201 111,201 \"\"\n" SPAN
     "BACTION @Span _sTretch _Second 108,198 112,202 LINE#1 LINE#2 \"\" 0,0",
     {{L"Width", {25.0}}},
     "0,0 25,0; 24,1 26,1"},
    // The frames are alike, the objects are not: Depth keeps its length, so its line keeps its shape.
    {"StretchesWithOneFrameAndOtherObjects",
     "LINE 100,201 110,201 \"\"\n"
     "BPARAMETER _Linear _Name Depth _Label Deep 100,200 110,200 105,205 0\n"
     "BACTION @Depth _sTretch _Second 108,198 112,202 LINE#1 \"\" 0,0\n" SPAN
     "BACTION @Span _sTretch _Second 108,198 112,202 LINE#2 \"\" 0,0",
     {{L"Width", {25.0}}},
     "0,0 10,0; 0,1 25,1"},
    {"PolarStretch",
     "LINE 101,201 110,201 \"\"\n" ARM
     "BACTION @Arm _Polar _Second 108,198 112,202 LINE#1 \"\" LINE#2 \"\" 0,0",
     {{L"Reach", {15.0}}, {L"Bearing", degrees(90)}},
     "0,0 0,15; -1,1 -1,10"},
    {"PolarStretchOfTheStartPoint",
     ARM "BACTION @Arm _Polar _sTart 98,198 102,202 LINE#1 \"\" \"\" 0,0",
     {{L"Reach", {12.0}}, {L"Bearing", degrees(90)}},
     "10,-12 10,0"},
    {"ScaleAboutAnOffset",
     SPAN "BACTION @Span _Scale LINE#1 \"\" _Base _Dependent 2,1 0,0",
     {{L"Width", {20.0}}},
     "-2,-1 18,-1"},
    {"ScaleByYAboutItsOwnBase",
     BOX "BACTION @Box _Scale LINE#1 \"\" _Xy _Y _Base _Independent 110,200 0,0",
     {{L"Across", {50.0}}, {L"Up", {2.0}}},
     "5,0 10,0"},
    {"RotateFromTheBaseAngle", TURN "BACTION @Turn LINE#1 \"\" 0,0", {{L"Tilt", degrees(120)}}, "0,0 0,10"},
    {"Flip", MIRROR "BACTION @Mirror LINE#1 \"\" 0,0", {{L"Hand", kFlipped}}, "-4,0 -14,0"},
    {"ArrayAlongAPolarParameter",
     ARM "BACTION @Arm _Array LINE#1 \"\" 4 0,0",
     {{L"Reach", {12.0}}, {L"Bearing", degrees(90)}},
     "0,0 10,0; 0,4 10,4; 0,8 10,8"},
    {"ArrayLosesNoCopyToRounding",
     SPAN "BACTION @Span _Array LINE#1 \"\" 0.1 0,0",
     {{L"Width", {0.3}}},
     "0,0 10,0; 0.1,0 10.1,0; 0.2,0 10.2,0"},
    {"ArrayNeverLosesTheOriginal",
     SPAN "BACTION @Span _Array LINE#1 \"\" 4 0,0",
     {{L"Width", {1.0}}},
     "0,0 10,0"},
    {"ArrayInRowsAndColumns",
     BOX "BACTION @Box _Array LINE#1 \"\" 3 20 0,0",
     {{L"Across", {45.0}}, {L"Up", {6.0}}},
     "0,0 10,0; 0,-3 10,-3; 20,0 30,0; 20,-3 30,-3"},
    {"StretchThenFlip",
     SPAN MIRROR STRETCH "BACTION @Mirror LINE#1 @Span \"\" 0,0",
     {{L"Hand", kFlipped}, {L"Width", {15.0}}},
     "-4,0 -19,0"},
    {"FlipThenStretch",
     SPAN MIRROR "BACTION @Mirror LINE#1 @Span \"\" 0,0\n" STRETCH,
     {{L"Hand", kFlipped}, {L"Width", {15.0}}},
     "-4,0 -19,0"},
    {"AMirroredRotationTurnsTheOtherWay",
     MIRROR TURN "BACTION @Mirror LINE#1 @Turn \"\" 0,0\nBACTION @Turn LINE#1 \"\" 0,0",
     {{L"Hand", kFlipped}, {L"Tilt", degrees(120)}},
     "-4,0 -4,10"},
    {"ArrayCopiesTurnWithTheirOriginal",
     SPAN TURN "BACTION @Span _Array LINE#1 \"\" 5 0,0\nBACTION @Turn LINE#1 @Span \"\" 0,0",
     {{L"Tilt", degrees(120)}},
     "0,0 0,10; 0,5 0,15"},
    {"AChainedParameterDrivesItsActions",
     "BPARAMETER _Point _Name Spot _Chain _Yes 110,205 112,207 0\nBACTION @Spot _Move LINE#1 \"\" 0,0\n" SPAN
     "BACTION @Span _Move _Second @Spot \"\" 0,0",
     {{L"Width", {14.0}}},
     "4,0 14,0"},
    {"AlsoWhenItOnlyTurnsWithAPolarStretch",
     "BPARAMETER _Point _Name Spot _Chain _Yes 105,200 112,207 0\n" ARM
     "BACTION @Arm _Polar _Second 108,198 112,202 \"\" @Spot \"\" 0,0\nBACTION @Spot _Move LINE#1 \"\" 0,0",
     {{L"Bearing", degrees(90)}},
     "-5,5 5,5"},
    {"AnUnchainedParameterDoesNot",
     "BPARAMETER _Point _Name Spot 110,205 112,207 0\n" SPAN
     "BACTION @Span _Move _Second @Spot \"\" 0,0\nBACTION @Spot _Move LINE#1 \"\" 0,0",
     {{L"Width", {14.0}}},
     "0,0 10,0"},
};

class ActionTest : public DynamicReferenceTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTest, ShapesTheReference) {
  // The base parameter puts the block's origin at (100, 200), so expected shapes can be written
  // from 0,0 while scripts use coordinates far from it. An action that mixes up the two systems
  // shows up as a large shift.
  author(std::string("LINE 100,200 110,200 \"\"\nBPARAMETER _Base 100,200\n") + GetParam().script);
  // Values are in the block's own units, so the same ones go to both references, and the doubled
  // one must still come out as the plain shape, placed.
  run("INSERT Plate 30,-20 2 90");
  for (const auto& [name, value] : GetParam().values) {
    set(name, value);
    set(name, value, "INSERT#2");
  }
  EXPECT_EQ(shape(), GetParam().shape);
  EXPECT_EQ(shape("INSERT#2"), turnedAndDoubled(GetParam().shape));
  for (const auto& [name, value] : GetParam().values) {
    // Only numbers are read back. A flip holds an integer and is passed over.
    if (const double* wanted = value.getIf<double>()) {
      EXPECT_NEAR(number(name), *wanted, kTestTolerance);
    }
  }
}

// The names become part of the test names, so they have to be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Actions, ActionTest, testing::ValuesIn(kActionCases),
                         [](const auto& info) { return info.param.name; });

TEST_F(DynamicReferenceTest, AMirroredArcStillStretchesByTheEndInTheFrame) {
  // An arc runs counterclockwise, so mirroring it swaps its start and end. The stretch must still
  // move the end that lay in the frame, at 10,0: mirrored it is at -10,0, and the Width of 14
  // takes it to -14,0.
  author(R"(ARC 5,0 5 0 180
BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 0
BPARAMETER _Flip _Name Mirror _Label Hand L R 0,-5 0,5 0,6 0
BACTION @Mirror ARC#1 @Span "" 0,0
BACTION @Span _sTretch _Second 9,-1 11,1 ARC#1 "" 12,-4)");
  set(L"Width", {14.0});
  set(L"Hand", kFlipped);
  EXPECT_THAT(shape(),
              testing::AllOf(HasSubstr("-14,0"), HasSubstr("0,0"), testing::Not(HasSubstr("-10,0"))));
}

TEST_F(DynamicReferenceTest, ValuesSurviveAFileAndLaterEditsOnAScaledAndTurnedReference) {
  author(kBar, "50,50 2 90");
  set(L"Width", {25.0});
  EXPECT_EQ(shape(), "50,50 50,100");

  run("SAVE " + path("bar.kyd") + "\nNEW\nOPEN " + path("bar.kyd"));
  EXPECT_EQ(number(L"Width"), 25);
  // The block gains a line and a parameter and its grips change, yet the stored 25 has to find its
  // way back to Span. The count of one shows that the old representation was not left behind.
  edit("LINE 0,0 0,1 \"\"\nBGRIPSET @Span 2\nBPARAMETER _Point _Label At 1,1 2,2 1");
  EXPECT_EQ(shape(), "50,50 50,100; 50,50 48,50");
  EXPECT_EQ(representations(), 1);
}

TEST_F(DynamicReferenceTest, ANewParameterDoesNotInheritTheValueOfAnErasedOne) {
  author(kBar);
  set(L"Width", {25.0});
  // The save in between removes the old parameter from the block before the new one is made. Depth
  // must then start at its own 4, and with no value left to keep, the reference goes back to Plate
  // itself.
  edit("ERASE @Span \"\"\nBSAVE\nBPARAMETER _Linear _Label Depth 0,0 0,4 3,2 0");
  EXPECT_EQ(number(L"Depth"), 4);
  EXPECT_EQ(shape(), "0,0 10,0");
  EXPECT_EQ(representations(), 0);
}

TEST_F(DynamicReferenceTest, ResetblockAndUndoTakeValuesBack) {
  author(kBar);
  // Plain has no parameters but counts as a block that was reset, while the loose line does not,
  // which makes two.
  run("-BEDIT Plain\nLINE 0,0 1,1 \"\"\nBCLOSE _Save\nINSERT Plain 0,0 1 0\nLINE 0,0 5,5 \"\"");
  set(L"Width", {25.0});
  set(L"Width", {30.0});
  // Each value set is an undo step of its own, so one U goes back from 30 to 25 and not to the
  // default.
  run("U");
  EXPECT_EQ(shape(), "0,0 25,0");

  EXPECT_THAT(run("RESETBLOCK _All \"\""), HasSubstr("已重置 2 个块。"));
  // A reset reference uses the block itself again rather than a representation that happens to
  // look the same.
  EXPECT_EQ(open<OdDbBlockReference>("INSERT#1")->blockTableRecord(), database().findBlock(L"Plate"));
  EXPECT_EQ(number(L"Width"), 10);
  EXPECT_EQ(representations(), 0);
  run("U");
  EXPECT_EQ(number(L"Width"), 25);
  EXPECT_EQ(shape(), "0,0 25,0");
  EXPECT_THAT(run("SELECT INSERT#1 \"\"\nRESETBLOCK"), HasSubstr("已重置 1 个块。"));
  EXPECT_EQ(shape(), "0,0 10,0");
}

TEST_F(DynamicReferenceTest, APropertyThatIsKeptFollowsItsReference) {
  author(kBar);
  // Fetched once and read after every command, so it must look up the current value each time
  // instead of keeping the one it was made with.
  const auto width = property(L"Width");
  for (const auto& [command, expected] : OdArray<std::pair<const char*, double>>{
           {"PROPERTY INSERT#1 Width 25", 25},
           {"PROPERTY INSERT#1 Width 30", 30},
           {"U", 25},
           {"REDO", 30},
           {"RESETBLOCK INSERT#1 \"\"", 10},
       }) {
    run(command);
    EXPECT_EQ(width.value(), Value{expected}) << command;
  }
}

TEST_F(DynamicReferenceTest, CopiesShareARepresentationUntilTheirValuesPart) {
  author(kBar);
  set(L"Width", {25.0});
  run("COPY INSERT#1 \"\" 0,0 0,5");
  EXPECT_EQ(representations(), 1);
  set(L"Width", {30.0});
  EXPECT_EQ(shape("INSERT#1"), "0,0 30,0");
  EXPECT_EQ(shape("INSERT#2"), "0,5 25,5");
  set(L"Width", {12.0}, "INSERT#2");
  // One is for 30 and one for 12. The one for 25 lost its last reference and is gone.
  EXPECT_EQ(representations(), 2);
}

// The copies that a saved block holds are the ones that evaluating it at its defaults makes.
TEST_F(DynamicReferenceTest, AnUntouchedArrayLooksLikeOneSetToItsDefaults) {
  struct Case {
    std::string script;
    OdArray<std::pair<OdString, Value>> defaults;
    std::string shape;
  };
  const Case cases[] = {
      // Three offsets of 0.1 in 0.3, which rounding puts a little short.
      {"BPARAMETER _Linear _Name Span _Label Width 0,0 0.3,0 0,1 0\nBACTION @Span _Array LINE#1 \"\" 0.1 0,0",
       {{L"Width", {0.3}}},
       "0,0 10,0; 0.1,0 10.1,0; 0.2,0 10.2,0"},
      // No column beside the original, and two rows of 2 in 4.
      {"BPARAMETER _Xy _Name Box _Label Across Up 0,0 10,-4 0\nBACTION @Box _Array LINE#1 \"\" 2 20 0,0",
       {{L"Across", {10.0}}, {L"Up", {4.0}}},
       "0,0 10,0; 0,-2 10,-2"},
  };
  for (const Case& c : cases) {
    run("NEW");
    author("LINE 0,0 10,0 \"\"\n" + c.script);
    run("INSERT Plate 0,0 1 0");
    // Setting the defaults forces an evaluation, whereas INSERT#1 shows what the save stored. The
    // two have to agree on the number of copies.
    for (const auto& [name, value] : c.defaults) set(name, value, "INSERT#2");
    EXPECT_EQ(shape(), c.shape) << c.script;
    EXPECT_EQ(shape("INSERT#2"), c.shape) << c.script;
  }
}

TEST_F(DynamicReferenceTest, ARepresentationGoesWithItsLastReference) {
  author(kBar);
  // The copy keeps the shared representation alive, and after the erasure it is the one called
  // INSERT#1.
  run("PROPERTY INSERT#1 Width 25\nCOPY INSERT#1 \"\" 0,0 0,5\nERASE INSERT#1 \"\"");
  EXPECT_EQ(shape(), "0,5 25,5");
  run("ERASE INSERT#1 \"\"");
  EXPECT_EQ(representations(), 0);
  // The reference comes back with the representation it needs, not with an empty or missing block.
  run("U");
  EXPECT_EQ(shape(), "0,5 25,5");
}

TEST_F(DynamicReferenceTest, ALockedLayerRefusesChangesButFollowsItsBlock) {
  // The block's line and the first reference are both made while Fixed is current, so both lie on
  // it. The second reference is put on layer 0.
  run("LAYER Fixed _Current");
  author(kBar);
  set(L"Width", {25.0});
  run("LAYER 0 _Current\nINSERT Plate 0,5 1 0\nLAYER Fixed _Lock");
  EXPECT_EQ(property(L"Width").setValue({30.0}), eOnLockedLayer);
  EXPECT_THAT(run("RESETBLOCK INSERT#1 \"\""), testing::Not(HasSubstr("已重置")));
  // Only the block's own line lies on that layer.
  set(L"Width", {12.0}, "INSERT#2");
  EXPECT_EQ(shape("INSERT#2"), "0,5 12,5");

  // The lock stops changes to the reference itself, but not the update that follows from editing
  // its block, and the Width of 25 is kept.
  edit("LINE 0,0 0,1 \"\"");
  EXPECT_EQ(shape(), "0,0 25,0; 0,0 0,1");
}

TEST_F(DynamicReferenceTest, ADiscardedChangeOfANestedReferenceLeavesItsBlockAlone) {
  author(kBar);
  run("-BEDIT Outer\nINSERT Plate 0,0 1 0");
  set(L"Width", {25.0});
  run("BSAVE");
  set(L"Width", {40.0});
  run("BCLOSE _Discard\n-BEDIT Outer");
  EXPECT_EQ(shape(), "0,0 25,0");
  EXPECT_EQ(representations(), 1);
}

TEST_F(DynamicReferenceTest, AttributesFollowTheirDefinitions) {
  author(R"(ATTDEF Tag Value 10,1
BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 0
BACTION @Span _Move _Second ATTDEF#1 "" 0,0)");
  set(L"Width", {25.0});
  // An attribute belongs to the reference and not to the block, so it has to be moved separately:
  // the change of 15 takes it from 10 to 25.
  const auto reference = open<OdDbBlockReference>("INSERT#1");
  ASSERT_EQ(reference->attributeCount(), 1);
  EXPECT_THAT(reference->attributeAt(0).position(), IsPoint(25, 1));
}

TEST_F(DynamicReferenceTest, AStateHidesGeometryAndItsArrayCopiesButNoProperty) {
  author(R"(LINE 0,0 1,0 ""
LINE 0,5 1,5 ""
BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 0
BACTION @Span _Array LINE#1 "" 5 0,0
BPARAMETER _Visibility _Label Look 20,0 1
BVHIDE LINE#1 @Span "" _Current
-BVSTATE _New Full _Show)");
  // Full is current when the editor closes, but a new reference starts in the first state, where
  // the arrayed line is hidden.
  EXPECT_EQ(shape(), "0,5 1,5");
  // Span is hidden too, yet its property can be set. The result appears once Full is chosen: 15 by
  // 5 gives three items, at 0, 5 and 10.
  run("PROPERTY INSERT#1 Width 15");
  EXPECT_EQ(shape(), "0,5 1,5");
  set(L"Look", {L"Full"});
  EXPECT_EQ(shape(), "0,0 1,0; 0,5 1,5; 5,0 6,0; 10,0 11,0");
  set(L"Look", property(L"Look").getAllowedValues().front());
  EXPECT_EQ(shape(), "0,5 1,5");
}

// The states name the block's geometry, also where a save left the editor's copies of it in place. The first
// state shows all, as the block does, so that only the other tells.
TEST_F(DynamicReferenceTest, AStateHidesTheGeometryThatASaveLeftInPlace) {
  author(R"(LINE 0,0 1,0 ""
LINE 0,5 1,5 ""
BPARAMETER _Visibility _Label Look 20,0 1
-BVSTATE _New Part _Show
BVHIDE LINE#1 "" _Current
BSAVE
MOVE LINE#2 "" 0,0 0,1)");
  EXPECT_EQ(shape(), "0,0 1,0; 0,6 1,6");
  set(L"Look", {L"Part"});
  EXPECT_EQ(shape(), "0,6 1,6");
}

TEST_F(DynamicReferenceTest, ALookupPropertyStandsForARow) {
  author(
      kBar +
      "BPARAMETER _Flip _Label Hand L R 0,-5 0,5 0,6 0\nBPARAMETER _looKup _Name Picker _Label Size 20,0 0\n"
      "BACTION @Picker 20,5\npress Cancel");
  {
    // Nodes are numbered as they are made: Span and its action are 1 and 2, the flip 3, the lookup
    // parameter 4 and its action 5.
    const auto table = editNode<OdDbBlockLookupAction>(5);
    table->columns.insert(table->columns.begin(), {{.nodeId = 1, .connection = L"UpdatedDistance"},
                                                   {.nodeId = 3, .connection = L"UpdatedFlip"}});
    // Three rows of Width, Hand and Size. An empty cell matches any value, so at a Width of 20
    // Long fits either hand, while Left fits only the flipped one and wins there because it comes
    // first.
    table->cells = {L"20.0", L"1", L"Left", L"20.0", L"", L"Long", L"-1", L"1", L"Broken"};
    table->rowCount = 3;
  }
  EXPECT_EQ(text(L"Size"), L"自定义");
  // A row can be chosen by name only once its column allows it. Until then the property just
  // reports the matching row, or 自定义 when none matches.
  EXPECT_EQ(property(L"Size").setValue({L"Long"}), eNotApplicable);

  editNode<OdDbBlockLookupAction>(5)->columns.back().allowsReverseLookup = true;
  // The row exists but asks for a Width of -1, which the parameter refuses, so the whole choice is
  // refused.
  EXPECT_EQ(property(L"Size").setValue({L"Broken"}), eInvalidInput);
  EXPECT_EQ(property(L"Size").setValue({L"Huge"}), eInvalidInput);
  set(L"Size", {L"Long"});
  EXPECT_EQ(shape(), "0,0 20,0");
  EXPECT_EQ(text(L"Size"), L"Long");
  set(L"Hand", kFlipped);
  EXPECT_EQ(text(L"Size"), L"Left");
}

TEST_F(DynamicReferenceTest, ARefusedValueChangesNothing) {
  author(kBar + R"(BACTION @Span _Array LINE#1 "" 20 0,0
BPARAMETER _Point _Name Spot _Label At 1,1 2,2 0
BACTION @Spot _Move LINE#1 "" _Multiplier 10 0,0
BPARAMETER _Flip _Label Hand L R 0,-5 0,5 0,6 0
BPARAMETER _Visibility _Label Look 20,0 0)");
  set(L"Width", {25.0});
  const std::uint32_t revision = database().undoLog().revision();
  // A Width of 1e12 asks for 5e10 items at an offset of 20. An At X of 1e308 is finite itself, but
  // the multiplier of 10 takes the move beyond what a double can hold.
  const struct {
    OdString name;
    Value value;
    OdResult result;
  } cases[] = {
      {L"Width", {0.0}, eInvalidInput},      {L"Width", {-3.0}, eInvalidInput},
      {L"Width", {HUGE_VAL}, eInvalidInput}, {L"Width", {L"wide"}, eInvalidInput},
      {L"Width", {1e12}, eTooManyObjects},   {L"At X", {std::nan("")}, eInvalidInput},
      {L"At X", {1e308}, eValueOutOfRange},  {L"Hand", {std::int16_t{2}}, eInvalidInput},
      {L"Look", {L"None"}, eInvalidInput},
  };
  for (const auto& [name, value, result] : cases) {
    EXPECT_EQ(property(name).setValue(value), result) << toUtf8(name);
  }
  // A refused value may leave neither an undo record nor a new representation, even where the
  // evaluation had to run to find the problem.
  EXPECT_EQ(database().undoLog().revision(), revision);
  EXPECT_EQ(shape(), "0,0 25,0");
  EXPECT_EQ(representations(), 1);
}

TEST_F(DynamicReferenceTest, ADamagedGraphIsSkippedOrRefused) {
  author(kBar);
  {
    const auto action = editNode<OdDbBlockStretchAction>(2);
    // Adds an object that is no part of the block, point indexes outside the line and a node that
    // does not exist. Each is skipped, and the sound entries still stretch the line.
    action->geometryPoints.push_back({{database().getLayerZeroId()}, {0}});
    action->geometryPoints.push_back({action->geometryPoints[0].ids, {-1, 99}});
    action->elementPoints.push_back({{77}, {0}});
  }
  set(L"Width", {25.0});
  EXPECT_EQ(shape(), "0,0 25,0");
  // With a connection name it does not know, the action gets no distance and leaves the line at
  // 10, while the value itself is still accepted.
  editNode<OdDbBlockAction>(2)->connections[0].name = L"Unknown";
  set(L"Width", {26.0});
  EXPECT_EQ(shape(), "0,0 10,0");
  editNode<OdDbBlockAction>(2)->connections.back().nodeId = 77;
  set(L"Width", {27.0});

  // The parameter already leads to its action, so an edge back closes a circle with no order of
  // evaluation. Setting is refused and reading gives an empty value.
  editNode<OdDbBlockAction>(2)->ownerId().safeOpenObject<OdDbEvalGraph>(OdDb::kForWrite)->addEdge(2, 1);
  EXPECT_EQ(property(L"Width").setValue({28.0}), eCyclicDependency);
  EXPECT_EQ(property(L"Width").value(), Value());
}

// A polyline of so many vertices, none of which lies on a round coordinate.
std::string zigzag(int vertices) {
  // Three vertices give "0.5,0.5 1.5,1.5 2.5,0.5 ".
  std::string points;
  for (int vertex = 0; vertex < vertices; ++vertex) {
    points += std::to_string(vertex) + ".5," + std::to_string(vertex % 2) + ".5 ";
  }
  return "PLINE " + points + "\"\"\n";
}

int entitiesShownBy(OdDbObjectId referenceId) {
  // Counts every entity in the record, visible or not.
  const OdDbObjectId blockId = referenceId.safeOpenObject<OdDbBlockReference>()->blockTableRecord();
  return countOf(blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIds());
}

// A copy of a polyline of 500 vertices holds 501 objects and points, of a line 3, and all the copies of a
// reference may hold two million.
TEST_F(DynamicReferenceTest, ArraysAreBoundedByWhatTheirCopiesHold) {
  author(zigzag(500) + R"(LINE 0,-5 0,-4 ""
BPARAMETER _Xy _Name Floor _Label Across Along 0,20 10,30 0
BACTION @Floor _Array LWPOLYLINE#1 "" 1 1 5,35
BPARAMETER _Linear _Name Span _Label Width 0,-10 1,-10 0,-12 0
BACTION @Span _Array LINE#1 "" 1 0,0)");
  set(L"Across", {2.0});
  const std::uint32_t revision = database().undoLog().revision();
  // Kept to show that a refused value leaves the reference on the same record instead of on an
  // equal new one.
  const OdDbObjectId shown = open<OdDbBlockReference>("INSERT#1")->blockTableRecord();
  // 2 × 1997 places are 3993 copies, 2,000,493. Without the bound the ones below would take gigabytes.
  ASSERT_EQ(property(L"Along").setValue({1997.0}), eTooManyObjects);
  EXPECT_EQ(database().undoLog().revision(), revision);
  EXPECT_EQ(open<OdDbBlockReference>("INSERT#1")->blockTableRecord(), shown);
  // Twenty polylines, two across and ten along, and the one line that a Width of 1 allows.
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 2 * 10 + 1);

  // 3 × 1331 places and 3 lines: 3992 × 501 + 2 × 3 = 1,999,998. One more line is over.
  set(L"Width", {3.0});
  set(L"Across", {3.0});
  set(L"Along", {1331.0});
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 3 * 1331 + 3);
  // The bound covers all the arrays of a reference together: one more line adds 3 and makes
  // 2,000,001.
  EXPECT_EQ(property(L"Width").setValue({4.0}), eTooManyObjects);
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 3 * 1331 + 3);

  run("INSERT Plate 100,0 1 0");
  // The other distance is still 10, so each command asks for 9990 polylines, far over the bound.
  const std::string refusals = runFailing("PROPERTY INSERT#2 Across 999\nPROPERTY INSERT#2 Along 999");
  EXPECT_EQ(occurrences(refusals, "failed with 0x80004005 (too many objects)"), 2);
  EXPECT_THAT(refusals, HasSubstr("cannot change INSERT#2: Across failed"));
  EXPECT_EQ(open<OdDbBlockReference>("INSERT#2")->blockTableRecord(), database().findBlock(L"Plate"));
  run("SAVE " + path("grid.kyd") + "\nOPEN " + path("grid.kyd"));
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 3 * 1331 + 3);
}

// A damaged file can ask for more copies than a reference may hold. What it shows stays as it was saved, and
// nothing builds them.
TEST_F(DynamicReferenceTest, AFileIsHeldToTheBoundOnCopies) {
  author(zigzag(499) + R"(BPARAMETER _Linear _Name Span _Label Width 0,-10 10,-10 0,-12 0
BACTION @Span _Array LWPOLYLINE#1 "" 2.625 0,0)");
  set(L"Width", {21.0});
  run("SAVE " + path("sound.kyd"));
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 8);

  // The row and column offsets of the array. A column offset of 21 / 4002 makes 4001 copies, 2,000,500.
  std::string bytes = fileContents(path("sound.kyd"));
  // The checksum has a fixed length, which that of an empty string gives. It is cut off here and
  // made anew after the change, so the file is refused for no other reason than its contents.
  bytes.resize(bytes.size() - withChecksum({}).size());
  const double offsets[] = {1, 2.625}, damaged[] = {1, 21.0 / 4002};
  const std::string_view stored(reinterpret_cast<const char*>(offsets), sizeof offsets);
  const std::size_t at = bytes.find(stored);
  ASSERT_NE(at, std::string::npos);
  // The pair of offsets must occur exactly once, or the replacement could hit other data. Both
  // pairs have the same size, so nothing after them moves.
  ASSERT_EQ(bytes.find(stored, at + 1), std::string::npos);
  bytes.replace(at, sizeof damaged, reinterpret_cast<const char*>(damaged), sizeof damaged);
  setFileContents(path("damaged.kyd"), withChecksum(bytes));

  run("OPEN " + path("damaged.kyd"));
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 8);
  // This is the value the reference already has, but setting it evaluates the array again, and
  // with the smaller offset that is over the bound.
  EXPECT_THAT(runFailing("PROPERTY INSERT#1 Width 21"), HasSubstr("(too many objects)"));
  EXPECT_EQ(entitiesShownBy(id("INSERT#1")), 8);
  run("SAVE " + path("again.kyd"));
  // Updated after its block is saved, the reference cannot keep its values.
  EXPECT_THAT(run("-BEDIT Plate\nBSAVE\nBCLOSE"), HasSubstr("1 个块参照无法按原有的值更新，已被重置。"));
  EXPECT_EQ(open<OdDbBlockReference>("INSERT#1")->blockTableRecord(), database().findBlock(L"Plate"));
}

}  // namespace
