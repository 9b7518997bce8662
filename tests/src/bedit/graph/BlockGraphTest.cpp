/*
 * Checks that the elements drawn in the block editor and the nodes of the block's evaluation graph
 * turn into each other without loss. A test builds elements with commands, saves, and then either
 * compares a text description of the elements or reads the nodes that the save wrote. Some tests
 * go the other way: they change a node in the graph and open the block to see what the editor
 * makes of it. The element's node id links the two sides, so a lookup by name needs both an open
 * editor and a save. The tests at the end cover the points and polygons of stretch frames.
 */
#include "bedit/CTzBeditData.h"
#include "bedit/graph/StretchFrame.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/dynblock/OdDbBlockGrip.h"
#include "kit/dynblock/OdDbBlockParameter.h"
#include "src/support/ElementText.h"
#include "support/ConsoleTest.h"

namespace {

using testing::ElementsAre;
using Connection = OdDbEvalConnection;
using Edge = OdDbEvalGraph::Edge;

class BlockGraphTest : public ConsoleTest {
 protected:
  // Every test starts inside the editor with LINE#1 from 10,20 to 20,20, on which later
  // coordinates and the numbering of further lines depend.
  BlockGraphTest() { run("-BEDIT Part\nLINE 10,20 20,20 \"\""); }

  std::string elements() { return describeElements(database()); }
  // The description is taken before the save, so it also catches a save that renumbers, reorders
  // or corrects an element.
  void expectSaveChangesNothing() {
    const std::string before = elements();
    run("BSAVE");
    EXPECT_EQ(elements(), before);
  }

  // This is the graph stored with the block Part, not the state of the editor. What was drawn
  // since the last save is not in it.
  OdSmartPtr<OdDbEvalGraph> graph() { return OdDbEvalGraph::ofBlock(database().findBlock(L"Part")); }
  OdDbEvalNodeId nodeIdOf(OdDbObjectId elementId) {
    return elementId.safeOpenObject<KyDbBlockElementEntity>()->getNodeId();
  }
  // The name is resolved among the elements in the editor, and the element's node id then finds
  // its node in the stored graph.
  template <class Node>
  OdSmartPtr<Node> node(std::string_view name) {
    return graph()->getNode<Node>(nodeIdOf(id(name)));
  }
};

TEST_F(BlockGraphTest, EveryKindOfElementSurvivesSavesAndAFile) {
  run(R"(LINE 10,22 20,22 ""
CIRCLE 30,30 2
BPARAMETER _Base 7,-3
BPARAMETER _Point _Name Spot _Label At _Description Where _Chain _Yes 30,30 33,34 1
BPARAMETER _Linear _Name Span _Label Width _Base _Midpoint _Value _List 10,15,20 10,20 20,20 15,17 2
BPARAMETER _Polar _Name Arm _Label Reach Bearing _Value _Increment 1 2 9 _List 0,90 40,0 40,5 37,2 1
BPARAMETER _Xy _Name Box _Label Across Up _Description H V _Value _Increment 2 4 20 _None 50,0 60,-8 4
BPARAMETER _Rotation _Name Turn _Label Tilt _Palette _No _Value _Increment 15 0 180 0,40 5 _Base 20 45 6,46 1
BPARAMETER _Alignment _Name Edge 10,50 _Type _Tangent 14,53
BPARAMETER _Flip _Name Mirror _Label Hand Left Right 15,10 15,30 17,31 1
BPARAMETER _looKup _Name Picker _Label Size 70,0 1
BPARAMETER _Visibility _Name Looks _Label Look 70,10 1
BACTION @Spot _Move CIRCLE#1 "" _Multiplier 2 _Offset 30 35,30
BACTION @Span _sTretch _Second 18,18 32,32 LINE#1 @Spot "" 22,16
BACTION @Arm _Polar _sTart 38,-1 42,1 LINE#1 "" LINE#2 "" 44,4
BACTION @Box _Scale CIRCLE#1 "" _Xy _Y _Base _Independent 55,3 62,2
BACTION @Box _Array LINE#2 "" 4 5 62,-4
BACTION @Turn LINE#2 "" _Base _Dependent 1,2 3,36
BACTION @Mirror LINE#1 @Span MOVEACTIONENTITY#1 "" 13,32
BACTION @Picker 70,5
press 4078
press 4061
dblclick 4080 Width
cell 4063 1 1 10.0000
cell 4064 1 1 Small
press OK
GRIP LINEARGRIPENTITY#1 0 21,23
GRIP FLIPGRIPENTITY#1 0 16,12
-BVSTATE _New Plain _Current
BVHIDE CIRCLE#1 @Spot "" _Current)");
  open<KyDbBlockGripEntity>("POLARGRIPENTITY#1", OdDb::kForWrite)->setLoop(false);
  // Two lines and a circle, ten parameters, their grips and eight actions. The 13 grips are 4 for
  // Box, 2 for Span and 1 for each of the other parameters except the base point, which has none.
  ASSERT_EQ(count(), 3 + 10 + 13 + 8);

  expectSaveChangesNothing();
  // Read after the first save, so that the later saves and the file are held to the node id which
  // that save stored.
  const OdDbEvalNodeId turnId = nodeIdOf(id("@Turn"));
  expectSaveChangesNothing();
  expectSaveChangesNothing();
  // The saves must not switch the editor back: the state made by -BVSTATE _New, at index 1, is
  // still current.
  EXPECT_EQ(open<KyDbBlockVisibilityParameterEntity>("@Looks")->getCurrentState(), 1);

  // A block opens in its first state.
  const OdString firstState = open<KyDbBlockVisibilityParameterEntity>("@Looks")->getVisStates()[0].name;
  // Without this switch the description would be taken in the second state and could not match
  // that of the reopened block.
  run("-BVSTATE _Set " + toUtf8(firstState));
  const std::string before = elements();
  // NEW between SAVE and OPEN drops the drawing in memory, so the elements compared below come
  // from the file.
  run("BSAVE\nBCLOSE\nSAVE " + path("part.kyd") + "\nNEW\nOPEN " + path("part.kyd") + "\n-BEDIT Part");
  EXPECT_EQ(elements(), before);
  EXPECT_EQ(nodeIdOf(id("@Turn")), turnId);
}

TEST_F(BlockGraphTest, LoadingKeepsWhatTheSettersWouldRefuse) {
  run(R"(BPARAMETER _Base 10,0
BPARAMETER _Rotation _Name Turn _Label Tilt 0,40 5 200 6,46 0
BPARAMETER _Xy _Name Box 50,0 60,8 1
BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 0
COPY @Span "" 0,0 0,5)");
  // The maximum of 90 degrees lies below the minimum of 180, and the two points of Box end up with
  // the same x. Values like these can stand in a stored block, so a save has to carry them through
  // unchanged.
  open<KyDbBlockRotationParameterEntity>("@Turn", OdDb::kForWrite)
      ->valueSet(Quantity::kAngle)
      .restore({.minimum = kPi, .hasMaximum = true, .maximum = kHalfPi});
  open<KyDbBlockXYParameterEntity>("@Box", OdDb::kForWrite)->restorePoints({50, 0}, {50, 8});
  expectSaveChangesNothing();
  // Read back as a number too: the maximum must not have been raised to the minimum or swapped
  // with it.
  EXPECT_DOUBLE_EQ(open<KyDbBlockRotationParameterEntity>("@Turn")->getVSAngleMax(), kHalfPi);
}

TEST_F(BlockGraphTest, PointsAreStoredRelativeToTheBasePointAndLabelsAreNot) {
  run(R"(BPARAMETER _Base 5,5
BPARAMETER _Point _Name Spot 15,5 18,9 1
BPARAMETER _Rotation _Name Turn 5,15 2 90 9,19 0
BACTION @Spot _sTretch 19,19 21,21 LINE#1 "" 22,16
BSAVE)");
  // With the base point at 5,5, Spot at 15,5 is stored as 10,0, while its label keeps 18,9.
  EXPECT_THAT(graph()->basePoint(), IsPoint(5, 5));
  EXPECT_THAT(node<OdDbBlockPointParameter>("@Spot")->definitionPoint, IsPoint(10, 0));
  EXPECT_THAT(node<OdDbBlockPointParameter>("@Spot")->labelPoint, IsPoint(18, 9));
  // Turn has its centre at 5,15, which is 0,10 relative to the base point. The radius of 2 puts
  // the point for angle 0 at 2,10 and the one for 90 degrees at 0,12.
  EXPECT_THAT(node<OdDbBlockRotationParameter>("@Turn")->baseAnglePoint, IsPoint(2, 10));
  EXPECT_THAT(node<OdDbBlockRotationParameter>("@Turn")->definitionEndPoint, IsPoint(0, 12));
  const auto stretch = node<OdDbBlockStretchAction>("STRETCHACTIONENTITY#1");
  EXPECT_THAT(stretch->position, IsPoint(22, 16));
  // The frame moves with the geometry, from 19,19 and 21,21 to 14,14 and 16,16. Of LINE#1 only the
  // end at 20,20 lies inside, hence the single index 1.
  EXPECT_THAT(stretch->frame, ElementsAre(OdGePoint2d{14, 14}, OdGePoint2d{16, 16}));
  ASSERT_EQ(stretch->geometryPoints.size(), 1u);
  EXPECT_THAT(stretch->geometryPoints[0].indices, ElementsAre(1));
}

TEST_F(BlockGraphTest, GripsAreWiredToTheCornersOfTheirParameter) {
  run("BPARAMETER _Xy _Name Box 0,0 10,8 4\nBACTION @Box _Move _Xcorner LINE#1 \"\" 3,3\nBSAVE");
  // Holds the node ids in the order of the element's own grips, which the node does not share: its
  // first two are swapped, as the next expectation shows.
  OdArray<OdDbEvalNodeId> grips;
  for (const OdDbObjectId gripId : open<KyDbBlockXYParameterEntity>("@Box")->getGripObjectIds()) {
    grips.push_back(nodeIdOf(gripId));
  }
  const auto box = node<OdDbBlockXYParameter>("@Box");
  EXPECT_THAT(box->gripIds, ElementsAre(grips[1], grips[0], grips[2], grips[3]));
  EXPECT_THAT(box->propertyInfos[1].connections,
              ElementsAre(Connection{grips[1], L"DisplacementY"}, Connection{grips[3], L"DisplacementY"}));

  // This grip sits at the base in x and at the end in y, at 0,8 for this box, so each of its
  // coordinates follows a different corner of the parameter.
  const auto corner = graph()->getNode<OdDbBlockGrip>(grips[2]);
  EXPECT_EQ(graph()->getNode<OdDbBlockGripExpr>(corner->xExpressionId)->connection,
            (Connection{box->nodeId(), L"UpdatedBaseX"}));
  EXPECT_EQ(graph()->getNode<OdDbBlockGripExpr>(corner->yExpressionId)->connection,
            (Connection{box->nodeId(), L"UpdatedEndY"}));
  // The edges run from the grip to the parameter, and from there to the grip's expression and to
  // the action. Other edges may exist, so only these are asked for.
  EXPECT_THAT(
      graph()->edges(),
      testing::IsSupersetOf({Edge{grips[2], box->nodeId()}, Edge{box->nodeId(), corner->xExpressionId},
                             Edge{box->nodeId(), nodeIdOf(id("MOVEACTIONENTITY#1"))}}));
}

TEST_F(BlockGraphTest, AGapInTheGripsAndAStaleVisibilityIdLoseNothingElse) {
  run(R"(BPARAMETER _Linear _Name Span 0,0 10,0 5,3 2
BPARAMETER _Visibility _Name Looks 70,10 1
-BVSTATE _New Empty _Hide
BCLOSE _Save)");
  // The grip of the end point goes, so that slot 0 stays empty.
  graph()->getNode<OdDbBlockLinearParameter>(1, OdDb::kForWrite)->gripIds[1] = 0;
  run("-BEDIT Part");
  EXPECT_EQ(count("LINEARGRIPENTITY"), 1);
  // The remaining grip keeps slot 1. Moving it up into the empty slot 0 would make it the grip of
  // the other point.
  EXPECT_EQ(open<KyDbBlockGripEntity>("LINEARGRIPENTITY#1")->getSerialInParam(), 1);

  OdDbObjectIdArray& registered = getBeditData()->visibilityParams;
  // A line is no visibility parameter. Placed first, it would hide the real one from a save that
  // looks no further than the first entry.
  registered.insert(registered.begin(), id("LINE#1"));
  expectSaveChangesNothing();
}

TEST_F(BlockGraphTest, HugeNodeIdsAreReachedAtOnceAndNeverRunOut) {
  run("BPARAMETER _Point _Name Spot 15,5 18,9 1\nBPARAMETER _Linear _Name Span 0,0 10,0 5,3 2");
  // The ids are set before the first save, which still has to find ids for the other elements.
  // 0xFFFFFFFF is the largest 32-bit value, so counting on from the highest id would wrap around.
  open<KyDbBlockElementEntity>("@Spot")->setNodeId(4'000'000'000);
  open<KyDbBlockElementEntity>("LINEARGRIPENTITY#1")->setNodeId(0xFFFF'FFFF);
  expectSaveChangesNothing();
  EXPECT_EQ(nodeIdOf(id("@Spot")), 4'000'000'000);
}

TEST_F(BlockGraphTest, ALoadedLookupTableHasACellForEveryRowAndColumn) {
  run("BPARAMETER _looKup _Name Picker 70,0 0\nBACTION @Picker 70,5\npress Cancel\nBCLOSE _Save");
  // The table has two columns, so the loaded cells must come in pairs. Two rows with three cells
  // gain an empty one, one row drops the third cell, the huge count shrinks to the one row that
  // has a cell, and a negative count gives no rows.
  const struct {
    int rowCount;
    OdArray<OdString> stored, loaded;
  } cases[] = {
      {2, {L"a", L"b", L"c"}, {L"a", L"b", L"c", L""}},
      {1, {L"a", L"b", L"c"}, {L"a", L"b"}},
      {0x7FFF'FFFF, {L"a"}, {L"a", L""}},
      {-1, {L"a"}, {}},
  };
  for (const auto& [rowCount, stored, loaded] : cases) {
    {
      // Node 1 is the lookup parameter and node 2 its action. The pointer is confined to this
      // block, so the node is closed again before -BEDIT reads it.
      const auto table = graph()->getNode<OdDbBlockLookupAction>(2, OdDb::kForWrite);
      table->columns.assign(2, {.nodeId = 1});
      table->rowCount = rowCount;
      table->cells = stored;
    }
    run("-BEDIT Part");
    EXPECT_EQ(open<KyDbBlockLookupActionEntity>("LOOKUPACTIONENTITY#1")->getValue(), loaded);
    // Leaves the editor so that the next case is read from the graph anew.
    run("BCLOSE");
  }
}

// Every action holds both lines, both stretches have the same frame, and both states show everything.
TEST_F(BlockGraphTest, EqualListsShareOneStorageInAGraphAndInAFile) {
  // The ends of both lines at x 20 lie in the frame from 15,15 to 25,25, so each stretch action
  // has one entry of points that covers both lines.
  run(R"(LINE 10,22 20,22 ""
BPARAMETER _Linear _Name Width 0,0 10,0 5,3 1
BPARAMETER _Linear _Name Height 0,5 10,5 5,8 1
BACTION @Width _sTretch _Second 15,15 25,25 LINE#1 LINE#2 "" 22,16
BACTION @Height _sTretch _Second 15,15 25,25 LINE#1 LINE#2 "" 22,16
BACTION @Width _Move _Second LINE#1 LINE#2 "" 30,0
BPARAMETER _Visibility _Name Looks 70,10 1
-BVSTATE _New Second _Show
BSAVE)");
  // Run once on the graph that the save made and once on the one read from the file, since each
  // has to bring equal lists together by itself.
  const auto expectShared = [&] {
    const auto first = node<OdDbBlockStretchAction>("STRETCHACTIONENTITY#1");
    const auto second = node<OdDbBlockStretchAction>("STRETCHACTIONENTITY#2");
    const auto move = node<OdDbBlockMoveAction>("MOVEACTIONENTITY#1");
    EXPECT_EQ(first->objectIds.size(), 2u);
    EXPECT_TRUE(first->objectIds.sharesStorageWith(second->objectIds));
    // Sharing also reaches across kinds: the move action has the same two objects as the
    // stretches.
    EXPECT_TRUE(first->objectIds.sharesStorageWith(move->objectIds));
    ASSERT_EQ(first->geometryPoints.size(), 1u);
    ASSERT_EQ(second->geometryPoints.size(), 1u);
    EXPECT_TRUE(first->geometryPoints[0].ids.sharesStorageWith(second->geometryPoints[0].ids));

    const auto looks = node<OdDbBlockVisibilityParameter>("@Looks");
    ASSERT_EQ(looks->states.size(), 2u);
    for (const OdDbBlockVisibilityParameter::State& state : looks->states) {
      // No state hides anything, so what a state shows equals what the parameter controls, and one
      // storage serves for both.
      EXPECT_TRUE(state.visibleObjects.sharesStorageWith(looks->controlledObjects));
      EXPECT_TRUE(state.visibleNodes.sharesStorageWith(looks->states[0].visibleNodes));
    }
  };
  expectShared();
  run("BCLOSE\nSAVE " + path("part.kyd") + "\nNEW\nOPEN " + path("part.kyd") + "\n-BEDIT Part");
  expectShared();
}

TEST_F(BlockGraphTest, FramesAskTheGeometryForItsStretchPointsOncePerSave) {
  run("LINE 0,0 5,0 \"\"");
  // Only LINE#1 is handed over as geometry. LINE#2 exists as well, but is left out on purpose for
  // the second half of the test.
  FramePoints points({id("LINE#1")});
  // Copies the points out of the span, so that a comparison does not depend on how long the
  // storage behind it lasts.
  const auto ask = [&](std::string_view name) {
    const std::span<const OdGePoint2d> found = points.stretchPointsOf(id(name));
    return OdArray<OdGePoint2d>(found.begin(), found.end());
  };
  EXPECT_THAT(ask("LINE#1"), ElementsAre(OdGePoint2d{10, 20}, OdGePoint2d{20, 20}));
  // The line now ends at 30,20, but the answer must still be the 20,20 that was found first.
  open<OdDbLine>("LINE#1", OdDb::kForWrite)->setEndPoint({30, 20, 0});
  EXPECT_THAT(ask("LINE#1"), ElementsAre(OdGePoint2d{10, 20}, OdGePoint2d{20, 20}));
  // What is no part of the geometry is asked each time.
  EXPECT_THAT(ask("LINE#2"), ElementsAre(OdGePoint2d{0, 0}, OdGePoint2d{5, 0}));
  open<OdDbLine>("LINE#2", OdDb::kForWrite)->setEndPoint({7, 0, 0});
  EXPECT_THAT(ask("LINE#2"), ElementsAre(OdGePoint2d{0, 0}, OdGePoint2d{7, 0}));
  EXPECT_THAT(ask("LINE#1"), ElementsAre(OdGePoint2d{10, 20}, OdGePoint2d{20, 20}));
}

TEST(StretchFrameTest, HoldsItsInsideAndItsEdges) {
  // Any two opposite corners will do: 4,1 and 0,3 give the rectangle from 0,1 to 4,3.
  const OdArray<OdGePoint2d> rectangle = stretchFramePolygon({{4, 1}, {0, 3}});
  const OdArray<OdGePoint2d> notched = {{0, 0}, {4, 0}, {4, 4}, {2, 1}, {0, 4}};
  // Within the tolerance of an edge is on it, also just outside the rectangle's box.
  for (const OdGePoint2d point : {OdGePoint2d{2, 2}, {4, 2}, {0, 3}, {4 + 5e-11, 2}, {2, 1 - 5e-11}}) {
    EXPECT_TRUE(pointInPolygon(rectangle, point)) << point.x << ", " << point.y;
  }
  for (const OdGePoint2d point : {OdGePoint2d{2, 0}, {4.001, 2}, {0, 4}, {4 + 2e-10, 2}, {-9, 2}, {2, 9}}) {
    EXPECT_FALSE(pointInPolygon(rectangle, point)) << point.x << ", " << point.y;
  }
  // The notch reaches down to 2,1. The point 2,0.5 is below its tip and inside, while 2,2 is in
  // the notch and outside, although the box around the polygon holds both.
  EXPECT_TRUE(pointInPolygon(notched, {2, 0.5}));
  EXPECT_FALSE(pointInPolygon(notched, {2, 2}));
  // A frame of a single corner has no area and holds nothing, not even that corner.
  EXPECT_FALSE(pointInPolygon(stretchFramePolygon({{1, 1}}), {1, 1}));
}

}  // namespace
