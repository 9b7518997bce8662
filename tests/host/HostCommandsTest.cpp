/*
 * Runs scripts of commands and checks the entities, undo steps, variables, files and messages that
 * they leave. A test passes its script to run(), or to runFailing() where an error is expected,
 * and then looks into the same drawing with count(), open() or grips(). The drawing and its undo
 * history last from one script of a test to the next, so the order of the scripts matters. Inside
 * the block editor the counts are those of the open block, not of the model space. Names such as
 * LINE#1 are looked up anew at each use and can come to mean another object after an erase.
 */
#include <ctime>
#include <filesystem>

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "sdk/Editor.h"
#include "sdk/SystemVariables.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

class HostCommands : public ConsoleTest {
 protected:
  // Returns a copy of the points as they are at the time of the call, so it has to be called again
  // after a script. On a line, point 1 is the end; on a circle, point 0 is the centre.
  OdGePoint3dArray grips(std::string_view name) {
    OdGePoint3dArray points;
    open(name)->getGripPoints(points);
    return points;
  }
};

TEST_F(HostCommands, DrawEachKindOfEntity) {
  // _Close adds a third line back to 0,0, and the polyline of a single point is not kept, so there
  // are 3 + 1 + 1 + 1 + 1 = 7 objects. The radius given as a point is its distance from the
  // centre: from 1,1 to 4,5 is 3 and 4, hence 5. The arc's end angle as a point is a direction,
  // here 180 degrees.
  run(R"(
    -BEDIT Tag
    ATTDEF NO 7 1,0
    BCLOSE _Save
    LINE 0,0 4,0 4,3 _Close
    PLINE 0,0 1,0 1,1 c
    PLINE 9,9 ""
    CIRCLE 1,1 4,5
    ARC 0,0 2 90 -1,0
    INSERT tag 10,10 2 90)");
  EXPECT_EQ(count(), 7);
  EXPECT_THAT(open<OdDbLine>("LINE#3")->endPoint(), IsPoint(0, 0));
  EXPECT_TRUE(open<OdDbPolyline>("LWPOLYLINE#1")->isClosed());
  EXPECT_DOUBLE_EQ(open<OdDbCircle>("CIRCLE#1")->radius(), 5);
  EXPECT_THAT(open<OdDbArc>("ARC#1")->startPoint(), IsPoint(0, 2));
  EXPECT_THAT(open<OdDbArc>("ARC#1")->endPoint(), IsPoint(-2, 0));
  const auto reference = open<OdDbBlockReference>("INSERT#1");
  EXPECT_EQ(reference->attributeAt(0).textStringConst(), L"7");
  // The attribute sits at 1,0 in the block. Scaled by 2 it is at 2,0, turned by 90 degrees at 0,2,
  // and moved by 10,10 at 10,12.
  EXPECT_THAT(reference->attributeAt(0).position(), IsPoint(10, 12));
}

TEST_F(HostCommands, TakeTypedAnglesInDegreesInAnyUnits) {
  // AUNITS is changed before any angle is typed, and 90 must still mean a quarter turn. The line's
  // end 4,2 is 3,2 from the centre 1,0; turned it is -2,3, which gives -1,3.
  run(R"(
    -BEDIT Tag
    ATTDEF NO 7 1,0
    BCLOSE _Save
    SETVAR AUNITS 3
    LINE 1,0 4,2 ""
    ROTATE LINE#1 "" 1,0 90
    ARC 0,0 2 90 180
    INSERT tag 10,10 2 90)");
  EXPECT_THAT(grips("LINE#1")[1], IsNear({-1, 3}));
  EXPECT_THAT(open<OdDbArc>("ARC#1")->startPoint(), IsNear({0, 2}));
  EXPECT_THAT(open<OdDbArc>("ARC#1")->endPoint(), IsNear({-2, 0}));
  EXPECT_DOUBLE_EQ(open<OdDbBlockReference>("INSERT#1")->rotation(), kHalfPi);
}

TEST_F(HostCommands, AngleUnitsThatTheConsoleCannotShowAreRefused) {
  // A refused value leaves the variable usable, so 3 is still accepted afterwards.
  for (const char* units : {"1", "2", "4"}) {
    EXPECT_EQ(runFailing(std::string("SETVAR AUNITS ") + units),
              std::string("error: script:1: AUNITS cannot be set to \"") + units + "\": it takes 0 or 3\n");
  }
  EXPECT_THAT(run("SETVAR AUNITS 3\nGETVAR AUNITS"), HasSubstr("AUNITS = 3"));
}

TEST_F(HostCommands, ARefusedValueSaysWhatTheVariableTakesOrThatItCanOnlyBeRead) {
  const std::pair<const char*, const char*> refusals[] = {
      {"BPARAMETERSIZE 300",
       "BPARAMETERSIZE cannot be set to \"300\": it takes a whole number from 1 to 255"},
      {"bgripobjsize 0", "BGRIPOBJSIZE cannot be set to \"0\": it takes a whole number from 1 to 255"},
      {"BVMODE abc", "BVMODE cannot be set to \"abc\": it takes 0 or 1"},
      {"LUPREC 9", "LUPREC cannot be set to \"9\": it takes a whole number from 0 to 8"},
      {"DIMASZ -1", "DIMASZ cannot be set to \"-1\": it takes a number from 0 to 1e+99"},
      {"UCSORG here", "UCSORG cannot be set to \"here\": it takes a point"},
      {"CLAYER Nowhere", "CLAYER cannot be set to \"Nowhere\": it takes the name of a layer"},
      {"BLOCKEDITOR 1", "BLOCKEDITOR cannot be set: it can only be read"},
      {"CMDNAMES LINE", "CMDNAMES cannot be set: it can only be read"},
      {"VSMAX 1,1", "VSMAX cannot be set: it can only be read"},
  };
  // The variable is named in capitals however it was typed, and the value is quoted as typed. For
  // a variable that can only be read, the message does not mention the value at all.
  for (const auto& [answers, refusal] : refusals) {
    EXPECT_EQ(runFailing(std::string("SETVAR ") + answers),
              std::string("error: script:1: ") + refusal + "\n");
  }
}

TEST_F(HostCommands, EachEditIsOneUndoStep) {
  // All start from the line's end at 4,2. Choosing LINE#1 twice moves it once, by 2,4 - 1,1 = 1,3,
  // to 5,5. Halving about 0,2 gives 2,2, and the mirror line through 0,0 and 1,1 swaps the
  // coordinates to 2,4.
  const std::pair<const char*, OdGePoint3d> edits[] = {
      {R"(MOVE LINE#1 LINE#1 "" 1,1 2,4)", {5, 5}},
      {R"(ROTATE LINE#1 "" 1,0 90)", {-1, 3}},
      {R"(SCALE LINE#1 "" 0,2 0.5)", {2, 2}},
      {R"(MIRROR LINE#1 "" 0,0 1,1)", {2, 4}},
      {"GRIP LINE#1 1 7,8", {7, 8}},
  };
  run("LINE 1,0 4,2 \"\"");
  for (const auto& [edit, end] : edits) {
    SCOPED_TRACE(edit);
    run(edit);
    EXPECT_THAT(grips("LINE#1")[1], IsNear(end));
    // Neither of these is a step.
    run("LIST _All \"\"\nSETVAR BVMODE 1\nU");
    EXPECT_THAT(grips("LINE#1")[1], IsPoint(4, 2));
    run("REDO");
    EXPECT_THAT(grips("LINE#1")[1], IsNear(end));
    // Puts the line back to 4,2, from which the next row is reckoned.
    run("U");
    EXPECT_THAT(grips("LINE#1")[1], IsPoint(4, 2));
  }
  run("COPY LINE#1 \"\" 0,0 0,10");
  EXPECT_THAT(grips("LINE#1")[1], IsPoint(4, 2));
  EXPECT_THAT(grips("LINE#2")[1], IsPoint(4, 12));
  // COPY and LINE are the two steps still left, so a third U finds nothing. An edit that had left
  // a second step would show up here.
  EXPECT_THAT(run("U\nU"), Not(HasSubstr("Nothing")));
  EXPECT_THAT(run("U"), HasSubstr("Nothing to undo."));
}

// A command that only looks, writes a file or changes a setting that the drawing does not keep leaves no
// step: U after it takes back the change before it, and REDO after it brings that back.
TEST_F(HostCommands, WhatOnlyLooksIsNoUndoStep) {
  // Runs the script twice: with CIRCLE waiting for U, and after that U with CIRCLE waiting for
  // REDO. A script that made a step would be undone in place of the circle in the first case and
  // would discard the redo in the second.
  const auto expectPassedOver = [&](const std::string& looking) {
    SCOPED_TRACE(looking);
    const int before = count();
    const auto look = [&] {
      // One script saves to this file through a dialog. Removing it lets both runs start alike;
      // when there is no such file, remove() does nothing.
      std::filesystem::remove(path("b.kyd"));
      run(looking);
    };
    run("CIRCLE 5,5 2");
    look();
    EXPECT_EQ(count(), before + 1);
    EXPECT_THAT(run("U"), HasSubstr("Undone: CIRCLE\n"));
    EXPECT_EQ(count(), before);
    look();
    EXPECT_THAT(run("REDO"), HasSubstr("Redone: CIRCLE\n"));
    EXPECT_EQ(count(), before + 1);
    // Returns the drawing to its count before the circle. The redo that this leaves is discarded
    // by the next round's CIRCLE.
    run("U");
  };
  run("LINE 0,0 10,0 \"\"");
  for (const std::string& looking : std::initializer_list<std::string>{
           "LIST LINE#1 \"\"",
           "GET LINE#1 Layer",
           "GETVAR CLAYER",
           "GETVAR BVMODE",
           "HELP",
           "HELP BSAVE",
           "SAVE " + path("a.kyd"),
           "SAVE " + path("a.dxf"),
           "SVG " + path("a.svg"),
           "PROPERTIES LINE#1",
           "TOOLTIP LINE#1 Layer",
           "DIALOGS _Off",
           "SETVAR BVMODE 1",
           "SETVAR BVMODE 0",
           "SETVAR BPARAMETERCOLOR 3",
           "SELECT LINE#1 \"\"",
           "DBLCLICK LINE#1",
           "TOOL ?",
           "VISIBILITY \"\"",
           "-BEDIT ? \"\"",
           "BAUTHORPALETTE",
       }) {
    expectPassedOver(looking);
  }
  // And inside the block editor, also the module's commands that only show or hide palettes, and a file in
  // place of a block.
  run("-BEDIT B\nLINE 0,0 10,0 \"\"\nBPARAMETER _Linear _Name P 0,0 10,0 5,3 1");
  for (const std::string& looking : std::initializer_list<std::string>{
           "GET @P Name",
           "PROPERTIES @P",
           "LIST @P \"\"",
           "VISIBILITY \"\"",
           "BAUTHORPALETTECLOSE",
           "BAUTHORPALETTE",
           "TOOL ID_BE_PALETTEROOT",
           "SETVAR BVMODE 1",
           "DIALOGS _On\nBSAVEAS\ntype 4557 Copy\npress 4566\npress OK\ntype 102 " + path("b.kyd") +
               "\npress OK\nDIALOGS _Off",
       }) {
    expectPassedOver(looking);
  }
}

// Every other command that runs is one step, also when it changed nothing. One that fails, or is cancelled
// before it changed anything, is none.
TEST_F(HostCommands, EachCommandThatMayChangeTheDrawingIsOneUndoStep) {
  // U takes back the BSAVE, which changed nothing, and leaves Z7 as BSAVEAS saved it.
  run("-BEDIT B\nLINE 0,0 1,1 \"\"\nBSAVEAS Z7\nBSAVE\nU\nBCLOSE\nINSERT Z7 0,0 1 0");
  EXPECT_EQ(count("INSERT"), 1);
  EXPECT_EQ(database().findBlock(L"Z7").safeOpenObject<OdDbBlockTableRecord>()->entityIds().size(), 1U);

  // The first U takes back the third BSAVE, which had nothing new to store, and the second the
  // BSAVE that stored the circle. The circle is still drawn in the editor, so BCLOSE _Save stores
  // two objects.
  run("-BEDIT Plate\nLINE 0,0 10,0 \"\"\nBSAVE\nCIRCLE 5,5 2\nBSAVE\nBSAVE\nU\nU\nBCLOSE _Save");
  EXPECT_EQ(database().findBlock(L"Plate").safeOpenObject<OdDbBlockTableRecord>()->entityIds().size(), 2U);

  run("NEW\nLINE 0,0 1,1 \"\"");
  // A move by nothing, a layer that is current already and an empty selection change nothing, yet
  // U must name each of them and leave the line alone.
  for (const char* idle : {"MOVE LINE#1 \"\" 0,0 0,0", "SETVAR CLAYER 0", "LAYER 0 _Current", "ERASE \"\""}) {
    SCOPED_TRACE(idle);
    run(idle);
    EXPECT_THAT(run("U"),
                AllOf(HasSubstr("Undone: " + std::string(idle).substr(0, std::string(idle).find(' '))),
                      Not(HasSubstr("LINE"))));
    EXPECT_EQ(count(), 1);
  }
  // A cancel before anything was done leaves no step, in the host's commands and in the module's, and so
  // does a failure.
  runFailing("MOVE LINE#1 \"\" 0,0 here");
  // MOVE has failed and both later commands are cancelled at their first prompt, so the last step
  // is still LINE.
  EXPECT_THAT(run("CIRCLE ^C\n-BEDIT ^C\nU"), HasSubstr("Undone: LINE\n"));
  EXPECT_EQ(count(), 0);
  EXPECT_THAT(run("U"), HasSubstr("Nothing to undo."));
  run("REDO");
  EXPECT_EQ(count(), 1);
  // A new step, though it changed nothing, leaves nothing to redo.
  EXPECT_THAT(run("U\nERASE \"\"\nREDO"), HasSubstr("Nothing to redo."));
}

// A tool click presets the command that follows it, which is the one step; so does a double-click.
TEST_F(HostCommands, AClickInPlaceOfTheMouseIsNoStepOfItsOwn) {
  // The tool has already chosen the linear kind, so the BPARAMETER line begins with its name and
  // gives no kind.
  run("-BEDIT B\nLINE 0,0 10,0 \"\"\nTOOL MMU_BE_LINEPARAM\nBPARAMETER _Name P 0,0 10,0 5,3");
  EXPECT_EQ(count("LINEARPARAMETERENTITY"), 1);
  EXPECT_THAT(run("U"), HasSubstr("Undone: BPARAMETER\n"));
  EXPECT_EQ(count("LINEARPARAMETERENTITY"), 0);
  EXPECT_EQ(count("LINE"), 1);
  // The tool click between U and REDO must not discard what is to be redone. Its preset also
  // outlasts the REDO: the next BPARAMETER makes a point parameter without being told the kind.
  EXPECT_THAT(run("TOOL MMU_BE_PTPARAM\nREDO"), HasSubstr("Redone: BPARAMETER\n"));
  run("BPARAMETER _Name Q 20,0 21,1");
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 1);

  // The double-click starts BACTION with Q as its parameter, so the answers begin with the kind of
  // action. U names BACTION, not DBLCLICK.
  run("DBLCLICK @Q _Move LINE#1 \"\" 3,3");
  EXPECT_EQ(count("MOVEACTIONENTITY"), 1);
  EXPECT_THAT(run("U"), HasSubstr("Undone: BACTION\n"));
  EXPECT_EQ(count("MOVEACTIONENTITY"), 0);
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 1);
}

// U and REDO say which command they took back or brought back. U after BCLOSE opens the editor again.
TEST_F(HostCommands, UndoAndRedoNameTheirCommand) {
  // Five steps: -BEDIT, LINE, BSAVE, ERASE and BCLOSE. Going back crosses the edge of the editor
  // twice, in again at BCLOSE and out at -BEDIT, and BLOCKEDITOR has to follow each time.
  run("-BEDIT B\nLINE 0,0 10,0 \"\"\nBSAVE\nERASE LINE#1 \"\"\nBCLOSE _Save");
  EXPECT_EQ(readSysVar<std::int16_t>(L"BLOCKEDITOR"), 0);
  EXPECT_THAT(run("U"), HasSubstr("Undone: BCLOSE\n"));
  EXPECT_EQ(readSysVar<std::int16_t>(L"BLOCKEDITOR"), 1);
  // The editor comes back as it was just before BCLOSE, with the line already erased.
  EXPECT_EQ(count(), 0);
  EXPECT_THAT(run("U"), HasSubstr("Undone: ERASE\n"));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(run("U\nU"), AllOf(HasSubstr("Undone: BSAVE\n"), HasSubstr("Undone: LINE\n")));
  EXPECT_THAT(run("U"), HasSubstr("Undone: -BEDIT\n"));
  EXPECT_EQ(readSysVar<std::int16_t>(L"BLOCKEDITOR"), 0);
  EXPECT_THAT(run("U"), HasSubstr("Nothing to undo.\n"));
  EXPECT_THAT(run("REDO\nREDO"), AllOf(HasSubstr("Redone: -BEDIT\n"), HasSubstr("Redone: LINE\n")));
  EXPECT_THAT(run("REDO\nREDO\nREDO"), AllOf(HasSubstr("Redone: BSAVE\n"), HasSubstr("Redone: ERASE\n"),
                                             HasSubstr("Redone: BCLOSE\n")));
  EXPECT_EQ(readSysVar<std::int16_t>(L"BLOCKEDITOR"), 0);
  EXPECT_THAT(run("REDO"), HasSubstr("Nothing to redo.\n"));
}

TEST_F(HostCommands, ACommandThatOverflowsIsRolledBack) {
  // Each typed size is within bounds, but their product is not.
  run("-BEDIT Tagged\nATTDEF Tag text 5,5\nBCLOSE _Save\nINSERT Tagged 0,0 1e99 0\nSCALE _All \"\" 0,0 1e99");
  // The first of these reaches 1e297. The second would need 1e396, beyond the largest double of
  // about 1.8e308, and is refused, which leaves 1e297.
  EXPECT_THAT(runFailing("SCALE _All \"\" 0,0 1e99\nSCALE _All \"\" 0,0 1e99"), HasSubstr("out of range"));
  EXPECT_EQ(count(), 1);
  EXPECT_DOUBLE_EQ(open<OdDbBlockReference>("INSERT#1")->scaleFactors().sx, 1e297);
}

TEST_F(HostCommands, AnEditBeyondMeasureNamesTheObjectThatRefusedIt) {
  const std::pair<const char*, std::string> cases[] = {
      {"_Point 0,0 1,1 1", "POINTPARAMETERENTITY#1"},
      {"_Point 0,0 1,1 1", "XYGRIPENTITY#1"},
      {"_XY 0,0 10,10 1", "XYPARAMETERENTITY#1"},
      {"_XY 0,0 10,10 1", "XYGRIPENTITY#1"},
      {"_Linear 0,0 10,0 5,3 1", "LINEARPARAMETERENTITY#1"},
      {"_Linear 0,0 10,0 5,3 1", "LINEARGRIPENTITY#1"},
      {"_Polar 0,0 10,0 5,3 1", "POLARPARAMETERENTITY#1"},
      {"_Polar 0,0 10,0 5,3 1", "POLARGRIPENTITY#1"},
      {"_Flip 0,0 10,0 5,3 1", "FLIPPARAMETERENTITY#1"},
      {"_Flip 0,0 10,0 5,3 1", "FLIPGRIPENTITY#1"},
      // An alignment grip stays with its parameter, whatever is done to it.
      {"_Alignment 0,0 10,0", "ALIGNMENTPARAMETERENTITY#1"},
  };
  // The grips are scaled on their own as well as the parameters, and the error has to name the
  // object chosen, not the one it belongs to.
  for (const auto& [parameter, name] : cases) {
    SCOPED_TRACE(name);
    run(std::string("NEW\n-BEDIT B\nBPARAMETER ") + parameter);
    // Three times within the bounds of a typed size.
    const std::string scale = "SCALE " + name + " \"\" 1,1 1e99";
    run(scale + "\n" + scale + "\n" + scale);
    EXPECT_EQ(runFailing(scale), "error: script:1: cannot change " + name + ": the value is out of range\n");
  }
}

TEST_F(HostCommands, TheCoordinateSystemIsSquareWhateverItsDirections) {
  // The first X direction is parallel to the usual Y direction 0,1, so the two cannot span a
  // plane, and the circle lands at 1,2 unchanged. With -3,3 for Y they can: X is 0,1, and Y is
  // squared to -1,0. So 1,2 becomes 1 * (0,1) + 2 * (-1,0) = -2,1.
  run("SETVAR UCSXDIR 0,5\nCIRCLE 1,2 1\nSETVAR UCSYDIR -3,3\nCIRCLE 1,2 1");
  EXPECT_THAT(grips("CIRCLE#1")[0], IsPoint(1, 2));
  EXPECT_THAT(grips("CIRCLE#2")[0], IsPoint(-2, 1));
}

TEST_F(HostCommands, RefusedEditsChangeNothing) {
  // The circle is drawn while Fixed is current and lies on that layer when it is locked; the line
  // does not.
  run("LINE 1,0 4,2 \"\"\nLAYER Fixed _Current\nCIRCLE 0,0 1\nLAYER fixed _Lock");
  // Refused in turn are a grip number that a line does not have, an object on a locked layer, a
  // mirror line whose two points coincide, and a factor that is too large or zero.
  for (const char* edit : {"GRIP LINE#1 3 0,0", "GRIP CIRCLE#1 0 5,5", "MIRROR _All \"\" 1,1 1,1",
                           "SCALE _All \"\" 0,0 1e308", "SCALE _All \"\" 0,0 0"}) {
    runFailing(edit);
  }
  EXPECT_THAT(grips("LINE#1")[1], IsPoint(4, 2));
  // ERASE is no refusal of the whole: the line goes, and the circle is counted as left on its
  // locked layer.
  EXPECT_THAT(run("ERASE _All \"\""), HasSubstr("1 on a locked layer."));
  EXPECT_EQ(count(), 1);
  EXPECT_THAT(grips("CIRCLE#1")[0], IsPoint(0, 0));
}

TEST_F(HostCommands, AGripThatFollowsItsParameterIsMovedOnce) {
  // _All takes in both the parameter and its grip, and the grip already moves with the parameter.
  // It goes from 10,0 to 10,20; moved a second time by itself it would be at 10,40.
  run("-BEDIT B\nBPARAMETER _Linear 0,0 10,0 5,3 1\nMOVE _All \"\" 0,0 0,20");
  EXPECT_THAT(grips("LINEARGRIPENTITY#1"), ElementsAre(IsPoint(10, 20)));
  // The same overlap in erasing must not fail.
  run("ERASE _All \"\"");
  EXPECT_EQ(count(), 0);
}

TEST_F(HostCommands, NumberedNamesFollowErasingUndoAndTheBlockEditor) {
  run("CIRCLE 1,0 1\nLINE 0,0 1,1 \"\"\nCIRCLE 2,0 1\nCIRCLE 3,0 1");
  // The second value is the x of CIRCLE#2, the second living circle of the space that is open; the
  // line is not counted. Erasing the circle at 1 turns the one at 3 into number 2. The block has
  // numbers of its own, where number 2 is at 9, and U after BCLOSE returns to them.
  const std::pair<const char*, double> steps[] = {
      {"", 2},
      {"ERASE CIRCLE#1 \"\"", 3},
      {"U", 2},
      {"-BEDIT B\nCIRCLE 8,0 1\nCIRCLE 9,0 1", 9},
      {"BCLOSE _Save", 2},
      {"U", 9},
  };
  for (const auto& [script, x] : steps) {
    run(script);
    EXPECT_THAT(grips("circle#2")[0], IsPoint(x, 0)) << script;
  }
  // The point 10,0 picks the circle at 9,0 with radius 1, which passes through it.
  EXPECT_THAT(run("LIST 10,0 \"\""), HasSubstr("\nCIRCLE#2\nLayer: 0\n"));
}

TEST_F(HostCommands, BulkWorkIsLinear) {
  const auto secondsFor = [&](int lines) {
    std::string script = "NEW\n";
    // MOVE names the newest line, whose number grows with the drawing, and the loop below erases
    // the first line, which renumbers all that follow. A search or a renumbering from the start
    // for each command would make the whole quadratic.
    for (int i = 1; i <= lines; ++i) {
      script += "LINE 0,0 1,1 \"\"\nMOVE LINE#" + std::to_string(i) + " \"\" 0,0 1,0\n";
    }
    for (int i = 0; i < lines; ++i) script += "ERASE LINE#1 \"\"\n";
    // Processor time is measured, so waiting for other programs does not count. The script is
    // built beforehand and does not count either.
    const std::clock_t start = std::clock();
    run(script);
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
  };
  // Eight times the work; were it quadratic, it would take 64 times as long.
  EXPECT_LT(secondsFor(8000), 24 * secondsFor(1000));
}

TEST_F(HostCommands, ABlockCannotBeInsertedIntoItself) {
  // The editor is left open on Inner. Inserting Inner is the direct case; Outer already contains
  // Inner and would close the loop one block further on.
  run("-BEDIT Inner\nCIRCLE 0,0 1\nBCLOSE _Save\n-BEDIT Outer\nINSERT Inner 0,0 1 0\nBCLOSE _Save\n-BEDIT Inner");
  EXPECT_EQ(occurrences(runFailing("INSERT Inner 0,0 1 0\nINSERT Outer 0,0 1 0"), "contain itself"), 2);
  EXPECT_EQ(count("INSERT"), 0);
}

TEST_F(HostCommands, VariablesTakeOnlyValuesOfTheirKindAndRange) {
  run("LAYER Walls _Off");
  const std::pair<std::string, std::string> settings[] = {
      {"BPARAMETERSIZE", "20"}, {"BPARAMETERCOLOR", "RGB:1,2,3"},
      {"VIEWSIZE", "12.5"},     {"BTMARKDISPLAY", "0"},
      {"UCSORG", "1,2,0"},      {"CLAYER", "Walls"},
      {"LUPREC", "2"},
  };
  // The value must read back exactly as it was typed, also for a colour and a point. CLAYER
  // accepts a layer that is switched off.
  for (const auto& [name, value] : settings) {
    EXPECT_THAT(run("SETVAR " + name + " " + value + "\nGETVAR " + name),
                EndsWith(name + " = " + value + "\n"));
  }
  // 65536 cut down to 16 bits would be 0, which BVMODE takes, so the range has to be checked on
  // the full number.
  for (const char* refused : {"BLOCKEDITOR 1", "CMDNAMES X", "BVMODE 2", "BVMODE 65536", "BVMODE 0.5",
                              "VIEWSIZE 0", "VSMAX 1,1", "CLAYER Missing", "LUPREC 99"}) {
    EXPECT_THAT(runFailing(std::string("SETVAR ") + refused), HasSubstr("cannot be set"));
  }
  // The 20 and the 0 set above do not outlast the restart: both variables are back at the values
  // checked below.
  restart();
  EXPECT_THAT(run("GETVAR BPARAMETERSIZE\nGETVAR BTMARKDISPLAY"),
              AllOf(HasSubstr("= 12\n"), HasSubstr("= 1\n")));
}

TEST_F(HostCommands, ARefusedFileLeavesTheDrawingAsItWas) {
  const std::string good = path("good.kyd"), cut = path("cut.kyd");
  run("CIRCLE 0,0 1\nSAVE " + good + "\nCIRCLE 5,5 1");
  // The first 60 bytes begin like a real drawing and then break off. The circle at 5,5, which was
  // not saved, must survive the failed OPEN.
  setFileContents(cut, fileContents(good).substr(0, 60));
  EXPECT_EQ(runFailing("OPEN " + cut),
            "error: script:1: cannot open \"" + cut + "\": the drawing file is damaged\n");
  EXPECT_EQ(count(), 2);

  // The name is refused before a file is created, so no empty file is left behind.
  runFailing("SAVE " + path("other.txt"));
  EXPECT_FALSE(std::filesystem::exists(path("other.txt")));

  run("-BEDIT B\nCIRCLE 0,0 9");
  EXPECT_THAT(runFailing("SAVE " + good), HasSubstr("block editor"));
  // OPEN leaves the block editor and its unsaved circle without a question. The history does not
  // carry over: U finds nothing to undo in the opened drawing.
  EXPECT_THAT(run("OPEN " + good + "\nU"), HasSubstr("Palettes closed.\nCommand: U\nNothing to undo."));
  EXPECT_EQ(count(), 1);
}

TEST_F(HostCommands, SavingInsideTheEditorWritesTheUsersModelSpaceAndLeavesTheEditorOpen) {
  const std::string file = path("drawing.kyd");
  run("LINE 0,0 1,1 \"\"\n-BEDIT B\nCIRCLE 0,0 1\nBPARAMETER _Point 0,0 1,1 1\nBSAVE\nSAVE " + file);
  // The circle, the parameter and its grip: the editor is still open after SAVE.
  EXPECT_EQ(count(), 3);
  // U takes back the BSAVE, and _Discard drops what is in the editor. The three objects found in B
  // at the end can therefore come only from the file.
  run("U\nBCLOSE _Discard\nOPEN " + file);
  EXPECT_EQ(count("LINE"), count());
  run("-BEDIT B");
  EXPECT_EQ(count(), 3);
}

TEST_F(HostCommands, SavingInsideTheEditorWritesTheSameDrawingInEitherFormat) {
  const auto file = [&](const char* name) { return path(name); };
  run("-BEDIT B\nCIRCLE 3,3 1\nBCLOSE _Save\nLINE 0,0 1,1 \"\"\nINSERT B 5,5 1 0");
  run("-BEDIT B\nCIRCLE 0,0 1\nBPARAMETER _Point 0,0 1,1 1");
  // With unsaved changes in the editor, both formats are refused alike and no file is begun.
  for (const char* name : {"refused.kyd", "refused.dxf"}) {
    EXPECT_THAT(runFailing(std::string("SAVE ") + file(name)),
                HasSubstr("the block editor has unsaved changes; BSAVE or BCLOSE first"));
    EXPECT_FALSE(std::filesystem::exists(file(name)));
  }
  run("BSAVE\nSAVE " + file("inside.kyd") + "\nSAVE " + file("inside.dxf"));
  EXPECT_TRUE(database().getBLOCKEDITOR());
  EXPECT_THAT(fileContents(file("inside.dxf")), AllOf(HasSubstr("\nLINE\n"), HasSubstr("\nINSERT\n")));
  run("BCLOSE\nSAVE " + file("outside.kyd") + "\nSAVE " + file("outside.dxf"));
  // Compared byte by byte: whether the editor was open during SAVE must leave no trace in the
  // file.
  EXPECT_EQ(fileContents(file("inside.kyd")), fileContents(file("outside.kyd")));
  EXPECT_EQ(fileContents(file("inside.dxf")), fileContents(file("outside.dxf")));
}

TEST_F(HostCommands, VisibilityListsAndChoosesStates) {
  // The new state hides what is there, so the circle is invisible in "Bare one", and the star in
  // the list marks the current state.
  run("-BEDIT B\nCIRCLE 0,0 1\nBPARAMETER _Visibility 5,5 1\n-BVSTATE _New \"Bare one\" _Hide");
  EXPECT_THAT(run("VISIBILITY \"\""), EndsWith("0\n* Bare one\n"));
  // Creating Full makes it current, so the command really has to change the state back. The name
  // is found whatever its case, and the circle is invisible again.
  run("-BVSTATE _New Full _Show\nVISIBILITY \"bare ONE\"");
  EXPECT_EQ(open("CIRCLE#1")->visibility(), OdDb::kInvisible);
  runFailing("VISIBILITY Missing");

  // In this mode the circle that the state hides is drawn faded. After the U below, BVMODE reads 0
  // and the circle is no longer faded.
  run("SETVAR BVMODE 1");
  EXPECT_TRUE(open("CIRCLE#1")->isFaded());
  EXPECT_THAT(run("U\nGETVAR BVMODE"), HasSubstr("BVMODE = 0"));
  EXPECT_FALSE(open("CIRCLE#1")->isFaded());

  EXPECT_THAT(run("BCLOSE _Save\nVISIBILITY \"\""), HasSubstr("no visibility states"));
}

TEST_F(HostCommands, HelpListsTheCommandsOfHostAndModuleOrTellsOfOne) {
  EXPECT_THAT(run("HELP"), AllOf(HasSubstr("  MIRROR "), HasSubstr("  BPARAMETER ")));
  // HELP finds a command in any case, and a module's command also by its global name with the
  // underscore.
  EXPECT_THAT(run("HELP mirror"), AllOf(HasSubstr("  MIRROR     sel p q "), Not(HasSubstr("BPARAMETER"))));
  const std::string parameter = run("HELP _BPARAMETER");
  EXPECT_THAT(parameter, AllOf(HasSubstr("  BPARAMETER "), Not(HasSubstr("MIRROR"))));
  // It is not run.
  EXPECT_THAT(parameter, Not(HasSubstr("仅允许")));
  EXPECT_EQ(runFailing("HELP FROB"), "error: script:1: unknown command \"FROB\"\n");
}

TEST_F(HostCommands, HelpTellsWhatEachCommandOfTheModuleIsFor) {
  const std::pair<const char*, const char*> summaries[] = {
      {"BPARAMETER", "adds a parameter"},
      {"-BEDIT", "opens a block in the block editor, at the command line"},
      {"BVHIDE", "hides objects in visibility states"},
      {"RESETBLOCK", "puts references of dynamic blocks back to their definition's values"},
  };
  for (const auto& [name, summary] : summaries) {
    EXPECT_THAT(run(std::string("HELP ") + name),
                ContainsRegex("\n  " + std::string(name) + " +" + summary + "\n"));
  }
  const std::string listing = run("HELP");
  // The module's own part of the list, from its heading on, so that a summary found there cannot
  // come from a host command.
  const std::string modules = listing.substr(listing.find("Commands of the module:\n"));
  ASSERT_EQ(odedRegCmds().commands().size(), 20U);
  for (const OdEdCommand& command : odedRegCmds().commands()) {
    const std::string name = toUtf8(command.localName);
    const std::string told = run("HELP _" + toUtf8(command.globalName));
    // Points behind the line break, at the two blanks that begin the first indented line. The
    // length below includes the closing break, so the line can be compared whole.
    const std::size_t start = told.find("\n  ") + 1;
    const std::string line = told.substr(start, told.find('\n', start) + 1 - start);
    EXPECT_THAT(line, MatchesRegex("  " + name + " +[a-z][^\n]+\n")) << name;
    // This is the wording of a command that has no summary of its own.
    EXPECT_THAT(line, Not(HasSubstr("a command of the module"))) << name;
    EXPECT_THAT(modules, HasSubstr(line)) << name;
    // The remark about the selection must be there exactly when the command has the flag, so the
    // test compares the two in both directions.
    EXPECT_EQ(told.find("works on the selection") != told.npos,
              (command.flags & OdEdCommand::kUsePickset) != 0)
        << name;
  }
}

TEST_F(HostCommands, ToolTakesOnlyTheToolsOfThePalettesAndListsThem) {
  const std::string listing = run("TOOL");
  EXPECT_THAT(listing, AllOf(HasSubstr("BE:管理\n  ID_BE_PALETTEROOT\nBE:参数\n  MMU_BE_PTPARAM\n"),
                             HasSubstr("  MMU_BE_FINDACTION\nBE:参数集\n"), HasSubstr("  MMU_BE_FINDSS\n")));
  // The tools are indented and the palettes' headings are not, so this counts the tools alone.
  EXPECT_EQ(occurrences(listing, "\n  "), 39);
  // The two listings differ in their first line, where the command is echoed with or without the
  // question mark; from the first break on they must agree.
  EXPECT_THAT(run("TOOL ?"), HasSubstr(listing.substr(listing.find('\n'))));

  run("-BEDIT B");
  EXPECT_EQ(runFailing("TOOL MMU_BE_LINEPARAMM"),
            "error: script:1: no palette has the tool \"MMU_BE_LINEPARAMM\"; TOOL ? lists them\n");
  // A preset parameter asks for no number of grips.
  run("TOOL mmu_be_lineparam\nBPARAMETER 0,0 10,0 5,3\nBPARAMETER _Linear 0,0 10,0 5,3 1");
  EXPECT_EQ(count("LINEARPARAMETERENTITY"), 2);
}

TEST_F(HostCommands, TheModuleCanBeUnloadedAtAnyTimeAndLoadedAgain) {
  const std::size_t commands = odedRegCmds().commands().size();
  for (int round = 0; round < 3; ++round) {
    // Leaves much open on purpose for the restart to clear away: the block editor, a parameter
    // with its action, and a selection that no command has used.
    run("-BEDIT B\nTOOL MMU_BE_LINEMOVE\nBPARAMETER 0,0 10,0 5,3\nSELECT _All \"\"");
    EXPECT_EQ(count("MOVEACTIONENTITY"), 1);
    restart();
    // The count neither grows nor shrinks over the rounds, so commands are taken out on unloading
    // and registered once on loading.
    EXPECT_EQ(odedRegCmds().commands().size(), commands);
    EXPECT_THAT(run("GETVAR BLOCKEDITOR"), StartsWith("Command: "));
  }
}

}  // namespace
