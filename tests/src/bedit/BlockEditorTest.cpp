#include "common/ElementClasses.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/db/entities/OdDbProxyEntity.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "sdk/View.h"
#include "src/bedit/EditorTest.h"

using namespace testing;

namespace {

class BlockEditor : public EditorTest {
 protected:
  OdSmartPtr<OdDbLayerTableRecord> layer(std::wstring_view name) {
    const auto table = database().getLayerTableId().safeOpenObject<OdDbSymbolTable>();
    return table->getAt(name).safeOpenObject<OdDbLayerTableRecord>();
  }
  OdSmartPtr<OdDbViewportTableRecord> viewport(OdDb::OpenMode mode = OdDb::kForRead) {
    return database().activeViewportId().safeOpenObject<OdDbViewportTableRecord>(mode);
  }
  // Each viewport by its name and its lower left corner.
  OdArray<std::pair<OdString, double>> viewports() {
    OdArray<std::pair<OdString, double>> all;
    for (const OdDbObjectId id :
         database().getViewportTableId().safeOpenObject<OdDbSymbolTable>()->recordIds()) {
      const auto record = id.safeOpenObject<OdDbViewportTableRecord>();
      all.emplace_back(record->getName(), record->lowerLeftCorner().x);
    }
    return all;
  }
  void reverseDrawOrder() {
    change([&] {
      const OdDbObjectIdArray ids = modelSpace();
      block(kModelSpaceName, OdDb::kForWrite)
          ->getSortentsTable()
          ->setRelativeDrawOrder({ids.rbegin(), ids.rend()});
    });
  }
  OdGePoint3dArray drawOrder(std::wstring_view name = kModelSpaceName) {
    return starts(block(name)->entityIdsInDrawOrder());
  }
  // A view, a UCS, two viewports side by side, hidden lines and paper space. Answers the view.
  OdDbView arrangeDisplay() {
    const OdDbView view{.target = {1, 2, 3}, .center = {4, 5}, .height = 60, .width = 70, .twist = 0.5};
    change([&] {
      viewport(OdDb::kForWrite)->setView(view);
      viewport(OdDb::kForWrite)->setUpperRightCorner({0.5, 1});
      tzdbSetViewStyle(database(), VisualStyle::kHidden);
      const auto second = makeObject<OdDbViewportTableRecord>();
      second->setName(OdString(viewportActiveNameStr));
      second->setLowerLeftCorner({0.5, 0});
      database().getViewportTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite)->add(*second);
      database().setCurrentUCS({7, 8, 0}, OdGeVector3d::kYAxis, -OdGeVector3d::kXAxis);
      database().setSysVar(L"TILEMODE", OdResBuf::ofShort(0));
    });
    return view;
  }
  // The layers of arrangeLayers and the display of arrangeDisplay, as they were before the editor opened.
  void expectDisplayAsArranged(const OdDbView& view, const OdGeMatrix3d& ucs) {
    EXPECT_TRUE(layer(L"Off")->isOff() && !layer(L"Off")->isFrozen());
    EXPECT_TRUE(layer(L"Frozen")->isOff() && layer(L"Frozen")->isFrozen());
    EXPECT_EQ(database().getCLAYER(), layer(L"Locked")->objectId());
    EXPECT_THAT(viewports(), ElementsAre(Pair(L"*Active", 0), Pair(L"*Active", 0.5)));
    EXPECT_EQ(viewport()->upperRightCorner(), (OdGePoint2d{0.5, 1}));
    EXPECT_EQ(viewport()->visualStyle(), VisualStyle::kHidden);
    EXPECT_EQ(viewport()->view(), view);
    EXPECT_EQ(database().currentUCS(), ucs);
    EXPECT_FALSE(database().getTILEMODE());
  }
  // Lines at 1,1, 3,3 and 5,5 on the current layer Locked, which is locked; layers Off and Frozen as named.
  void arrangeLayers() {
    run(R"(LAYER Locked _Current
           LINE 1,1 2,2 ""
           LINE 3,3 4,4 ""
           LINE 5,5 6,6 ""
           LAYER Locked _Lock
           LAYER Off _Off
           LAYER Frozen _Off
           LAYER Frozen _Freeze)");
  }
  void defineExternalReference() {
    change([&] {
      database().addBlock(L"Site");
      block(L"Site", OdDb::kForWrite)->setPathName(L"site.kyd");
    });
  }
  // A line and an array action on it, in the open editor.
  void addArray(const std::string& parameter, double columnOffset, double rowOffset = 1) {
    run("LINE 0,0 1,1 \"\"\nBPARAMETER " + parameter);
    const std::string spacing = parameter.starts_with("_Xy") ? "1 1" : "1";
    run("BACTION @Span _Array LINE#1 \"\" " + spacing + " 3,3");
    change([&] {
      const auto action = modelSpace().back().safeOpenObject<KyDbBlockArrayActionEntity>(OdDb::kForWrite);
      action->setColOffset(columnOffset);
      action->setRowOffset(rowOffset);
    });
  }
};

TEST_F(BlockEditor, GuardsItsCommands) {
  for (const std::string command :
       {"BSAVE", "BSAVEAS", "BCLOSE", "BVSHOW", "BVHIDE", "BAUTHORPALETTE", "BAUTHORPALETTECLOSE"}) {
    EXPECT_THAT(run(command), HasSubstr("仅允许在块编辑器中使用 " + command + " 命令"));
  }
  EXPECT_THAT(run("SETVAR BLOCKEDITLOCK 1\nBEDIT"), HasSubstr("块编辑器已禁用"));
  EXPECT_FALSE(editing());
}

TEST_F(BlockEditor, GivesTheDrawingBackAsItWas) {
  run(R"(-BEDIT Part
         LAYER Off _Current
         LINE 0,0 40,0 ""
         LAYER Frozen _Current
         LINE 0,10 40,10 ""
         BCLOSE _Save)");
  arrangeLayers();
  reverseDrawOrder();
  const OdDbView view = arrangeDisplay();
  const OdDbObjectIdArray entities = modelSpace();
  const OdGeMatrix3d ucs = database().currentUCS();

  run("-BEDIT Part");
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(0, 0), IsPoint(0, 10)));
  EXPECT_FALSE(layer(L"Off")->isOff() || layer(L"Frozen")->isOff() || layer(L"Frozen")->isFrozen());
  EXPECT_EQ(database().getCLAYER(), database().getLayerZeroId());
  EXPECT_TRUE(database().currentUCS().isIdentity() && database().getTILEMODE());
  EXPECT_THAT(viewports(),
              ElementsAre(Pair(L"*Active", 0), Pair(L"*TempConfig", 0), Pair(L"*TempConfig", 0.5)));
  EXPECT_EQ(viewport()->upperRightCorner(), (OdGePoint2d{1, 1}));
  EXPECT_EQ(viewport()->visualStyle(), VisualStyle::k2dWireframe);
  EXPECT_EQ(viewport()->view().center, (OdGePoint2d{20, 5}));
  // The block's 40 units, a quarter more on either side, and a few pixels.
  EXPECT_THAT(viewport()->view().width, AllOf(Gt(60), Lt(61)));

  run("LINE 9,9 8,8 \"\"\nBSAVE\nBCLOSE");
  EXPECT_FALSE(editing());
  EXPECT_EQ(modelSpace(), entities);
  EXPECT_THAT(drawOrder(), ElementsAre(IsPoint(5, 5), IsPoint(3, 3), IsPoint(1, 1)));
  expectDisplayAsArranged(view, ucs);
  EXPECT_THAT(database().getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds(), SizeIs(2));
}

TEST_F(BlockEditor, PutsLoadedElementsOnLayerZeroWhateverLayerWasCurrent) {
  defineDoor();
  run("LAYER Fixed _Current\nLAYER Fixed _Lock\n-BEDIT Door\nERASE MOVEACTIONENTITY#1 \"\"");
  EXPECT_EQ(open("LINEARPARAMETERENTITY#1")->layerId(), database().getLayerZeroId());
  EXPECT_EQ(count("MOVEACTIONENTITY"), 0);
}

TEST_F(BlockEditor, LeavesTheViewAloneWhenThereIsNothingToFrame) {
  const OdDbView view = viewport()->view();
  run(R"(-BEDIT Pole)");
  EXPECT_EQ(viewport()->view(), view);
  run("LINE 3,3,0 3,3,9 \"\"\n-BEDIT _Save Pole");
  EXPECT_EQ(viewport()->view(), view);
}

TEST_F(BlockEditor, KeepsOrderDrawOrderAndLockedGeometryOfTheBlock) {
  run(R"(-BEDIT Part
         LAYER Locked _Current
         LINE 1,1 2,2 ""
         LINE 3,3 4,4 ""
         LAYER 0 _Current
         LAYER Locked _Lock
         BPARAMETER _Base 1,1)");
  reverseDrawOrder();
  run("BSAVE\nBSAVE\nBCLOSE");
  EXPECT_THAT(starts(entitiesOf(L"Part")), ElementsAre(IsPoint(0, 0), IsPoint(2, 2)));
  EXPECT_THAT(drawOrder(L"Part"), ElementsAre(IsPoint(2, 2), IsPoint(0, 0)));
  EXPECT_TRUE(block(kModelSpaceName)->sortentsTableId().isNull());
  run("-BEDIT Part");
  EXPECT_THAT(drawOrder(), ElementsAre(IsPoint(3, 3), IsPoint(1, 1)));
}

// The block keeps its geometry, ids and all, and takes the fields of what changed; what is new takes its
// place in the editor's order, and what was erased goes.
TEST_F(BlockEditor, ASaveReplacesOnlyTheGeometryThatChanged) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nLINE 0,2 1,2 \"\"\nBSAVE");
  const OdDbObjectIdArray before = entitiesOf(L"Part");
  const OdDbObjectIdArray copies = modelSpace();
  run("MOVE LINE#2 \"\" 0,0 5,0\nLINE 0,3 1,3 \"\"\nERASE LINE#1 \"\"");
  reverseDrawOrder();
  run("BSAVE");

  const OdDbObjectIdArray after = entitiesOf(L"Part");
  EXPECT_THAT(starts(after), ElementsAre(IsPoint(5, 1), IsPoint(0, 2), IsPoint(0, 3)));
  EXPECT_THAT(drawOrder(L"Part"), ElementsAre(IsPoint(0, 3), IsPoint(0, 2), IsPoint(5, 1)));
  EXPECT_THAT(drawOrder(), ElementsAre(IsPoint(0, 3), IsPoint(0, 2), IsPoint(5, 1)));
  EXPECT_THAT(after, ElementsAre(before[1], before[2], Not(AnyOf(before[0], before[1], before[2]))));
  EXPECT_TRUE(before[0].isErased() && !before[1].isErased());
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(5, 1), IsPoint(0, 2), IsPoint(0, 3)));
  EXPECT_THAT(modelSpace(), ElementsAre(copies[1], copies[2], _));

  run("U");
  EXPECT_EQ(entitiesOf(L"Part"), before);
  EXPECT_THAT(starts(before), ElementsAre(IsPoint(0, 0), IsPoint(0, 1), IsPoint(0, 2)));
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(5, 1), IsPoint(0, 2), IsPoint(0, 3)));
  run("REDO");
  EXPECT_EQ(entitiesOf(L"Part"), after);
  // The save that is brought back leaves nothing unsaved.
  run("BCLOSE\n-BEDIT Part");
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(5, 1), IsPoint(0, 2), IsPoint(0, 3)));
}

// A save after which nothing changed finds the block as the editor holds it, and leaves both as they are,
// graph and elements too; BSAVEAS still writes the other block.
TEST_F(BlockEditor, ASaveThatFollowsASaveWithNothingChangedLeavesTheBlockAndTheEditorAlone) {
  run("-BEDIT Part\nLINE 0,0 10,0 \"\"\nBPARAMETER _Linear _Name Span 0,0 10,0 5,3 1\n"
      "BACTION @Span _Move _Second LINE#1 \"\" 20,0\nBSAVE");
  const OdDbObjectIdArray block = entitiesOf(L"Part"), content = modelSpace();
  const auto graphOf = [&](std::wstring_view name) {
    return OdDbEvalGraph::ofBlock(database().findBlock(name))->objectId();
  };
  const OdDbObjectId graph = graphOf(L"Part");
  EXPECT_TRUE(editor().saved && !editor().modified);
  EXPECT_EQ(editor().loadedBlockId, database().findBlock(L"Part"));
  for (const char* save : {"BSAVE", "BSAVE", "U"}) {
    run(save);
    EXPECT_EQ(entitiesOf(L"Part"), block) << save;
    EXPECT_EQ(modelSpace(), content) << save;
    EXPECT_EQ(graphOf(L"Part"), graph) << save;
  }
  run("BSAVEAS Other");
  EXPECT_THAT(entitiesOf(L"Other"), SizeIs(1));
  EXPECT_NE(graphOf(L"Other"), graph);
  run("MOVE LINE#1 \"\" 0,0 0,5\nBSAVE\nBCLOSE\n-BEDIT Other");
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(0, 5)));
}

// Loading the saved graph would make the elements again as they are, unless one of them changed, or the
// geometry that they hold is copied anew, or the current layer, which loading puts them on, is another. Then
// they stay, and so does what undo and the references see of the save. An action that loses an erased line
// is no change, since the graph holds no erased object.
TEST_F(BlockEditor, ASaveKeepsTheElementsWhereLoadingTheGraphWouldMakeThemAgain) {
  const struct {
    const char* change;
    bool kept;
  } cases[] = {
      {"", true},
      {R"(MOVE LINE#2 "" 0,0 1,0)", true},
      {"PROPERTY LINE#1 Color 3", true},
      {R"(LAYER Other _Current
          MOVE LINE#2 "" 0,0 1,0)",
       false},
      {R"(MOVE MOVEACTIONENTITY#1 "" 0,0 1,0)", false},
      {R"(LINE 0,-9 1,-9 ""
          BACTIONSET MOVEACTIONENTITY#1 _Modify LINE#3 "")",
       false},
      {R"(ERASE LINE#3 "")", true},
      {R"(ERASE LINE#1 "")", true},
      {R"(LINE 0,9 1,9 "")", true},
  };
  const auto elements = [&] {
    OdDbObjectIdArray ids = modelSpace();
    std::erase_if(ids, [](OdDbObjectId id) { return !isElementClass(id.objectClass()); });
    return ids;
  };
  defineDoor();
  run("INSERT Door 0,0 1 0");
  for (const auto& [change, kept] : cases) {
    run(std::string("-BEDIT Door\n") + change);
    const OdDbObjectIdArray before = elements();
    run("BSAVE");
    EXPECT_EQ(elements() == before, kept) << change;
    EXPECT_THAT(elements(), SizeIs(3)) << change;
    EXPECT_EQ(open("MOVEACTIONENTITY#1")->layerId(), database().getCLAYER()) << change;
    run("U");
    EXPECT_EQ(elements(), before) << change;
    run("REDO\nBCLOSE\nLAYER 0 _Current");
  }
  // The saved moves of the second line hold in the reference.
  setFirstProperty("INSERT#1", 20);
  EXPECT_THAT(shownBy(id("INSERT#1")), Contains(IsPoint(22, 0)));
}

// A save that keeps the elements leaves the states as loading them would: an erased line leaves the state
// that hid it, and a new line, which the other states hide, is hidden there by its copy in model space, after
// the other geometry and before the elements. Undo gives the states back as they were.
TEST_F(BlockEditor, ASaveThatKeepsTheElementsLeavesTheStatesAsLoadingWould) {
  run(R"(-BEDIT Panel
         LINE 0,0 1,0 ""
         LINE 0,1 1,1 ""
         BPARAMETER _Linear _Label Width 0,0 10,0 5,3 1
         BPARAMETER _Visibility 5,5 1
         -BVSTATE _New Two _Show
         BVHIDE LINE#2 LINEARPARAMETERENTITY#1 "" _Current
         BCLOSE _Save
         -BEDIT Panel)");
  const auto hiddenInTwo = [&] {
    return open<KyDbBlockVisibilityParameterEntity>("VISIBILITYPARAMETERENTITY#1")
        ->getVisStates()
        .at(1)
        .hiddenIds;
  };
  const OdDbObjectIdArray loaded = hiddenInTwo();
  ASSERT_THAT(loaded, SizeIs(Gt(1)));
  ASSERT_EQ(loaded.front(), id("LINE#2"));
  const OdDbObjectIdArray elements(loaded.begin() + 1, loaded.end());
  ASSERT_TRUE(
      std::ranges::all_of(elements, [](OdDbObjectId id) { return isElementClass(id.objectClass()); }));
  const OdDbObjectId parameter = id("VISIBILITYPARAMETERENTITY#1");

  run("ERASE LINE#2 \"\"\nBSAVE");
  EXPECT_EQ(id("VISIBILITYPARAMETERENTITY#1"), parameter);
  EXPECT_EQ(hiddenInTwo(), elements);

  run("LINE 0,2 1,2 \"\"\nBSAVE");
  EXPECT_EQ(id("VISIBILITYPARAMETERENTITY#1"), parameter);
  const OdDbObjectId copy = id("LINE#2");
  EXPECT_EQ(copy.ownerId(), database().getModelSpaceId());
  EXPECT_EQ(modelSpace().at(1), copy);
  EXPECT_THAT(starts({copy}), ElementsAre(IsPoint(0, 2)));
  OdDbObjectIdArray expected = {copy};
  expected.insert(expected.end(), elements.begin(), elements.end());
  EXPECT_EQ(hiddenInTwo(), expected);

  run("U\nU\nU\nU");
  EXPECT_TRUE(loaded.front().isLive());
  EXPECT_EQ(hiddenInTwo(), loaded);
}

// Undo takes back what the editor knows of its copies with the save: one that is made as it was again
// counts as unchanged.
TEST_F(BlockEditor, AfterASaveIsUndoneTheBlockStillKeepsWhatIsUnchanged) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nBSAVE");
  const OdDbObjectIdArray before = entitiesOf(L"Part");
  run("MOVE LINE#2 \"\" 0,0 5,0\nBSAVE\nU\nMOVE LINE#2 \"\" 5,0 0,0\nBSAVE");
  EXPECT_EQ(entitiesOf(L"Part"), before);
  EXPECT_THAT(starts(before), ElementsAre(IsPoint(0, 0), IsPoint(0, 1)));
}

// A save leaves in place, without looking at them again, the copies that neither it nor anything else has
// changed since the save before, or since the opening that made them. Whatever did change them, or the
// block's geometry that they stand for, since then, undo and redo of saves and of edits included, the block
// ends up holding what the editor holds.
TEST_F(BlockEditor, ASaveCarriesWhateverChangedSinceTheSaveBefore) {
  const auto colourFirstInBlock = [&](const wchar_t* name) {
    change([&] { entitiesOf(name).at(0).safeOpenObject<OdDbEntity>(OdDb::kForWrite)->setColorIndex(3); });
  };
  // Behind the editor's back, as an application might: the block's first entity goes last.
  const auto reorderBlock = [&](const wchar_t* name) {
    change([&] {
      OdDbObjectIdArray ids = entitiesOf(name);
      std::rotate(ids.begin(), ids.begin() + 1, ids.end());
      block(name, OdDb::kForWrite)->setEntities(ids);
    });
  };
  const auto noteOnLastCopy = [&](const wchar_t*) {
    change([&] {
      database().newRegApp(L"Note");
      open("LINE#3", OdDb::kForWrite)
          ->setXData({{kDxfRegAppName, L"Note"}, {kDxfXdInteger32, std::int32_t{7}}});
    });
  };
  const struct {
    const char* edits;
    std::function<void(const wchar_t*)> thenChange;
    OdGePoint3dArray saved;
    bool noted = false;
    // The block is closed and opened again before the edits, so that they follow the copies that an opening
    // made, which the first save finds as they were made.
    bool reopened = false;
  } cases[] = {
      {"MOVE LINE#2 \"\" 0,0 5,0", {}, {{0, 0, 0}, {5, 1, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0\nU", {}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0\nBSAVE\nU", {}, {{0, 0, 0}, {5, 1, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0\nBSAVE\nU\nU", {}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0\nBSAVE\nU\nREDO\nMOVE LINE#2 \"\" 0,0 0,5",
       {},
       {{0, 0, 0}, {5, 6, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0\nBSAVE\nMOVE LINE#2 \"\" 0,0 -5,0", {}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"ERASE LINE#1 \"\"\nBSAVE\nMOVE LINE#1 \"\" 0,0 5,0", {}, {{5, 1, 0}, {0, 2, 0}}},
      {"ERASE LINE#2 \"\"\nBSAVE\nU", {}, {{0, 0, 0}, {0, 2, 0}}},
      {"ERASE LINE#2 \"\"\nBSAVE\nU\nU", {}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"LINE 0,3 1,3 \"\"\nBSAVE\nMOVE LINE#4 \"\" 0,0 5,0",
       {},
       {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}, {5, 3, 0}}},
      {"", colourFirstInBlock, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}},
      {"", noteOnLastCopy, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, true},
      {"ERASE LINE#1 \"\"", reorderBlock, {{0, 1, 0}, {0, 2, 0}}},
      {"MOVE LINE#2 \"\" 0,0 5,0", {}, {{0, 0, 0}, {5, 1, 0}, {0, 2, 0}}, false, true},
      {"MOVE LINE#2 \"\" 0,0 5,0\nU", {}, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, false, true},
      {"", colourFirstInBlock, {{0, 0, 0}, {0, 1, 0}, {0, 2, 0}}, false, true},
      {"ERASE LINE#1 \"\"", {}, {{0, 1, 0}, {0, 2, 0}}, false, true},
  };
  int number = 0;
  for (const auto& [edits, thenChange, saved, noted, reopened] : cases) {
    const std::string name = "Part" + std::to_string(++number);
    run("-BEDIT " + name +
        "\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nLINE 0,2 1,2 \"\"\nBPARAMETER _Point 5,5 6,5 1\nBSAVE");
    // Otherwise the second save finds every copy as the first made it, and is the one that the edits follow.
    run(reopened ? "BCLOSE\n-BEDIT " + name
                 : std::string("MOVE LINE#3 \"\" 0,0 0,1\nMOVE LINE#3 \"\" 0,1 0,0\nBSAVE"));
    run(edits);
    if (thenChange) thenChange(fromUtf8(name).c_str());
    run("BSAVE");
    const OdDbObjectIdArray block = entitiesOf(fromUtf8(name));
    EXPECT_THAT(starts(block), ElementsAreArray(saved)) << edits;
    for (const OdDbObjectId id : block) {
      EXPECT_EQ(id.safeOpenObject<OdDbEntity>()->colorIndex(), kColorByLayer) << edits;
    }
    EXPECT_EQ(block.back().safeOpenObject()->hasXData(L"Note"), noted) << edits;
    // Each entity is tagged with its place in the block and its own id.
    for (std::size_t place = 0; place < block.size(); ++place) {
      const OdResBufList tag = block[place].safeOpenObject()->xData(kRepETagApp);
      ASSERT_EQ(tag.size(), 4) << edits;
      EXPECT_EQ(tag[2], (OdResBuf{kDxfXdInteger32, static_cast<std::int32_t>(place)})) << edits;
      EXPECT_EQ(tag[3], (OdResBuf{kDxfXdHandle, block[place]})) << edits;
    }
    run("BCLOSE");
  }
}

// The block saved under another name gets copies of its own; the one saved before keeps its geometry.
TEST_F(BlockEditor, ASaveUnderAnotherNameLeavesTheFormerBlockItsGeometry) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nBPARAMETER _Point 5,5 6,5 1\nBSAVE\n"
      "MOVE LINE#2 \"\" 0,0 0,1\nMOVE LINE#2 \"\" 0,1 0,0\nBSAVE");
  const OdDbObjectIdArray part = entitiesOf(L"Part");
  run("BSAVEAS Other");
  EXPECT_EQ(entitiesOf(L"Part"), part);
  EXPECT_THAT(starts(entitiesOf(L"Other")), ElementsAre(IsPoint(0, 0), IsPoint(0, 1)));
  EXPECT_THAT(entitiesOf(L"Other"), Each(Not(AnyOfArray(part))));
}

// Erasing one entity of a dynamic block leaves the others in place; each keeps a tag with its new place.
TEST_F(BlockEditor, ErasingOneEntityLeavesTheOthersInPlace) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nLINE 0,2 1,2 \"\"\nBPARAMETER _Point 5,5 6,5 1\nBSAVE");
  const OdDbObjectIdArray before = entitiesOf(L"Part");
  const auto tagOf = [](OdDbObjectId id) { return id.safeOpenObject()->xData(kRepETagApp); };
  const auto tag = [](std::int32_t place, OdDbObjectId id) {
    return OdResBufList{{kDxfRegAppName, kRepETagApp},
                        {kDxfXdInteger16, std::int16_t{1}},
                        {kDxfXdInteger32, place},
                        {kDxfXdHandle, id}};
  };
  ASSERT_EQ(tagOf(before[2]), tag(2, before[2]));

  run("ERASE LINE#1 \"\"\nBSAVE");
  EXPECT_THAT(entitiesOf(L"Part"), ElementsAre(before[1], before[2]));
  EXPECT_EQ(tagOf(before[1]), tag(0, before[1]));
  EXPECT_EQ(tagOf(before[2]), tag(1, before[2]));
  EXPECT_EQ(block(L"Part")->xData(kRepETagApp).back(), (OdResBuf{kDxfXdInteger32, std::int32_t{2}}));
  run("BSAVE");
  EXPECT_THAT(entitiesOf(L"Part"), ElementsAre(before[1], before[2]));

  run("U\nU");
  EXPECT_EQ(entitiesOf(L"Part"), before);
  EXPECT_EQ(tagOf(before[2]), tag(2, before[2]));
}

// A block saved without elements keeps the tags that it had; when it has elements again, each entity is
// tagged with its place, though none of them changed since.
TEST_F(BlockEditor, TheGeometryOfABlockThatIsDynamicAgainIsTaggedWithItsPlaces) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nLINE 0,2 1,2 \"\"\nBPARAMETER _Point 5,5 6,5 1\nBSAVE\n"
      "ERASE LINE#1 POINTPARAMETERENTITY#1 \"\"\nBSAVE\nBPARAMETER _Point 5,5 6,5 1\nBSAVE");
  const OdDbObjectIdArray saved = entitiesOf(L"Part");
  ASSERT_THAT(saved, SizeIs(2));
  for (std::size_t place = 0; place < saved.size(); ++place) {
    EXPECT_EQ(saved[place].safeOpenObject()->xData(kRepETagApp),
              (OdResBufList{{kDxfRegAppName, kRepETagApp},
                            {kDxfXdInteger16, std::int16_t{1}},
                            {kDxfXdInteger32, static_cast<std::int32_t>(place)},
                            {kDxfXdHandle, saved[place]}}));
  }
}

// An entity that owns objects moves alone, unless what it owns names other geometry: then all of it moves, so
// that the name holds in the block.
TEST_F(BlockEditor, AnEntityThatOwnsObjectsMovesAloneUnlessWhatItOwnsNamesGeometry) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"\nLINE 0,2 1,2 \"\"\nBSAVE");
  const OdDbObjectIdArray before = entitiesOf(L"Part");
  const auto record = [&](const char* name, OdResBuf item) {
    change([&] {
      const auto xrecord = makeObject<OdDbXrecord>();
      xrecord->setItems({std::move(item)});
      makeExtensionDictionary(*open(name, OdDb::kForWrite))->setAt(L"Link", *xrecord);
    });
  };
  record("LINE#1", {kDxfXdInteger32, std::int32_t{7}});
  run("BSAVE");
  EXPECT_THAT(entitiesOf(L"Part"), ElementsAre(Not(before[0]), before[1], before[2]));

  record("LINE#3", {340, id("LINE#2")});
  run("BSAVE\nBCLOSE");
  const OdDbObjectIdArray saved = entitiesOf(L"Part");
  ASSERT_THAT(starts(saved), ElementsAre(IsPoint(0, 0), IsPoint(0, 1), IsPoint(0, 2)));
  const auto link = findExtensionEntry(*saved[2].safeOpenObject(), {L"Link"}).openObject<OdDbXrecord>();
  ASSERT_TRUE(link);
  EXPECT_EQ(link->items(), (OdResBufList{{340, saved[1]}}));
}

// After a save, commands take the editor's objects in the block's order, whether a copy was left in place or
// made again; the order of attribute definitions is the order of a reference's attributes.
TEST_F(BlockEditor, CommandsTakeTheEditorsObjectsInTheBlocksOrderAfterASave) {
  run(R"(-BEDIT Tag
         ATTDEF A 1 0,0
         ATTDEF B 2 0,5
         BSAVE
         SET ATTDEF#1 Color 1
         BSAVE
         COPY ATTDEF#1 ATTDEF#2 "" 0,0 10,0
         BSAVE
         BCLOSE
         INSERT Tag 0,0 1 0)");
  EXPECT_THAT(run(R"(LIST INSERT#1 "")"),
              HasSubstr("Attribute A: 1\nAttribute B: 2\nAttribute A: 1\nAttribute B: 2\n"));
}

// A line whose extended data name another names the other's geometry in the block too, however it changes.
TEST_F(BlockEditor, GeometryThatNamesOtherGeometryNamesItInTheBlock) {
  run("-BEDIT Part\nLINE 0,0 1,0 \"\"\nLINE 0,1 1,1 \"\"");
  change([&] {
    database().newRegApp(L"Link");
    open("LINE#1", OdDb::kForWrite)->setXData({{kDxfRegAppName, L"Link"}, {kDxfXdHandle, id("LINE#2")}});
  });
  run("BSAVE\nMOVE LINE#2 \"\" 0,0 5,0\nBSAVE");

  const OdDbObjectIdArray saved = entitiesOf(L"Part");
  ASSERT_THAT(starts(saved), ElementsAre(IsPoint(0, 0), IsPoint(5, 1)));
  const OdResBufList link = saved[0].safeOpenObject<OdDbEntity>()->xData(L"Link");
  ASSERT_EQ(link.size(), 2);
  EXPECT_EQ(link[1].getIf<OdDbObjectId>() ? *link[1].getIf<OdDbObjectId>() : OdDbObjectId(), saved[1]);
}

TEST_F(BlockEditor, EditsTheCurrentDrawing) {
  const std::string openCurrentDrawing =
      "DIALOGS _On\nBEDIT\ntype 4002 <当前图形>\npress 4008\nDIALOGS _Off\n";
  run("LINE 1,1 2,2 \"\"\nLINE 3,3 4,4 \"\"");
  reverseDrawOrder();
  const OdDbObjectIdArray entities = modelSpace();
  run(openCurrentDrawing + "ERASE LINE#1 \"\"\nBCLOSE _Discard");
  EXPECT_EQ(modelSpace(), entities);
  EXPECT_THAT(drawOrder(), ElementsAre(IsPoint(3, 3), IsPoint(1, 1)));

  run(openCurrentDrawing + R"(BPARAMETER _Point 0,0 1,0 1
                              BACTION POINTPARAMETERENTITY#1 _Move LINE#2 "" 5,5
                              BSAVE
                              LINE 5,5 6,6 ""
                              BCLOSE _Save)");
  EXPECT_EQ(count(), 3);
  EXPECT_THAT(drawOrder(), ElementsAre(IsPoint(3, 3), IsPoint(1, 1), IsPoint(5, 5)));
  EXPECT_FALSE(block(kModelSpaceName)->hasXData(kTrueNameApp));

  // Its graph outlasts the editing of another block.
  run("-BEDIT Other\nLINE 0,0 1,0 \"\"\nBCLOSE _Save");
  run(openCurrentDrawing);
  EXPECT_THAT(editor().actionMaps.findActions(id("LINE#2")), SizeIs(1));
}

// The drawing's own lines lie on layers that are off, frozen and locked, and their copies in the editor too.
TEST_F(BlockEditor, GivesTheDisplayBackAfterEditingTheCurrentDrawing) {
  run("LAYER Off _Current\nLINE 0,0 40,0 \"\"\nLAYER Frozen _Current\nLINE 0,10 40,10 \"\"");
  arrangeLayers();
  reverseDrawOrder();
  const OdDbView view = arrangeDisplay();
  const OdGeMatrix3d ucs = database().currentUCS();

  run("DIALOGS _On\nBEDIT\ntype 4002 <当前图形>\npress 4008\nDIALOGS _Off");
  EXPECT_FALSE(layer(L"Off")->isOff() || layer(L"Frozen")->isOff() || layer(L"Frozen")->isFrozen());
  EXPECT_TRUE(database().currentUCS().isIdentity() && database().getTILEMODE());
  EXPECT_THAT(viewports(), SizeIs(3));

  run("ERASE LINE#1 \"\"\nLINE 9,9 8,8 \"\"\nBSAVE\nBCLOSE");
  EXPECT_FALSE(editing());
  EXPECT_THAT(drawOrder(),
              ElementsAre(IsPoint(5, 5), IsPoint(3, 3), IsPoint(1, 1), IsPoint(0, 10), IsPoint(9, 9)));
  expectDisplayAsArranged(view, ucs);
}

TEST_F(BlockEditor, MarksADynamicBlockOnceAndUnmarksAPlainOne) {
  defineDoor();
  const OdResBufList guid = block(L"Door")->xData(kBlockGuidApp);
  run("-BEDIT Door\nBSAVE");
  EXPECT_THAT(guid, SizeIs(2));
  EXPECT_EQ(block(L"Door")->xData(kBlockGuidApp), guid);
  EXPECT_EQ(block(L"Door")->xData(kTrueNameApp).at(1), (OdResBuf{1000, L"Door"}));
  EXPECT_EQ(block(L"Door")->xData(kRepETagApp).at(2), (OdResBuf{1071, 2}));
  const OdDbObjectId second = entitiesOf(L"Door").at(1);
  EXPECT_EQ(second.safeOpenObject()->xData(kRepETagApp),
            (OdResBufList{{1001, kRepETagApp}, {1070, std::int16_t{1}}, {1071, 1}, {1005, second}}));
  EXPECT_TRUE(findExtensionEntry(*block(L"Door"), {kPurgePreventerKey}).isLive());

  run("ERASE LINEARPARAMETERENTITY#1 MOVEACTIONENTITY#1 \"\"\nBSAVE");
  EXPECT_FALSE(OdDbVariPartReference::isDynamicBlock(database().findBlock(L"Door")));
  EXPECT_TRUE(findExtensionEntry(*block(L"Door"), {kPurgePreventerKey}).isNull());
}

TEST_F(BlockEditor, KeepsElementsThatHaveNoGeometry) {
  run("-BEDIT Bare\nBPARAMETER _Point 0,0 1,0 1\nBSAVE\nBSAVE\nBCLOSE\n-BEDIT Bare");
  EXPECT_EQ(count("POINTPARAMETERENTITY"), 1);
}

TEST_F(BlockEditor, ACopiedBasePointTakesOverWithoutMovingTheGeometry) {
  run(R"(-BEDIT Part
         LINE 5,5 6,6 ""
         BPARAMETER _Base 1,1
         COPY BASEPOINTPARAMETERENTITY#1 "" 0,0 3,0
         ERASE BASEPOINTPARAMETERENTITY#1 ""
         BSAVE)");
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(5, 5)));
  EXPECT_THAT(starts(entitiesOf(L"Part")), ElementsAre(IsPoint(1, 4)));
}

TEST_F(BlockEditor, PlacesArrayCopiesInTheBlockOnly) {
  struct Case {
    std::string parameter;
    double columnOffset, rowOffset;
    OdGePoint3dArray starts;
  };
  const std::string linear = "_Linear _Name Span 0,0 0,25 5,5 1";
  const std::string xy = "_Xy _Name Span 0,0 25,-12 1";
  for (const Case& c : {Case{linear, 10, 1, {{0, 0}, {0, 10}}}, Case{linear, 0, 1, {{0, 0}}},
                        Case{xy, 10, 5, {{0, 0}, {0, -5}, {10, 0}, {10, -5}}},
                        Case{xy, 0, 5, {{0, 0}, {0, -5}}}, Case{xy, 30, 5, {{0, 0}, {0, -5}}}}) {
    run("NEW\n-BEDIT Row");
    addArray(c.parameter, c.columnOffset, c.rowOffset);
    run("BSAVE\nBSAVE\n-BEDIT Row");
    EXPECT_EQ(starts(entitiesOf(L"Row")), c.starts);
    EXPECT_EQ(count("LINE"), 1);
  }
}

TEST_F(BlockEditor, ARefusedSaveChangesNothing) {
  run("-BEDIT Row\nLINE 7,7 8,8 \"\"\nBSAVE\nERASE LINE#1 \"\"\nBPARAMETER _Base 2,2");
  addArray("_Linear _Name Span 0,0 25,0 5,5 1", 1e-9);
  const OdDbObjectIdArray content = modelSpace();
  for (const char* command : {"BSAVE", "BSAVEAS Other", "BCLOSE _Save", "-BEDIT _Save Other"}) {
    EXPECT_THAT(run(command), HasSubstr("一百万")) << command;
    EXPECT_TRUE(editing() && editor().modified && editor().attached);
    EXPECT_EQ(database().getBEDITBLOCK(), database().findBlock(L"Row"));
    EXPECT_EQ(modelSpace(), content);
    EXPECT_THAT(starts(content), ElementsAre(IsPoint(0, 0)));
    EXPECT_TRUE(editor().actionMaps.isInArrayAction(id("LINE#1")));
    EXPECT_THAT(starts(entitiesOf(L"Row")), ElementsAre(IsPoint(7, 7)));
    EXPECT_FALSE(hasBlock(L"Other"));
  }
}

// 3993 copies of a polyline of 500 vertices hold 2,000,493 objects and points.
TEST_F(BlockEditor, RefusesArrayCopiesThatHoldTooMuch) {
  std::string vertices;
  for (int vertex = 0; vertex < 500; ++vertex)
    vertices += std::to_string(vertex) + "," + std::to_string(vertex % 2) + " ";
  run("-BEDIT Row\nPLINE " + vertices + R"(""
         BPARAMETER _Linear _Name Span 0,0 3994,0 5,5 1
         BACTION @Span _Array LWPOLYLINE#1 "" 1 3,3)");
  EXPECT_THAT(run("BSAVE"), HasSubstr("阵列动作生成的副本所含的对象和点超过二百万个。"));
  EXPECT_TRUE(editing() && editor().modified);
  EXPECT_EQ(count("LWPOLYLINE"), 1);
}

// Names of elements are unique, and a script finds each by the name that it has now.
TEST_F(BlockEditor, AScriptFindsAnElementByTheNameThatItHasNow) {
  run("-BEDIT Part\nBPARAMETER _Point _Name Spot 0,5 5,8 1\nBPARAMETER _Linear _Name Span 0,0 10,0 5,3 1");
  const OdDbObjectId spot = id("@spot"), span = id("@SPAN");
  ASSERT_FALSE(spot.isNull() || span.isNull());
  run("SET @Span Name Other");
  EXPECT_EQ(id("@other"), span);
  EXPECT_TRUE(id("@Span").isNull());
  run("SET @Spot Name Span\nERASE @Other \"\"");
  EXPECT_EQ(id("@Span"), spot);
  EXPECT_TRUE(id("@Other").isNull());
  run("U");
  EXPECT_EQ(id("@Other"), span);
  run("U\nU");
  EXPECT_EQ(id("@Span"), span);
  EXPECT_EQ(id("@Spot"), spot);
}

TEST_F(BlockEditor, StaysOpenWhenTheParkedDrawingIsGone) {
  run("-BEDIT Part\nLINE 0,0 1,1 \"\"");
  change([&] { database().getBEDITANONYBLOCK().safeOpenObject(OdDb::kForWrite)->erase(); });
  EXPECT_THAT(run("BCLOSE _Discard"), HasSubstr("发现错误数据(42)"));
  EXPECT_EQ(count("LINE"), 1);
  // The first takes back the refused BCLOSE.
  run("U\nU\nBCLOSE _Save");
  EXPECT_THAT(entitiesOf(L"Part"), SizeIs(1));
}

TEST_F(BlockEditor, RefusesABlockThatWouldContainItselfOrReplaceAnExternalReference) {
  defineDoor();
  defineExternalReference();
  run("-BEDIT Wall\nINSERT Door 0,0 1 0");
  setFirstProperty("INSERT#1", 20);
  EXPECT_THAT(run("BSAVEAS Door _Yes"), HasSubstr("不能包含其自身"));
  EXPECT_THAT(run("BSAVEAS Site _Yes"), HasSubstr("外部参照"));
  EXPECT_THAT(entitiesOf(L"Site"), IsEmpty());
  EXPECT_THAT(run("-BEDIT _Save Door\nINSERT Wall 0,0 1 0\nBSAVE"), HasSubstr("不能包含其自身"));
  EXPECT_THAT(entitiesOf(L"Door"), SizeIs(2));
}

TEST_F(BlockEditor, ErasesOnlyANewBlockThatWasNeverSaved) {
  run(R"(-BEDIT Untouched
         BCLOSE
         -BEDIT Discarded
         LINE 0,0 1,1 ""
         -BEDIT _Discard Kept
         LINE 0,0 1,1 ""
         BSAVE
         ERASE LINE#1 ""
         -BEDIT _Discard Renamed
         LINE 0,0 1,1 ""
         BSAVEAS Named
         ERASE LINE#1 ""
         BCLOSE _Discard)");
  for (const wchar_t* name : {L"Untouched", L"Discarded", L"Renamed"}) EXPECT_FALSE(hasBlock(name));
  for (const wchar_t* name : {L"Kept", L"Named"}) EXPECT_THAT(entitiesOf(name), SizeIs(1));
  EXPECT_EQ(block(L"Kept")->blockInsertUnits(), OdDb::kUnitsMillimeters);
}

TEST_F(BlockEditor, AsksBeforeItRedefinesOrLeaves) {
  defineDoor();
  run("-BEDIT Part\nLINE 7,7 8,8 \"\"");
  EXPECT_THAT(run(R"(BSAVEAS door "")"), HasSubstr("是否重新定义？[是(Y)/否(N)]<否>"));
  EXPECT_THAT(entitiesOf(L"Door"), SizeIs(2));
  run("BCLOSE ^C\n-BEDIT ^C");
  EXPECT_THAT(run("DIALOGS _On\nBCLOSE\nCancel"), HasSubstr("是否将修改保存到 Part？"));
  EXPECT_TRUE(editing());

  // Enter saves, and a cancelled name still closes.
  run(R"(-BEDIT "" ^C)");
  EXPECT_FALSE(editing());
  EXPECT_THAT(entitiesOf(L"Part"), SizeIs(1));

  run("INSERT Door 0,0 1 0\nINSERT Door 0,0 1 0");
  setFirstProperty("INSERT#1", 20);
  EXPECT_THAT(run("-BEDIT Door\nERASE LINE#1 \"\"\nBSAVE\nNo"), HasSubstr("图形中有 2 个块"));
  run("BCLOSE\nNo");
  EXPECT_THAT(entitiesOf(L"Door"), SizeIs(2));
}

TEST_F(BlockEditor, ChecksAndListsNames) {
  defineDoor();
  defineExternalReference();
  change([&] { database().addBlock(L"100%s"); });
  EXPECT_THAT(run(R"(-BEDIT "  " a<b ^C)"), AllOf(HasSubstr("块名无效"), HasSubstr("无效字符")));
  EXPECT_THAT(run("-BEDIT Site"), HasSubstr("无法对外部参照执行"));
  EXPECT_THAT(run(R"(-BEDIT ? "")"),
              AllOf(HasSubstr("Door\n100%s"), Not(HasSubstr("Site")), Not(HasSubstr("Model"))));
  EXPECT_THAT(run("-BEDIT ? d*"), AllOf(HasSubstr("Door"), Not(HasSubstr("100"))));
  EXPECT_THAT(run("-BEDIT ? Site"), HasSubstr("未找到块"));
  EXPECT_FALSE(editing());
}

TEST_F(BlockEditor, TheRefusalOfANameListsTheCharactersThatAreRefused) {
  const std::string refused = "<>/\\\":?*|,=`";
  const std::string listing = "\n块名中不能使用下列字符:\n          " + refused + "       ";
  for (const char c : refused) {
    EXPECT_THAT(run(std::string("-BEDIT a") + c + "b ^C"), HasSubstr(listing)) << c;
    EXPECT_FALSE(editing()) << c;
  }
}

TEST_F(BlockEditor, OpensTheBlockOfTheSelectedReference) {
  defineDoor();
  run("INSERT Door 0,0 1 0");
  setFirstProperty("INSERT#1", 20);
  // The true name is now stale.
  change([&] { block(L"Door", OdDb::kForWrite)->setName(L"Gate"); });
  run("SELECT INSERT#1 \"\"\nBEDIT");
  EXPECT_EQ(database().getBEDITBLOCK(), database().findBlock(L"Gate"));

  run("BCLOSE");
  change([&] { block(L"Gate", OdDb::kForWrite)->appendOdDbEntity(*makeObject<OdDbProxyEntity>()); });
  EXPECT_EQ(occurrences(run("SELECT INSERT#1 \"\"\n-BEDIT Gate ^C"), "块包含代理对象"), 2);
  EXPECT_FALSE(editing());
}

TEST_F(BlockEditor, UpdatesReferencesHoweverASavedBlockIsLeft) {
  for (const std::string leave :
       {"BCLOSE _Save", "BSAVE\nBCLOSE", "-BEDIT _Save Other", "BSAVE\nBSAVEAS Other"}) {
    run("NEW");
    defineDoor();
    run("INSERT Door 0,0 1 0");
    setFirstProperty("INSERT#1", 25);
    const OdDbObjectId reference = id("INSERT#1");
    run("-BEDIT Door\nLINE 3,3 4,4 \"\"\n" + leave);
    EXPECT_THAT(shownBy(reference), ElementsAre(IsPoint(0, 0), IsPoint(25, 0), IsPoint(3, 3))) << leave;
  }
}

TEST_F(BlockEditor, AReferenceKeepsAValueAsLongAsItsParameterLives) {
  defineDoor();
  run("INSERT Door 0,0 1 0");
  setFirstProperty("INSERT#1", 25);
  const std::string eraseAll = "ERASE LINEARPARAMETERENTITY#1 MOVEACTIONENTITY#1 \"\"\n";
  const std::string addAction = "BACTION LINEARPARAMETERENTITY#1 _Move _Second LINE#2 \"\" 12,-4\n";
  const std::string addOther = "BPARAMETER _Linear _Name Other 0,0 10,0 5,3 1\n" + addAction;

  run("-BEDIT Door\n" + eraseAll + "BCLOSE _Discard");
  run("-BEDIT Door\n" + eraseAll + "U\nBSAVE\nBCLOSE");
  run("-BEDIT Door\nERASE MOVEACTIONENTITY#1 \"\"\nBSAVE\n" + addAction + "BCLOSE _Save");
  run("-BEDIT Door\nBSAVEAS Copy\nBSAVEAS Door _Yes\nBCLOSE");
  EXPECT_THAT(shownBy(id("INSERT#1")), ElementsAre(IsPoint(0, 0), IsPoint(25, 0)));

  // Another parameter may come to have the node id of the old one, but not its value.
  run("-BEDIT Door\n" + eraseAll + addOther + "BCLOSE _Save");
  EXPECT_THAT(shownBy(id("INSERT#1")), ElementsAre(IsPoint(0, 0), IsPoint(10, 0)));
  setFirstProperty("INSERT#1", 25);
  run("-BEDIT Copy\nBSAVEAS Door _Yes\nBCLOSE");
  EXPECT_THAT(shownBy(id("INSERT#1")), ElementsAre(IsPoint(0, 0), IsPoint(10, 0)));
}

// An undo that changes what the editor holds counts as a change. One that takes back a command which changed
// nothing, such as a save of the block as it was or the closing of an editor without changes, leaves the
// editor as it was before that command.
TEST_F(BlockEditor, AnUndoCountsAsAChangeAndLookingDoesNot) {
  defineDoor();
  EXPECT_THAT(run("-BEDIT Door\nERASE LINE#1 \"\"\nU\nBCLOSE _Discard"), HasSubstr("放弃修改"));
  for (const std::string undone : {"BSAVE", "BCLOSE"}) {
    run("-BEDIT Door\n" + undone + "\nU");
    EXPECT_TRUE(editing()) << undone;
    EXPECT_FALSE(editor().modified) << undone;
    EXPECT_THAT(run("BCLOSE"), Not(HasSubstr("放弃修改"))) << undone;
  }
  run("-BEDIT Door\nLIST _All \"\"\nSELECT _All \"\"\nSVG " + path("door.svg") + "\nSAVE " +
      path("door.kyd"));
  EXPECT_FALSE(editor().modified);
}

// The save that U takes back changed nothing, so nothing is unsaved: SAVE writes the drawing, and BCLOSE asks
// nothing.
TEST_F(BlockEditor, UndoingASaveThatChangedNothingLeavesNoUnsavedChanges) {
  run("-BEDIT X\nLINE 0,0 1,1 \"\"\nBSAVE\nBCLOSE\n-BEDIT X\nBSAVE\nU");
  EXPECT_TRUE(editing());
  EXPECT_FALSE(editor().modified);
  run("SAVE " + path("x.kyd"));
  EXPECT_THAT(run("BCLOSE"), Not(HasSubstr("保存修改")));
  EXPECT_FALSE(editing());
  EXPECT_EQ(entitiesOf(L"X").size(), 1U);
}

// Every point of a history is reached again by undo and by redo, and editing can go on from each.
TEST_F(BlockEditor, UndoAndRedoLeaveAnEditorThatWorks) {
  const std::string history[] = {R"(LINE 7,7 8,8 "")",
                                 "-BEDIT Door",
                                 "BPARAMETER _Base 1,1",
                                 "BSAVE",
                                 "BSAVE",
                                 "BPARAMETER _Visibility -5,-5 1",
                                 "BSAVEAS Copy",
                                 R"(LINE 2,2 3,3 "")",
                                 "-BEDIT _Save Door",
                                 R"(ERASE LINE#1 "")",
                                 "BCLOSE _Discard"};
  const auto state = [&] {
    const CTzBeditData& data = editor();
    const int held =
        editing()
            ? countOf(data.actionMaps.findActions(id("LINE#" + std::to_string(count("LINE") > 1 ? 2 : 1))))
            : 0;
    return std::tuple(editing(), database().getBEDITBLOCK(), modelSpace(), data.attached, data.saved,
                      data.basePointParamId, data.visibilityParams, held);
  };
  defineDoor();
  OdArray<decltype(state())> states{state()};
  for (const std::string& command : history) {
    run(command);
    states.push_back(state());
  }
  for (int step = countOf(states) - 2; step >= 0; --step) {
    run("U");
    EXPECT_EQ(state(), states[step]) << "before " << history[step];
  }
  for (int step = 1; step < countOf(states); ++step) {
    run("REDO");
    EXPECT_EQ(state(), states[step]) << "after " << history[step - 1];
  }

  // Back to just before the second BSAVE.
  run("U\nU\nU\nU\nU\nU\nU\nLINE 4,4 5,5 \"\"\nBCLOSE _Save\nINSERT Door 0,0 1 0");
  setFirstProperty("INSERT#1", 25);
  EXPECT_THAT(shownBy(id("INSERT#1")), ElementsAre(IsPoint(-1, -1), IsPoint(24, -1), IsPoint(3, 3)));
  EXPECT_THAT(starts(modelSpace()), ElementsAre(IsPoint(7, 7)));
  EXPECT_FALSE(hasBlock(L"Copy"));
}

}  // namespace
