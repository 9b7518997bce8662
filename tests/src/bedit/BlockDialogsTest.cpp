// The dialogs of BEDIT and BSAVEAS, and the preview in them.
#include "bedit/dialogs/CTzBlockPreviewCtrl.h"
#include "bedit/dialogs/SaveToFile.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbProxyEntity.h"
#include "src/bedit/EditorTest.h"
#include "src/support/ElementText.h"
#include "ui/CKyUiDialog.h"
#include "ui/Lists.h"

namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::ContainsRegex;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// The scripts reach a control by its number: 4002 and 4003 are the name field and list of BEDIT,
// 4557 and 4558 those of BSAVEAS, 4566 its check box for saving to a file, and 102 and 104 the
// name and type in the file dialog. A line that holds just OK, Yes, No or Cancel answers a message
// box instead.
class BlockDialogsTest : public EditorTest {
 protected:
  // Plate is a plain block of 40 by 10, and Door a dynamic one.
  BlockDialogsTest() {
    // DIALOGS _On comes last, so the blocks are made through command line prompts and the tests
    // start with dialogs. -BEDIT still takes its name from the command line after that.
    run(R"(-BEDIT Plate
           LINE 0,0 40,10 ""
           BCLOSE _Save
           -BEDIT Door
           LINE 0,0 10,0 ""
           BPARAMETER _Linear 0,0 10,0 5,3 2
           BCLOSE _Save
           DIALOGS _On)");
  }

  // Empty when the editor is closed.
  OdString editedBlock() {
    if (!editing()) return {};
    return database().getBEDITBLOCK().safeOpenObject<OdDbBlockTableRecord>()->getName();
  }
};

TEST_F(BlockDialogsTest, BeditListsOrdinaryBlocksAndDescribesTheChosenOne) {
  // None of these may be listed: *U is an anonymous name, Site becomes an external reference
  // through its path below, and Site|Tree has the form of a name that comes from one.
  for (const wchar_t* name : {L"*U", L"Site", L"Site|Tree"}) database().addBlock(name);
  block(L"Site", OdDb::kForWrite)->setPathName(L"site.kyd");
  block(L"Plate", OdDb::kForWrite)->setComments(L"Steel");
  // The current drawing leads the list and the blocks follow by name: Door stands before Plate,
  // though Plate was defined first. The size in the description is the extent of Plate's line from
  // 0,0 to 40,10.
  EXPECT_THAT(run("BEDIT\nchoose 4003 Plate\nshow\npress Cancel"),
              AllOf(ContainsRegex("1 \\| <当前图形>.*2 \\| Door.*3 \\| Plate"), Not(HasSubstr("Site")),
                    Not(HasSubstr("*U")), HasSubstr("4002 edit \"Plate\""), HasSubstr("4007 edit \"Steel\""),
                    HasSubstr("\"块，40.0000 × 10.0000\"")));
  EXPECT_EQ(editedBlock(), L"");
}

TEST_F(BlockDialogsTest, BeditOpensWhatIsChosenTypedOrProposed) {
  // The typed name loses its outer blanks but keeps the inner one. #1 picks by position, here the
  // entry for the current drawing, which is edited as *Model_Space. In the last case nothing is
  // typed: the selected reference proposes Door.
  const std::pair<const char*, const wchar_t*> cases[] = {
      {"BEDIT\nchoose 4003 Plate\npress OK", L"Plate"},
      {"BEDIT\ndblclick 4003 Door", L"Door"},
      {"BEDIT\ntype 4002 \"  New one \"\npress OK", L"New one"},
      {"BEDIT\ntype 4002 <当前图形>\npress OK", L"*Model_Space"},
      {"BEDIT\ndblclick 4003 #1", L"*Model_Space"},
      {"INSERT Door 0,0 1 0\nSELECT INSERT#1 \"\"\nBEDIT\npress OK", L"Door"},
  };
  for (const auto& [script, name] : cases) {
    run(script);
    EXPECT_EQ(editedBlock(), name) << script;
    // Nothing was changed, so BCLOSE asks no question that the script would have to answer, and
    // the next case starts with the editor closed.
    run("BCLOSE");
  }
}

TEST_F(BlockDialogsTest, BeditRefusesBadNamesProxiesAndExternalReferences) {
  // The first OK is the button of the dialog and the second answers the message. The dialog is
  // still open after a refusal, hence the Cancel.
  EXPECT_THAT(run("BEDIT\npress OK\nOK\npress Cancel"), HasSubstr("必须指定块名。"));
  // The second name is blank. *Model_Space is refused when typed, although the list entry for the
  // current drawing opens that very block.
  for (const std::string name : {"a<b", "\"  \"", "*Model_Space"}) {
    EXPECT_THAT(run("BEDIT\ntype 4002 " + name + "\npress OK\nOK\npress Cancel"), HasSubstr("无效字符"))
        << name;
  }
  block(L"Plate", OdDb::kForWrite)->appendOdDbEntity(*makeObject<OdDbProxyEntity>());
  EXPECT_THAT(run("BEDIT\ndblclick 4003 Plate\nOK"), HasSubstr("块包含代理对象。"));
  block(L"Door", OdDb::kForWrite)->setPathName(L"door.kyd");
  EXPECT_THAT(run("BEDIT\ntype 4002 Door\npress OK"), HasSubstr("无法对外部参照执行 BEDIT 命令"));
  EXPECT_EQ(editedBlock(), L"");
}

TEST_F(BlockDialogsTest, BsaveasAsksBeforeRedefiningABlock) {
  run("-BEDIT Plate\nCIRCLE 0,0 3");
  // The typed "door" finds Door whatever its case. No leads back to the dialog, where the script
  // goes on to give another name.
  EXPECT_THAT(run("BSAVEAS\ntype 4557 door\npress OK\nNo\ntype 4557 Copy\npress OK"),
              AllOf(HasSubstr("是否重新定义？"), Not(HasSubstr("<当前图形>"))));
  EXPECT_EQ(editedBlock(), L"Copy");
  EXPECT_EQ(entitiesOf(L"Door").size(), 1u);

  // The editor now holds Copy, a line and a circle, so Door gets two entities. Plate keeps its one
  // line, because the circle was never saved to it.
  run("BSAVEAS\ndblclick 4558 Door\nYes\nBCLOSE");
  EXPECT_EQ(entitiesOf(L"Door").size(), 2u);
  EXPECT_EQ(entitiesOf(L"Copy").size(), 2u);
  EXPECT_EQ(entitiesOf(L"Plate").size(), 1u);
}

// No to the question about the references saves nothing, but the named block is the edited one from then on.
// Closing asks again only when the editor holds changes of its own, and neither block is touched.
TEST_F(BlockDialogsTest, BsaveasDeclinedForTheReferencesTurnsToTheBlockUnsaved) {
  // Yes agrees to redefine Door, and No declines the question about its references, which comes up
  // only because a reference is inserted below.
  const std::string saveAsDoor = "BSAVEAS\ndblclick 4558 Door\nYes\nNo";
  run("INSERT Door 0,0 1 0");
  // The ids are kept, not just the number of entities: a save that replaced the geometry with
  // equal copies would show up too.
  const OdDbObjectIdArray door = entitiesOf(L"Door");
  const OdDbObjectIdArray plate = entitiesOf(L"Plate");

  run("-BEDIT Plate");
  EXPECT_THAT(run(saveAsDoor), HasSubstr("图形中有 1 个块 参照存在。"));
  EXPECT_EQ(editedBlock(), L"Door");
  EXPECT_FALSE(editor().modified);
  EXPECT_THAT(run("BCLOSE"), Not(HasSubstr("是否保存")));
  EXPECT_FALSE(editing());

  // This time the circle is a change of the editor's own. It outlasts the declined save, so BCLOSE
  // asks, and No drops it.
  run("-BEDIT Plate\nCIRCLE 0,0 3\n" + saveAsDoor);
  EXPECT_EQ(editedBlock(), L"Door");
  EXPECT_THAT(run("BCLOSE\nNo"), HasSubstr("是否保存块定义并更新块参考？"));
  EXPECT_FALSE(editing());
  EXPECT_EQ(entitiesOf(L"Door"), door);
  EXPECT_EQ(entitiesOf(L"Plate"), plate);
}

TEST_F(BlockDialogsTest, BsaveasWritesAFileInPlaceOfABlock) {
  const std::string toFile = "BSAVEAS\ntype 4557 Copy\npress 4566\npress OK\n";
  // Completes toFile: the path goes into the name field of the file dialog, which opens once
  // BSAVEAS is confirmed with 4566 checked.
  const auto named = [&](const char* name) { return "type 102 " + path(name) + "\npress OK\n"; };
  run("-BEDIT Plate");
  EXPECT_THAT(run(toFile + named("a")),
              AllOf(HasSubstr("浏览图形文件"), HasSubstr("102 edit \"Copy\""), HasSubstr("图形 (*.kyd)")));
  // The name b has no extension and gets .dxf from the second file type. The name c.DXF keeps its
  // extension as typed and yields the same content.
  run(toFile + "choose 104 #2\n" + named("b") + toFile + named("c.DXF"));
  EXPECT_THAT(fileContents(path("b.dxf")), HasSubstr("\nLINE\n"));
  EXPECT_EQ(fileContents(path("c.DXF")), fileContents(path("b.dxf")));

  setFileContents(path("d.dxf"), "old");
  // No to overwriting leaves the file dialog open, so it has to be cancelled before the next
  // command.
  run(toFile + named("d.dxf") + "No\npress Cancel");
  EXPECT_EQ(fileContents(path("d.dxf")), "old");
  run(toFile + named("d.dxf") + "Yes");
  EXPECT_NE(fileContents(path("d.dxf")), "old");
  EXPECT_THAT(runFailing(toFile + named("missing/e")), HasSubstr("cannot write"));

  // Unlike a save to a block, a save to a file neither defines Copy nor turns the editor to it.
  EXPECT_EQ(editedBlock(), L"Plate");
  EXPECT_TRUE(database().findBlock(L"Copy").isNull());
  run("BCLOSE\nOPEN " + path("a.kyd"));
  // Both counts together say that model space holds the line of Plate and nothing else.
  EXPECT_EQ(count("LINE"), count());
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(entitiesOf(L"Plate").size(), 1u);
}

TEST_F(BlockDialogsTest, BsaveasWritesTheEditorsContentAsModelSpaceAndNothingOfTheUsersDrawing) {
  run("CIRCLE 50,50 5\nINSERT Door 60,0 1 0");
  // A second viewport, which the editor sets aside while it is open.
  change([&] {
    const auto second = makeObject<OdDbViewportTableRecord>();
    second->setName(OdString(viewportActiveNameStr));
    second->setLowerLeftCorner({0.5, 0});
    database().getViewportTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite)->add(*second);
  });
  run("-BEDIT Door\nLINE 1,1 2,2 \"\"\nBPARAMETER _Point 3,3 4,4 1");
  // Content and revision are taken before the files are written, so that any trace of the writing
  // in the open drawing shows in the comparisons below.
  const OdDbObjectIdArray content = modelSpace();
  const std::uint32_t revision = database().undoLog().revision();
  const std::string toFile = "BSAVEAS\nshow\ntype 4557 Copy\npress 4566\npress OK\ntype 102 ";
  EXPECT_THAT(run(toFile + path("saved.kyd") + "\npress OK"),
              HasSubstr("4566 check \"将块定义保存到图形文件\""));
  run(toFile + path("saved.dxf") + "\npress OK");

  EXPECT_EQ(editedBlock(), L"Door");
  EXPECT_EQ(modelSpace(), content);
  EXPECT_TRUE(editor().modified && editor().attached);
  EXPECT_EQ(database().undoLog().revision(), revision);
  // Writing the files was no step.
  run("U");
  // U reaches past both saves to the BPARAMETER before them. Had writing a file been a step of its
  // own, the parameter would still be here.
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 0);

  EXPECT_THAT(fileContents(path("saved.dxf")), Not(AnyOf(HasSubstr("\nCIRCLE\n"), HasSubstr("\nINSERT\n"))));
  run("BCLOSE\nNo\nOPEN " + path("saved.kyd"));
  EXPECT_FALSE(editing());
  // One line is Door's own, the other was drawn in the editor and never saved to the block.
  EXPECT_EQ(count("LINE"), 2);
  // The element is in the graph of model space, as a save of the drawing itself leaves it.
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 0);
  EXPECT_EQ(count("CIRCLE") + count("INSERT"), 0);
  // Nor is it anywhere else: the blocks are Door as last saved, and the representations of its reference.
  for (const OdDbObjectId id : database().getBlockTableId().safeOpenObject<OdDbSymbolTable>()->recordIds()) {
    for (const OdDbObjectId entity : id.safeOpenObject<OdDbBlockTableRecord>()->entityIds()) {
      EXPECT_FALSE(entity.objectClass()->isDerivedFrom(OdDbCircle::desc()));
    }
  }
  EXPECT_EQ(entitiesOf(L"Door").size(), 1u);
  EXPECT_FALSE(hasBlock(L"Copy"));
  const auto viewports = database().getViewportTableId().safeOpenObject<OdDbSymbolTable>()->recordIds();
  // The user's two viewports stay out of the file, which has a single active one.
  ASSERT_EQ(viewports.size(), 1u);
  EXPECT_EQ(viewports[0].safeOpenObject<OdDbViewportTableRecord>()->getName(), viewportActiveNameStr);
  // Opening model space in the editor makes the element again from the graph in the file.
  run("BEDIT\nchoose 4003 <当前图形>\npress OK");
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 1);
}

// The file holds what a save of the content as the drawing itself would: editing that drawing finds every
// link again, and a save of it keeps them. The new block, never saved, is not in it.
TEST_F(BlockDialogsTest, BsaveasWritesAFileWhoseElementsKeepTheirLinks) {
  run(R"(-BEDIT Panel
         LINE 0,0 10,0 ""
         BPARAMETER _Linear _Name P _Label W 0,0 10,0 5,-3 1
         BACTION @P _sTretch _Second 8,-1 12,1 LINE#1 "" 12,-3
         BPARAMETER _Visibility _Name V _Label Vis 20,20 1
         -BVSTATE _New Two _Show
         BVHIDE LINE#1 "" _Current
         VISIBILITY 可见性状态0)");
  const std::string elements = describeElements(database());
  const auto links = [&] { return run("GET @P Grips\nGET STRETCHACTIONENTITY#1 SelectionSet"); };
  const std::string before = links();
  // Without this check, two empty answers would pass as equal links later on.
  ASSERT_THAT(before, AllOf(HasSubstr("Grips = 1\n"), HasSubstr("SelectionSet = LINE#1\n")));
  // Each state by its name, with what it hides.
  const auto states = [&] {
    OdString text;
    for (const KyVisState& state : open<KyDbBlockVisibilityParameterEntity>("@V")->getVisStates()) {
      text += state.name + L":";
      // Ids differ from one drawing to the other, so hidden objects are written by name, which
      // lets the texts be compared across the files.
      for (const OdDbObjectId hidden : state.hiddenIds)
        text += hidden == id("LINE#1") ? L" LINE#1" : L" other";
      text += L"\n";
    }
    return text;
  };
  const OdString statesBefore = states();
  ASSERT_EQ(statesBefore, L"可见性状态0:\nTwo: LINE#1\n");

  run("BSAVEAS\ntype 4557 Copy\npress 4566\npress OK\ntype 102 " + path("def.kyd") + "\npress OK");
  run("BCLOSE\nNo\nOPEN " + path("def.kyd"));
  EXPECT_FALSE(hasBlock(L"Panel"));
  EXPECT_FALSE(hasBlock(L"Copy"));
  EXPECT_EQ(entitiesOf(L"Door").size(), 1U);
  EXPECT_EQ(count(), 1);

  run("BEDIT\nchoose 4003 <当前图形>\npress OK");
  ASSERT_TRUE(editing());
  EXPECT_EQ(describeElements(database()), elements);
  EXPECT_EQ(links(), before);
  EXPECT_EQ(states(), statesBefore);
  run("BSAVE");
  EXPECT_EQ(links(), before);
  // The parameter has one grip, and after loading and saving there is still exactly one, neither
  // lost nor doubled.
  EXPECT_EQ(count("LINEARGRIPENTITY"), 1);
}

TEST(SaveFormatsTest, OnlyTheEighthEntryIsRemoved) {
  OdArray<std::int32_t> formats{0, 1, 2, 3, 4, 5, 6, 7, 8};
  // The first call takes out the 7 at index 7, and the 8 moves into its place. The second call
  // removes that 8. The third finds seven entries, hence no eighth, and changes nothing.
  removeSaveFormatAt(formats);
  EXPECT_THAT(formats, ElementsAre(0, 1, 2, 3, 4, 5, 6, 8));
  removeSaveFormatAt(formats);
  removeSaveFormatAt(formats);
  EXPECT_THAT(formats, ElementsAre(0, 1, 2, 3, 4, 5, 6));
}

// Paints the preview of BEDIT's template, which is 160 by 120 pixels, for one block after another.
class PreviewDialog final : public CKyUiDialog {
 public:
  // GetModuleHandleW does not load a module, so varipartres must already be loaded when the dialog
  // is made.
  explicit PreviewDialog(OdDbObjectIdArray blockIds)
      : CKyUiDialog(4000, GetModuleHandleW(L"varipartres")), blockIds_(std::move(blockIds)) {}

  OdArray<CKyUiCanvas> canvases;

 private:
  // Does all the painting and then ends the dialog, so DoModal returns IDOK without any input. One
  // control paints every block in turn, and the canvas at an index belongs to the block id at that
  // index.
  void OnInitDialog() override {
    preview_.initPreview();
    for (const OdDbObjectId id : blockIds_) {
      preview_.setBlock(id);
      preview_.DrawItem(canvases.emplace_back());
    }
    EndDialog(IDOK);
  }

  OdDbObjectIdArray blockIds_;
  CVnUiListBox list_{*this, 4003};
  CTzBlockPreviewCtrl preview_{*this, 4005};
};

TEST_F(BlockDialogsTest, PreviewFitsTheBlockAndMarksADynamicOne) {
  const OdDbObjectId plate = database().findBlock(L"Plate");
  // The null id comes right after Plate, so its empty canvas also shows that the control lets go
  // of the block before.
  PreviewDialog dialog({database().findBlock(L"Door"), plate, {}, database().addBlock(L"Empty")});
  ASSERT_EQ(dialog.DoModal(), IDOK);

  // The mark of a dynamic block is painted after the geometry, so it is the last shape. Its
  // outline is closed: the first point comes again at the end.
  const CKyUiCanvas::Shape mark = dialog.canvases[0].shapes().back();
  EXPECT_EQ(
      mark.points,
      (OdArray<Pixel>{{139, 102}, {133, 102}, {142, 90}, {140, 98}, {146, 98}, {137, 110}, {139, 102}}));
  EXPECT_EQ(mark.brush, 0x00FFFFu);
  // Nine tenths of the width, about the middle.
  ASSERT_EQ(dialog.canvases[1].shapes().size(), 1u);
  // Nine tenths of 160 is 144 pixels, from 8 to 152. At 3.6 pixels a unit the 10 units of height
  // take 36, from 42 to 78 about the middle at 60. Pixel rows count downwards, so the start of the
  // line at 0,0 has the larger y.
  EXPECT_EQ(dialog.canvases[1].shapes()[0].points, (OdArray<Pixel>{{8, 78}, {152, 42}}));
  EXPECT_THAT(dialog.canvases[2].shapes(), IsEmpty());
  EXPECT_THAT(dialog.canvases[3].shapes(), IsEmpty());
}

TEST(PreviewViewTest, ABoxWithoutSizeLeavesTheViewAsItIs) {
  KyGsView view;
  OdGeExtents3d box;
  const OdGeMatrix3d before = view.worldToDevice(100, 80);
  EXPECT_FALSE(view.zoomExtents(box));
  // A single point makes the box hold something, but it still has no width or height from which a
  // scale could be found.
  box.addPoint({5, 5});
  EXPECT_FALSE(view.zoomExtents(box));
  EXPECT_EQ(view.worldToDevice(100, 80), before);
}

}  // namespace
