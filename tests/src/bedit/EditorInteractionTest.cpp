/*
 * Drives the block editor through console commands and checks what the user then sees and what the
 * block stores. VisibilityDisplay turns the look of the lines into a string of letters, which its
 * tests compare after they hide, show, undo, redo or save. EditorInterface watches what surrounds
 * the drawing: palettes, tool presets, posted double-click macros and highlighting. Three free
 * functions bring the tools of the module, the host and the page into one form, so that a plain
 * test can compare them. Within a test the commands build on one another, because the current
 * state and the undo steps left by one decide what the next shows.
 */
#include "base/Scope.h"
#include "bedit/AuthoringPalettes.h"
#include "bedit/PaletteToolPreset.h"
#include "common/ElementClasses.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "palette/ToolPalettes.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"
#include "sdk/KyDbDoubleClickEdit.h"
#include "sdk/SystemVariables.h"
#include "sdk/VisibilityHooks.h"
#include "src/bedit/EditorTest.h"
#include "support/RecordingWorldDraw.h"
#include "support/TemporaryFolder.h"

using namespace testing;

namespace {

// Three lines, which start at 1,0, 2,0 and 3,0, in a block with the states A, B and C.
class VisibilityDisplay : public EditorTest {
 protected:
  // The lines are made before the parameter, so the letters of looks() stand for LINE#1, LINE#2
  // and LINE#3 in that order. No state hides anything yet and A is current, so a test starts at
  // "sss".
  void SetUp() override {
    run("-BEDIT Part\nLINE 1,0 1,5 \"\"\nLINE 2,0 2,5 \"\"\nLINE 3,0 3,5 \"\"");
    addVisibility({L"A", L"B", L"C"});
  }

  // One letter for each line: shown, faded or hidden.
  static std::string looks(const OdDbObjectIdArray& ids) {
    std::string letters;
    for (const OdDbObjectId id : ids) {
      const auto line = id.openObject<OdDbLine>();
      // Invisible is asked before faded, so a line that is both counts as hidden. An entity that
      // is no line, such as a parameter or a grip, adds no letter.
      if (line) letters += line->visibility() == OdDb::kInvisible ? 'h' : line->isFaded() ? 'f' : 's';
    }
    return letters;
  }
  // While the editor is open, the model space holds the block being edited. The stored block is
  // read through entitiesOf(L"Part") instead, and the two can differ even right after a save.
  std::string looks() { return looks(modelSpace()); }
  // The switch is a command of its own, so a test that runs U afterwards has to count it as a
  // step.
  std::string looksIn(const std::string& state) {
    run("VISIBILITY " + state);
    return looks();
  }
};

TEST_F(VisibilityDisplay, HideAndShowInOneStateOrAll) {
  // The empty last answer stands for the current state, here A. The second command hides LINE#1 in
  // A again and also picks the parameter, yet the list must hold LINE#1 once and no parameter.
  run("BVHIDE LINE#1 \"\" \"\"\nBVHIDE LINE#1 LINE#2 VISIBILITYPARAMETERENTITY#1 \"\" _All");
  EXPECT_THAT(visibility()->getVisStates()[0].hiddenIds, ElementsAre(id("LINE#1"), id("LINE#2")));
  // A hidden line can be picked while BVSHOW asks.
  run("VISIBILITY B\nBVSHOW 2,4 \"\" _Current\nSELECT LINE#3 \"\"\nBVHIDE _Current");
  EXPECT_EQ(looks(), "hsh");
  EXPECT_EQ(looksIn("A"), "hhs");
  run(R"(BVSHOW LINE#1 "" _All)");
  EXPECT_EQ(looks(), "shs");
  EXPECT_EQ(looksIn("B"), "ssh");
  run("U\nU");
  EXPECT_EQ(looks(), "hhs");
}

// BSAVE comes before the cancelled command so that the modified flag starts out false and would
// reveal any change that the cancel left behind. BVMODE must read 0 afterwards too.
TEST_F(VisibilityDisplay, ACancelledBvshowLeavesNoTrace) {
  run("BVHIDE LINE#1 \"\" \"\"\nBSAVE\nBVSHOW LINE#1 \"\" ^C");
  EXPECT_EQ(looks(), "hss");
  EXPECT_FALSE(editor().modified);
  EXPECT_THAT(run("GETVAR BVMODE"), HasSubstr("BVMODE = 0"));
}

TEST_F(VisibilityDisplay, AreSavedAsTheFirstStateAndNeverFaded) {
  run("BVHIDE LINE#1 \"\" \"\"\nVISIBILITY B\nBVHIDE LINE#2 \"\" \"\"\nSETVAR BVMODE 1");
  EXPECT_EQ(looks(), "sfs");
  run("BSAVE");
  EXPECT_EQ(looks(), "sfs");
  // The stored block differs from the editor here: it has the look of A, the first state, and its
  // hidden line is invisible whatever BVMODE says.
  EXPECT_EQ(looks(entitiesOf(L"Part")), "hss");
  // An export follows the look of the moment, so only the one made with BVMODE at 1 may contain an
  // opacity.
  run("SVG " + path("faded.svg") + "\nSETVAR BVMODE 0\nSVG " + path("hidden.svg"));
  EXPECT_EQ(looks(), "shs");
  EXPECT_THAT(fileContents(path("faded.svg")), HasSubstr(" opacity="));
  EXPECT_THAT(fileContents(path("hidden.svg")), Not(HasSubstr(" opacity=")));
  run("-BEDIT _Save Part");
  EXPECT_EQ(looks(), "hss");
  EXPECT_FALSE(editor().modified);
}

// BVMODE is a setting: undo takes it back only with the step that set it, and hidden objects look as it says.
// Set outside any command, it is in no step.
TEST_F(VisibilityDisplay, UndoShowsHiddenObjectsAsBvmodeSaysNow) {
  // kyedSetVar is called here without a command around it. A failing ASSERT leaves only this
  // lambda, and the test goes on.
  const auto setBvmode = [](int value) {
    ASSERT_EQ(kyedSetVar(L"BVMODE", OdResBuf::ofShort(value)), RTNORM);
  };
  run("BVHIDE LINE#1 \"\" \"\"\nERASE _All \"\"");
  setBvmode(1);
  run("U");
  EXPECT_EQ(looks(), "fss");
  run("REDO");
  EXPECT_EQ(count(), 0);
  setBvmode(0);
  run("U");
  EXPECT_EQ(looks(), "hss");

  run("VISIBILITY B");
  setBvmode(1);
  // This U takes back only the switch to B. BVMODE stays 1, so the line that A hides appears faded
  // although it was invisible when the step was made.
  run("U");
  EXPECT_EQ(looks(), "fss");
  // Undoing the change of BVMODE itself.
  run("SETVAR BVMODE 0\nSETVAR BVMODE 1\nU");
  EXPECT_EQ(looks(), "hss");
  EXPECT_EQ(readSysVar<std::int16_t>(L"BVMODE"), 0);
}

// Redo puts BVMODE back after the objects that its change faded, which stay faded.
TEST_F(VisibilityDisplay, RedoOfAChangeOfBvmodeFadesAgain) {
  run("BVHIDE LINE#1 \"\" \"\"\nSETVAR BVMODE 1\nU");
  EXPECT_EQ(looks(), "hss");
  run("REDO");
  EXPECT_EQ(looks(), "fss");
  EXPECT_THAT(run("GETVAR BVMODE"), HasSubstr("BVMODE = 1"));
  // The two REDO steps run in the order of the commands: BVHIDE comes back while BVMODE is still
  // 0, and the step of BVMODE then has to fade the line that was just hidden.
  run("U\nU\nREDO\nREDO");
  EXPECT_EQ(looks(), "fss");
}

TEST_F(VisibilityDisplay, UndoLeavesAHiddenObjectThatTheUserShowed) {
  run("BVHIDE LINE#1 \"\" \"\"\nSET LINE#1 Visible true\nMOVE LINE#2 \"\" 0,0 1,1\nU");
  EXPECT_EQ(looks(), "sss");
}

TEST_F(VisibilityDisplay, ANewObjectBelongsToTheCurrentStateAlone) {
  // Everything here is made while B is current, so the other states have to hide it. The list of C
  // below also shows what is exempt: the base point parameter, and the line that is appended to
  // another block.
  run("VISIBILITY B\nLINE 4,0 4,5 \"\"\nBPARAMETER _Base 0,0\nBPARAMETER _Point 9,9 10,10 1");
  change([&] {
    database()
        .addBlock(L"Other")
        .safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
        ->appendOdDbEntity(*makeObject<OdDbLine>());
  });
  EXPECT_THAT(visibility()->getVisStates()[2].hiddenIds,
              ElementsAre(id("LINE#4"), id("POINTPARAMETERENTITY#1"), id("XYGRIPENTITY#1")));
  EXPECT_EQ(looks(), "ssss");
  EXPECT_EQ(looksIn("C"), "sssh");
  // The grip is asked directly because looks() passes over whatever is not a line.
  EXPECT_EQ(open("XYGRIPENTITY#1")->visibility(), OdDb::kInvisible);

  run(R"(ERASE VISIBILITYPARAMETERENTITY#1 "")");
  EXPECT_EQ(looks(), "ssss");
  run("U");
  EXPECT_EQ(looks(), "sssh");
  EXPECT_EQ(looksIn("B"), "ssss");
}

TEST_F(VisibilityDisplay, ACopyOfAHiddenObjectShowsButANewGripOfOneDoesNot) {
  // Knob is made with 0 grips, so the grip checked below can only come from BGRIPSET, which runs
  // while the parameter is already hidden.
  run("BPARAMETER _Point _Name Knob 9,9 10,10 0\nBVHIDE LINE#1 @Knob \"\" \"\"");
  run("COPY LINE#1 \"\" 0,0 3,0\nBGRIPSET @Knob 1");
  EXPECT_EQ(looks(), "hsss");
  EXPECT_EQ(open("XYGRIPENTITY#1")->visibility(), OdDb::kInvisible);
}

TEST_F(VisibilityDisplay, ACopyOfTheParameterDoesNotTakeItsPlace) {
  run("VISIBILITY B\nBVHIDE LINE#2 \"\" \"\"\nCOPY @Look \"\" 0,0 1,1\nBSAVE");
  EXPECT_EQ(looks(), "shs");
  run("-BVSTATE _Set C");
  EXPECT_EQ(looks(), "sss");
}

TEST_F(VisibilityDisplay, ArrayCopiesShowWithTheirOriginals) {
  run(R"(BPARAMETER _Linear _Name Span 0,0 20,0 5,5 1
         BACTION @Span _Array LINE#1 LINE#2 "" 10 3,3
         BVHIDE LINE#1 "" ""
         VISIBILITY B
         BVHIDE LINE#2 "" ""
         BCLOSE _Save)");
  EXPECT_EQ(looks(entitiesOf(L"Part")), "hsshs");
}

TEST_F(VisibilityDisplay, TheHostReadsEachChangeOnceAndCannotLeaveTheList) {
  run(R"(BVHIDE LINE#1 "" "")");
  change([&] {
    OdArray<OdString> names;
    int current = -1;
    EXPECT_TRUE(visibilityHooks().set(2));
    EXPECT_TRUE(visibilityHooks().acquire(names, current));
    // With three states the valid indexes are 0 to 2. Because a refused set returns false, the ||
    // goes on to try -1 as well. Neither refusal may count as a change, so the next acquire
    // returns false and the values read before stay as they were.
    EXPECT_FALSE(visibilityHooks().set(3) || visibilityHooks().set(-1));
    EXPECT_FALSE(visibilityHooks().acquire(names, current));
    EXPECT_THAT(names, ElementsAre(L"A", L"B", L"C"));
    EXPECT_EQ(current, 2);
  });
  EXPECT_EQ(looks(), "sss");
}

class EditorInterface : public EditorTest {
 protected:
  // Management, parameters, actions and parameter sets.
  static std::string shownPalettes() {
    // The digits follow the order of the names in the loop, so "1000" means that only the
    // management palette is shown.
    std::string flags;
    for (const wchar_t* name : {L"BE:管理", L"BE:参数", L"BE:动作", L"BE:参数集"}) {
      flags += CTzSystem::instance().paletteManager().paletteGroups().isShown(name) ? '1' : '0';
    }
    return flags;
  }
};

TEST_F(EditorInterface, PalettesComeAndGoWithTheEditor) {
  // The root tool toggles the other three palettes, and its id works in either case. U after
  // BAUTHORPALETTE closes the editor instead of the palettes, which shows that the palette
  // commands are no undo steps.
  const std::pair<const char*, const char*> steps[] = {{"-BEDIT Part", "1111"},
                                                       {"TOOL id_be_paletteroot", "1000"},
                                                       {"TOOL ID_BE_PALETTEROOT", "1111"},
                                                       {"BAUTHORPALETTECLOSE", "1000"},
                                                       {"BAUTHORPALETTE", "1111"},
                                                       {"U", "0000"},
                                                       {"REDO", "1111"},
                                                       {"BCLOSE", "0000"},
                                                       {"U", "1111"},
                                                       {"NEW", "0000"}};
  for (const auto& [command, shown] : steps) {
    run(command);
    EXPECT_EQ(shownPalettes(), shown) << command;
  }

  run("-BEDIT Part");
  restart();
  EXPECT_EQ(shownPalettes(), "0000");

  // With contexts installed, the editor reports itself through the context and leaves the palette
  // groups hidden.
  KyPaletteContexts contexts;
  CTzSystem::instance().paletteManager().setPaletteContexts(&contexts);
  // Declared after contexts and therefore destroyed first, so the manager lets go of the pointer
  // before the object it points to is gone.
  const ScopeExit uninstall([] { CTzSystem::instance().paletteManager().setPaletteContexts(nullptr); });
  run("-BEDIT Part");
  EXPECT_TRUE(contexts.hasContext(L"AcBlockEditorInProgress"));
  EXPECT_EQ(shownPalettes(), "0000");
  run("BCLOSE");
  EXPECT_FALSE(contexts.hasContext(L"AcBlockEditorInProgress"));
}

TEST_F(EditorInterface, TheModeListenerIsToldOnceOnEnteringAndOnceOnLeaving) {
  struct : KyModeListener {
    void modeChanged() override { ++calls; }
    int calls = 0;
  } listener;
  CTzSystem::instance().setModeListener(&listener);
  const ScopeExit uninstall([] { CTzSystem::instance().setModeListener(nullptr); });
  // Drawing, saving and an undo that stays inside the editor must not call the listener, so the
  // count is still 1.
  run("-BEDIT Part\nLINE 0,0 1,1 \"\"\nBSAVE\nU");
  EXPECT_EQ(listener.calls, 1);
  run("BCLOSE _Save");
  EXPECT_EQ(listener.calls, 2);
}

TEST_F(EditorInterface, EachToolPresetsOneCommand) {
  struct Tool {
    std::string id;
    // A row leaves out what its tool does not preset: a plain parameter tool keeps action 0, and a
    // tool that sets no number of grips keeps 0xFFFF.
    int parameter, action = 0, grips = 0xFFFF;
  };
  // clang-format off
  const Tool tools[] = {
      {"PTPARAM", 1}, {"LINEPARAM", 2}, {"POLARPARAM", 3}, {"XYPARAM", 4}, {"ROTPARAM", 5}, {"ALIGNPARAM", 6},
      {"REVPARAM", 7}, {"VISABLEPARAM", 8}, {"FINDPARAM", 9}, {"BASEPTPARAM", 10},
      {"PTMOVE", 1, 1, 1}, {"LINEMOVE", 2, 1, 1}, {"LINESTRETCH", 2, 3, 1}, {"LINEARRAY", 2, 7, 1},
      {"linemovepair", 2, 1, 2}, {"LINESTRETCHPAIR", 2, 3, 2}, {"POLARMOVE", 3, 1, 1}, {"POLARSTRETCH", 3, 3, 1},
      {"RINGARRAY", 3, 7, 1}, {"POLARMOVEPAIR", 3, 1, 2}, {"POLARSTRETCHPAIR", 3, 3, 2}, {"XYMOVE", 4, 1, 1},
      {"XYMOVEPAIR", 4, 1, 2}, {"XYMOVEGRIDSS", 4, 1, 4}, {"XYSTRETCHGRIDSS", 4, 3, 4},
      {"XYARRAYGRIDSS", 4, 7, 4}, {"ROTSS", 5, 5, 1}, {"REVSS", 7, 6, 1}, {"VISABLESS", 8, 0, 1},
      {"FINDSS", 9, 8, 1},
      {"MOVEACTION", 0, 1}, {"SCALEACTION", 0, 2}, {"STRETCHACTION", 0, 3}, {"POLARSTRETCHACTION", 0, 4},
      {"ROTACTION", 0, 5}, {"REVACTION", 0, 6}, {"ARRAYACTION", 0, 7}, {"FINDACTION", 0, 8}};
  // clang-format on
  EXPECT_EQ(std::size(tools), paletteTools().size());
  run("-BEDIT Part");
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.id);
    run("TOOL MMU_BE_" + tool.id);
    // The preset is checked before a command runs, because the first command uses it up.
    EXPECT_EQ(editor().toolPreset,
              (PaletteToolPreset{static_cast<std::uint16_t>(tool.grips), ParameterKind{tool.parameter},
                                 ActionKind{tool.action}}));
    const std::string command = tool.parameter != 0 ? "BPARAMETER ^C" : "BACTIONTOOL ^C";
    const std::string kindPrompt = tool.parameter != 0 ? "输入参数类型" : "输入动作类型";
    // With a preset the command skips the question for the kind. The second run asks again, so a
    // preset serves one command, even one that is cancelled.
    EXPECT_THAT(run(command), Not(HasSubstr(kindPrompt)));
    EXPECT_THAT(run(command), HasSubstr(kindPrompt));
  }
  EXPECT_THAT(run("TOOL MMU_BE_POLARSTRETCHACTION\nBACTIONTOOL ^C"), HasSubstr("极轴拉伸"));
  // The host has no such tool, but another host may.
  run("TOOL MMU_BE_PTPARAM");
  CTzSystem::instance().userInterface().clickTool({L"MMU_BE_UNKNOWN"});
  // The unknown id must clear the preset that PTPARAM left, or the next command would act on the
  // wrong tool.
  EXPECT_EQ(editor().toolPreset, PaletteToolPreset());
}

// Each palette's name and tools.
using PaletteTools = OdArray<std::pair<OdString, OdArray<OdString>>>;

// In the order of the module's groups, with the root tool and then each tool by what it presets.
PaletteTools modulePaletteTools() {
  PaletteTools palettes{
      {L"BE:管理", {OdString(kPaletteRootToolId)}}, {L"BE:参数", {}}, {L"BE:动作", {}}, {L"BE:参数集", {}}};
  for (const PaletteTool& tool : paletteTools()) {
    // The number of grips is tested first because a parameter set also has a parameter kind:
    // LINEMOVE, with parameter 2, action 1 and 1 grip, would otherwise land among the parameters.
    const OdString palette = tool.gripCount != PaletteToolPreset::kNoGripCount ? L"BE:参数集"
                             : tool.parameterKind != ParameterKind::kNone      ? L"BE:参数"
                                                                               : L"BE:动作";
    // The search cannot fail, since the three names chosen above are all in the list at the top.
    std::ranges::find(palettes, palette, &PaletteTools::value_type::first)
        ->second.push_back(OdString(tool.id));
  }
  return palettes;
}

PaletteTools hostPaletteTools() {
  PaletteTools palettes;
  for (const host::ToolPalette& palette : host::toolPalettes()) {
    palettes.push_back({OdString(palette.name), {}});
    for (const std::wstring_view id : palette.toolIds) palettes.back().second.push_back(OdString(id));
  }
  return palettes;
}

// The rows "| palette | `id`, `id` (a note) | what they give |" of the page, in which a row of no name goes
// on with the palette above. The page groups the ids by what they give, so they are sorted.
PaletteTools documentedPaletteTools() {
  PaletteTools palettes;
  bool inPalette = false;
  for (const OdString& line : split(fromUtf8(fileContents("docs/commands.md")), L'\n')) {
    // The text before the first bar is cells[0], so the name is in cells[1] and the ids are in
    // cells[2]. A line outside a table ends the palette.
    const OdArray<OdString> cells = split(line, L'|');
    if (!line.starts_with(L"|") || cells.size() < 3) {
      inPalette = false;
      continue;
    }
    if (const OdString name = trimmed(cells[1]); !name.empty()) {
      inPalette = name.starts_with(L"BE:");
      if (inPalette) palettes.push_back({name, {}});
    }
    if (!inPalette) continue;
    const OdArray<OdString> quoted = split(cells[2], L'`');
    // Splitting at the backticks leaves the quoted text at the odd indexes: "`A`, `B` (a note)"
    // gives "", "A", ", ", "B" and " (a note)".
    for (std::size_t index = 1; index < quoted.size(); index += 2)
      palettes.back().second.push_back(quoted[index]);
  }
  for (auto& [name, tools] : palettes) std::ranges::sort(tools);
  return palettes;
}

// The module's table is where an id gets its meaning: the host's palettes and the page of the commands offer
// exactly its tools, each on the palette of what it presets.
TEST(PaletteTools, TheHostAndThePageOfferTheToolsOfTheModule) {
  PaletteTools expected = modulePaletteTools();
  // The host is compared before the sort, so it has to keep the module's order of tools. For the
  // page only the order of the palettes counts.
  EXPECT_EQ(hostPaletteTools(), expected);
  for (auto& [name, tools] : expected) std::ranges::sort(tools);
  EXPECT_EQ(documentedPaletteTools(), expected);
}

TEST_F(EditorInterface, ADoubleClickStartsTheCommandThatEditsTheElement) {
  // The handler is got from the element itself, and the command it posts is taken rather than run.
  // An empty string means that nothing was posted.
  const auto macroFor = [&](OdDbObjectId elementId) {
    const auto element = elementId.safeOpenObject<OdDbEntity>();
    KyDbDoubleClickEdit* const handler = KyDbDoubleClickEdit::cast(element.get());
    handler->startEdit(*element);
    handler->finishEdit();
    return takePostedCommand().value_or(L"");
  };
  run("-BEDIT Part");
  const std::map<OdString, OdString> exceptions = {{L"VISIBILITYPARAMETERENTITY", L"_BVSTATE"},
                                                   {L"ALIGNMENTPARAMETERENTITY", L""},
                                                   {L"BASEPOINTPARAMETERENTITY", L""}};
  // Indexed by kind.family, so the order here has to follow the values of the families.
  const OdString byFamily[] = {L"_BACTION", L"_PROPERTIES", L"_BASSOCIATE"};
  for (const ElementClass& kind : elementClasses()) {
    // The elements are created bare, without the commands that would link them, so an action among
    // them has no objects yet.
    const OdDbObjectId element =
        block(kModelSpaceName, OdDb::kForWrite)->appendOdDbEntity(*OdDbEntity::cast(kind.desc()->create()));
    EXPECT_EQ(macroFor(element),
              exceptions.contains(kind.dxfName) ? exceptions.at(kind.dxfName) : byFamily[kind.family]);
  }

  run("NEW\n-BEDIT Part\nLINE 0,0 1,1 \"\"\nBPARAMETER _Point 0,0 1,0 1\nBPARAMETER _looKup 5,5 1");
  EXPECT_THAT(run(R"(DBLCLICK POINTPARAMETERENTITY#1 _Move LINE#1 "" 3,3)"), HasSubstr("输入动作类型"));
  EXPECT_EQ(macroFor(id("MOVEACTIONENTITY#1")), L"_BACTIONSET _m");
  // The macro carries "_m" only while the action still has an object that can be modified. Without
  // the line it is the bare command.
  run(R"(ERASE LINE#1 "")");
  EXPECT_EQ(macroFor(id("MOVEACTIONENTITY#1")), L"_BACTIONSET");
  // Cancel closes the dialog of the table, but the action stays and can be double-clicked.
  run("DIALOGS _On\nBACTION LOOKUPPARAMETERENTITY#1 6,6\npress Cancel");
  EXPECT_EQ(macroFor(id("LOOKUPACTIONENTITY#1")), L"_BLOOKUPTABLE");
}

TEST_F(EditorInterface, SelectingAnElementShowsWhatBelongsToIt) {
  run(R"(-BEDIT Part
         LINE 0,0 10,0 ""
         BPARAMETER _Linear _Name Span 0,0 10,0 5,3 2
         BACTION @Span _sTretch _Second 8,-2 12,2 LINE#1 "" 12,-4)");
  const OdDbObjectId line = id("LINE#1"), parameter = id("@Span"), action = id("STRETCHACTIONENTITY#1");
  const OdDbObjectId endGrip = id("LINEARGRIPENTITY#1"), startGrip = id("LINEARGRIPENTITY#2");
  // SELECT replaces the selection each time, so every expectation below stands for its picks
  // alone.
  const auto highlightedBy = [&](const std::string& picks) {
    run("SELECT " + picks + " \"\"");
    return editor().highlightDrawable.ids;
  };
  EXPECT_THAT(highlightedBy("@Span"), ElementsAre(endGrip, startGrip, action));
  // The action was attached to the second point of Span, so the grip at the end leads to it and
  // the one at the start does not. An element that is itself picked is left out of the list.
  EXPECT_THAT(highlightedBy("LINEARGRIPENTITY#1"), ElementsAre(parameter, action));
  EXPECT_THAT(highlightedBy("LINEARGRIPENTITY#2"), ElementsAre(parameter));
  EXPECT_THAT(highlightedBy("STRETCHACTIONENTITY#1 @Span"), ElementsAre(line, endGrip, startGrip));
  EXPECT_THAT(highlightedBy("STRETCHACTIONENTITY#1"), ElementsAre(line, parameter, endGrip));

  RecordingWorldDraw recording;
  editor().highlightDrawable.worldDraw(recording);
  EXPECT_TRUE(recording.primitives.at(0).traits.isHighlighted());
  // Emptied so that the count of 4 covers only the sides of the frame from 8,-2 to 12,2, which
  // shows because the stretch action is still selected.
  recording.primitives.clear();
  editor().stretchFrameDrawable.worldDraw(recording);
  EXPECT_THAT(recording.primitives, SizeIs(4));
  EXPECT_TRUE(recording.hasLine({8, -2}, {8, 2}) && recording.hasLine({8, -2}, {12, -2}));

  // At 0 the line that the action changes is no longer highlighted, while the parameter and the
  // grip still are.
  run("SETVAR BDEPENDENCYHIGHLIGHT 0");
  EXPECT_THAT(highlightedBy("STRETCHACTIONENTITY#1"), ElementsAre(parameter, endGrip));
}

}  // namespace
