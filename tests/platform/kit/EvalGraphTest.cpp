#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kit/Kit.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDwgFiler.h"
#include "kit/dynblock/OdDbBlockGrip.h"
#include "kit/dynblock/OdDbEvalGraph.h"

using testing::ElementsAre;

namespace {

// A graph of three grips, and a graph that reads the nodes as `filed` lists them.
class EvalGraph : public testing::Test {
 protected:
  EvalGraph() {
    db.addOdDbObject(*graph);
    for (int i = 0; i < 3; ++i) {
      const auto grip = makeObject<OdDbBlockXYGrip>();
      graph->addNode(*grip);
      nodes.push_back(grip->objectId());
    }
    db.addOdDbObject(*read);
  }

  OdResult readNodes(const std::vector<std::pair<OdDbEvalNodeId, OdDbObjectId>>& filed) {
    OdDbDwgFiler filer(OdDbDwgFiler::kUndoFiler);
    filer.write(OdDbObjectId(), static_cast<int>(filed.size()));
    for (const auto& [nodeId, id] : filed) filer.write(nodeId, id);
    filer.write(OdArray<OdDbEvalGraph::Edge>());
    OdDbDwgFiler reading(OdDbDwgFiler::kUndoFiler, filer.bytes());
    return read->dwgInFields(reading);
  }

  // Null when the read graph has no such node.
  OdDbObjectId nodeOf(OdDbEvalNodeId nodeId) const {
    const auto node = read->getNode(nodeId);
    return node ? node->objectId() : OdDbObjectId();
  }

  Kit kit;
  OdDbDatabase db;
  OdSmartPtr<OdDbEvalGraph> graph = makeObject<OdDbEvalGraph>();
  OdSmartPtr<OdDbEvalGraph> read = makeObject<OdDbEvalGraph>();
  OdDbObjectIdArray nodes;
};

TEST_F(EvalGraph, NodesOutOfOrderAreListedAscendingAndFoundByTheirIds) {
  EXPECT_THAT(graph->getAllNodes(), ElementsAre(1u, 2u, 3u));
  EXPECT_EQ(readNodes({{3, nodes[2]}, {1, nodes[0]}, {2, nodes[1]}}), eOk);
  EXPECT_THAT(read->getAllNodes(), ElementsAre(1u, 2u, 3u));
  for (const OdDbEvalNodeId nodeId : {1u, 2u, 3u}) EXPECT_EQ(nodeOf(nodeId), nodes[nodeId - 1]) << nodeId;
  EXPECT_FALSE(read->getNode(4));
  EXPECT_EQ(read->lastNodeId(), 3u);
}

TEST_F(EvalGraph, ANodeIdFiledTwiceIsDamageAndTheFirstStays) {
  EXPECT_NE(readNodes({{2, nodes[1]}, {1, nodes[0]}, {2, nodes[2]}}), eOk);
  EXPECT_THAT(read->getAllNodes(), ElementsAre(1u, 2u));
  EXPECT_EQ(nodeOf(2), nodes[1]);
}

}  // namespace
