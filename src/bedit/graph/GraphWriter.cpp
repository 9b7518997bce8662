/*
 * Turns the authoring elements of a block into nodes of an evaluation graph and then links those
 * nodes. saveBlockGraph takes one writer through the passes in a fixed order: nodes, parameter
 * links, action links, visibility states. The node pass fills lists of ids, elements, nodes and
 * kinds that share one index, and builds the lookup by object id at its end. Until then nodeOf
 * finds nothing, so no link can be made while nodes are still being added.
 */
#include "bedit/graph/GraphWriter.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "bedit/graph/ActionNodes.h"
#include "bedit/graph/BlockGraph.h"
#include "bedit/graph/GripNodes.h"
#include "bedit/graph/ParameterNodes.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace {

// Only a damaged file has higher ids. They are not kept, so that the graph cannot run out of them.
constexpr OdDbEvalNodeId kHighestKeptId = 0xF000'0000;

// An id of 0 stands for an element that has had no node. Sorting and adding both ask here, so they
// agree on which ids are kept.
bool keepsNodeId(const KyDbBlockElementEntity& element) {
  return element.getNodeId() != 0 && element.getNodeId() <= kHighestKeptId;
}

// Ids only grow, so the elements that had one come first and in its order; then each gets it again, and
// the values that references keep by node id stay with their parameters.
OdArray<OdSmartPtr<KyDbBlockElementEntity>> openInNodeOrder(const OdDbObjectIdArray& ids) {
  OdArray<OdSmartPtr<KyDbBlockElementEntity>> elements;
  for (const OdDbObjectId id : ids) {
    // An id that does not open as an element is dropped here, so it does not count in the size
    // that saveNodes compares with.
    if (auto element = id.openObject<KyDbBlockElementEntity>()) elements.push_back(std::move(element));
  }
  const auto rank = [](const auto& element) {
    // An element without a kept id ranks one above the highest kept one and so comes after all
    // that have one: ids 7, 0, 3 are taken as 3, 7, 0.
    return keepsNodeId(*element) ? element->getNodeId() : kHighestKeptId + 1;
  };
  const auto byRank = [&](const auto& a, const auto& b) { return rank(a) < rank(b); };
  // Elements made from a graph are mostly in its order already.
  if (!std::is_sorted(elements.begin(), elements.end(), byRank)) {
    // Stable, so that elements of equal rank, such as all the new ones, stay in the order of the
    // given list.
    std::stable_sort(elements.begin(), elements.end(), byRank);
  }
  return elements;
}

}  // namespace

SavedGraph saveBlockGraph(const OdDbObjectIdArray& geometryIds, const OdDbObjectIdArray& elementIds,
                          const OdDbIdMapping& storedGeometry, OdDbEvalGraph& graph) {
  const CTzBeditData* const data = getBeditData(graph.database());
  // Thrown before the writer exists, so the graph has not been touched yet.
  if (!data) throw OdError(eNoDocument);
  GraphWriter writer(graph, *data, geometryIds, storedGeometry);
  writer.saveNodes(elementIds);
  writer.linkParameterNodes();
  writer.linkActionNodes();
  return {.currentState = writer.saveVisibilityStates(), .keepsEveryNodeId = writer.keepsEveryNodeId()};
}

GraphWriter::GraphWriter(OdDbEvalGraph& graph, const CTzBeditData& data, const OdDbObjectIdArray& geometryIds,
                         const OdDbIdMapping& storedGeometry)
    : graph_(graph),
      data_(data),
      geometryIds_(geometryIds),
      storedGeometry_(storedGeometry),
      framePoints_(geometryIds) {
  storedGeometryIds_.reserve(geometryIds.size());
  for (const OdDbObjectId id : geometryIds) storedGeometryIds_.push_back(copyOf(storedGeometry, id));
  // Read before any node is made, as each node is given its position relative to this point.
  // Without such a parameter the vector stays as it was constructed.
  if (const auto parameter = data.basePointParamId.openObject<KyDbBlockParameterEntity>()) {
    basePoint_ = parameter->getPosition().asVector();
  }
}

void GraphWriter::saveNodes(const OdDbObjectIdArray& elementIds) {
  const auto elements = openInNodeOrder(elementIds);
  for (const auto& element : elements) {
    if (const auto parameter = element.as<KyDbBlockParameterEntity>()) {
      saveParameterNode(*parameter);
    } else if (const auto grip = element.as<KyDbBlockGripEntity>()) {
      saveGripNode(*grip);
    } else if (const auto action = element.as<KyDbBlockActionEntity>()) {
      saveActionNode(*action);
    }
    // True only if the element has just got a node. An element passed over must not be added, or
    // the indices of the lists would drift apart.
    if (savedElements_.size() < savedIds_.size()) savedElements_.push_back(element);
  }
  // An element that got no node also counts as an id not kept: five opened and four saved answers
  // false.
  keepsEveryNodeId_ = keepsEveryNodeId_ && savedIds_.size() == elements.size();
  savedPlaces_.emplace(savedIds_);
}

void GraphWriter::saveParameterNode(const KyDbBlockParameterEntity& parameter) {
  savesVisibility_ = savesVisibility_ || KyDbBlockVisibilityParameterEntity::cast(&parameter);
  addNodeToGraph(makeParameterNode(parameter, basePoint_), parameter, Kind::kParameter);
}

// Its expressions take the ids that follow its own.
void GraphWriter::saveGripNode(const KyDbBlockGripEntity& grip) {
  const OdSmartPtr<OdDbBlockGrip> node = makeGripNode(grip, basePoint_);
  if (!node) return;
  addNodeToGraph(node, grip, Kind::kGrip);

  const auto addExpression = [&](const OdString& name) {
    auto expression = makeObject<OdDbBlockGripExpr>();
    expression->connection.name = name;
    const OdDbEvalNodeId nodeId = graph_.addNode(*expression);
    expressions_.push_back({nodeId, std::move(expression)});
    return nodeId;
  };
  if (const auto flipGrip = node.as<OdDbBlockFlipGrip>()) {
    // Added before X and Y, so a flip grip with id 5 has 6 for this expression, then 7 for X and 8
    // for Y.
    flipGrip->flipExpressionId = addExpression(kUpdatedFlip);
  }
  const auto [x, y] = gripExpressionNames(grip);
  node->xExpressionId = addExpression(x);
  node->yExpressionId = addExpression(y);
}

void GraphWriter::saveActionNode(const KyDbBlockActionEntity& action) {
  addNodeToGraph(makeActionNode(action, basePoint_), action, Kind::kAction);
}

void GraphWriter::addNodeToGraph(const OdSmartPtr<OdDbBlockElement>& node,
                                 const KyDbBlockElementEntity& element, Kind kind) {
  if (!node) return;
  node->name = element.getName();
  const OdDbEvalNodeId nodeId = graph_.addNode(*node, keepsNodeId(element) ? element.getNodeId() : 0);
  // An element that came with 0 gets a new id here, which differs, so a single new element is
  // enough to turn this false for the whole save.
  keepsEveryNodeId_ = keepsEveryNodeId_ && nodeId == element.getNodeId();
  savedIds_.push_back(element.objectId());
  savedNodes_.push_back(node);
  savedKinds_.push_back(kind);
}

OdDbEvalNodeId GraphWriter::nodeIdOf(OdDbObjectId elementId) const {
  const auto node = nodeOf(elementId);
  return node ? node->nodeId() : 0;
}

OdDbObjectId GraphWriter::storedId(OdDbObjectId id) const {
  if (const std::optional<std::size_t> index = framePoints_.indexOf(id)) return storedGeometryIds_[*index];
  const auto node = nodeOf(id);
  return node ? node->objectId() : copyOf(storedGeometry_, id);
}

OdDbObjectIdArray GraphWriter::storedIds(OdDbObjectIdArray ids) const {
  // Replaced in place in the copy, so each stored id stays at the index of its object; heldObjects
  // relies on that.
  for (OdDbObjectId& id : ids) id = storedId(id);
  return ids;
}

const GraphWriter::HeldObjects& GraphWriter::heldObjects(const OdDbSharedIdArray& committedIds) {
  // The reference returned lives in the cache and holds only until a call with a different list
  // replaces it.
  return lastHeld_.of(committedIds, [&] {
    const OdDbObjectIdArray objectIds = liveIds(committedIds);
    HeldObjects held{.storedIds = OdDbSharedIdArray(storedIds(objectIds))};
    for (int index = 0; index < countOf(objectIds); ++index) {
      // Geometry is told by its place, which is found at less cost than a node.
      const bool isGeometry = framePoints_.indexOf(objectIds[index]).has_value();
      if (const auto node = isGeometry ? nullptr : nodeOf(objectIds[index])) {
        held.elementNodes.push_back(node);
      } else {
        // Whatever has no node ends up here, even an object that is not among the block's
        // geometry.
        held.geometryIds.push_back(objectIds[index]);
        held.storedGeometryIds.push_back(held.storedIds[index]);
      }
    }
    return held;
  });
}
