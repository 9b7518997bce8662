// The second half of GraphWriter: what the nodes know of each other and of the geometry.
#include <algorithm>
#include <span>

#include "bedit/CTzBeditData.h"
#include "bedit/graph/GraphWriter.h"
#include "bedit/graph/ParameterNodes.h"
#include "bedit/graph/StretchFrame.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/ObjectIdIndex.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace {

using PropertyInfo = OdDbBlockParameter::PropertyInfo;

// By the element's grip index; 0 where there is no grip.
using GripNodeIds = std::array<OdDbEvalNodeId, 4>;

void connectGrip(OdDbEvalNodeId gripId, PropertyInfo& x, PropertyInfo& y) {
  if (gripId == 0) return;
  x.connections.push_back({gripId, L"DisplacementX"});
  y.connections.push_back({gripId, L"DisplacementY"});
}

void setGrips(OdDbBlock1PtParameter& node, const GripNodeIds& gripIds) {
  node.gripId = gripIds[0];
  if (OdDbBlockPointParameter::cast(&node)) {
    connectGrip(gripIds[0], node.propertyInfos[0], node.propertyInfos[1]);
  }
}

void setGrips(OdDbBlock2PtParameter& node, const GripNodeIds& gripIds) {
  auto* const flip = OdDbBlockFlipParameter::cast(&node);
  // The one grip of these two lies on the base point, and drives neither point.
  if (flip || OdDbBlockAlignmentParameter::cast(&node)) {
    node.gripIds[0] = gripIds[0];
    if (flip && gripIds[0] != 0) flip->flipConnection = {gripIds[0], kUpdatedFlip};
    return;
  }
  for (int index = 0; index < countOf(gripIds); ++index) {
    node.gripIds[swappedGripIndex(index)] = gripIds[index];
  }
  auto& [baseX, baseY, endX, endY] = node.propertyInfos;
  connectGrip(gripIds[0], endX, endY);
  connectGrip(gripIds[1], baseX, baseY);
  connectGrip(gripIds[2], baseX, endY);
  connectGrip(gripIds[3], endX, baseY);
}

// Whether the element must be evaluated after an action that works on it.
bool followsItsActions(const OdDbBlockElement& node) {
  const auto* parameter = OdDbBlockParameter::cast(&node);
  if (!parameter) return !OdDbBlockLookupAction::cast(&node);
  return parameter->chainActions || OdDbBlockBasepointParameter::cast(parameter);
}

template <class Id>
using Groups = OdArray<OdDbBlockFramedAction::StretchPoints<OdArray<Id>>>;

// The frame, the geometry and the nodes' points are all relative to the base point by now.
class FrameTest {
 public:
  explicit FrameTest(const OdArray<OdGePoint2d>& frame) : polygon_(stretchFramePolygon(frame)) {}

  // Lists the object, if the frame holds any of its points. The groups stay in the order of their indices.
  template <class Id>
  void addHeldPoints(Groups<Id>& list, Id id, std::span<const OdGePoint2d> points) const {
    indices_.clear();
    for (int index = 0; index < countOf(points); ++index) {
      if (polygon_.holds(points[index])) indices_.push_back(index);
    }
    if (indices_.empty()) return;
    // Objects in a row mostly have the same points held, and then the group is the last one's.
    const std::size_t group = lastGroup_.of(indices_, [&] {
      auto place =
          std::partition_point(list.begin(), list.end(), [&](const auto& g) { return g.indices < indices_; });
      if (place == list.end() || place->indices != indices_)
        place = list.insert(place, {.indices = indices_});
      return static_cast<std::size_t>(place - list.begin());
    });
    list[group].ids.push_back(id);
  }

 private:
  PolygonTest polygon_;
  // Of the object in hand; kept from one to the next for its room.
  mutable OdArray<int> indices_;
  // Where the group of the last points held stands in the list, which only this inserts into.
  mutable LastResult<OdArray<int>, std::size_t> lastGroup_;
};

}  // namespace

int GraphWriter::saveVisibilityStates() const {
  OdDbObjectIdArray parameterIds = liveIds(data_.visibilityParams);
  if (parameterIds.empty() && savesVisibility_)
    parameterIds = {findVisibilityParameterInSpace(data_.database())};
  int currentState = 0;
  for (const OdDbObjectId id : parameterIds) {
    const auto parameter = id.openObject<KyDbBlockVisibilityParameterEntity>();
    if (!parameter || !nodeOf(id)) continue;
    saveStatesOf(*parameter);
    currentState = parameter->getCurrentState();
  }
  return currentState;
}

void GraphWriter::linkParameterNodes() {
  for (std::size_t index = 0; index < savedIds_.size(); ++index) {
    if (savedKinds_[index] != Kind::kParameter) continue;
    if (const auto parameter = savedElements_[index].as<KyDbBlockGripParameterEntity>()) {
      linkParameterNode(*parameter, *savedNodes_[index].as<OdDbBlockParameter>());
    }
  }
}

void GraphWriter::linkActionNodes() {
  for (std::size_t index = 0; index < savedIds_.size(); ++index) {
    if (savedKinds_[index] != Kind::kAction) continue;
    if (const auto table = savedElements_[index].as<KyDbBlockLookupActionEntity>()) {
      linkLookupNode(*table, *savedNodes_[index].as<OdDbBlockLookupAction>());
    } else if (const auto action = savedElements_[index].as<KyDbBlockActionEntity>()) {
      linkActionNode(*action, *savedNodes_[index].as<OdDbBlockAction>());
    }
  }
}

// An element lists what each state hides, a node what it shows.
void GraphWriter::saveStatesOf(const KyDbBlockVisibilityParameterEntity& parameter) const {
  const auto node = nodeOf<OdDbBlockVisibilityParameter>(parameter.objectId());
  node->controlledObjects = OdDbSharedIdArray(storedGeometryIds_);
  const OdDbObjectIdArray controlledElements =
      withoutIds(savedIds_, {parameter.objectId(), parameter.getGripObjectId(0), data_.basePointParamId});
  for (const KyVisState& state : parameter.getVisStates()) {
    node->states.push_back({state.name, OdDbSharedIdArray(storedGeometryShown(state.hiddenIds)),
                            OdDbSharedIdArray(storedIds(withoutIds(controlledElements, state.hiddenIds)))});
  }
}

// The stored ids of the geometry that is not hidden, in its order: one pass over the geometry and its stored
// ids side by side.
OdDbObjectIdArray GraphWriter::storedGeometryShown(const OdDbObjectIdArray& hiddenIds) const {
  if (hiddenIds.empty()) return storedGeometryIds_;
  const ObjectIdMarks hidden(hiddenIds);
  OdDbObjectIdArray shown;
  for (std::size_t index = 0; index < geometryIds_.size(); ++index) {
    if (!hidden.holds(geometryIds_[index])) shown.push_back(storedGeometryIds_[index]);
  }
  return shown;
}

void GraphWriter::linkParameterNode(const KyDbBlockGripParameterEntity& parameter, OdDbBlockParameter& node) {
  GripNodeIds gripIds{};
  for (int index = 0; index < countOf(gripIds); ++index) {
    if (const auto grip = nodeOf<OdDbBlockGrip>(parameter.getGripObjectId(index))) {
      gripIds[index] = grip->nodeId();
      linkGripNode(*grip, node.nodeId());
    }
  }
  if (auto* onePoint = OdDbBlock1PtParameter::cast(&node)) {
    setGrips(*onePoint, gripIds);
  } else {
    setGrips(*OdDbBlock2PtParameter::cast(&node), gripIds);
  }
}

// The grip drives the parameter, which drives the grip's expressions.
void GraphWriter::linkGripNode(const OdDbBlockGrip& grip, OdDbEvalNodeId parameterNodeId) {
  OdArray<OdDbEvalNodeId> expressionIds = {grip.xExpressionId, grip.yExpressionId};
  if (const auto* flipGrip = OdDbBlockFlipGrip::cast(&grip)) {
    expressionIds.push_back(flipGrip->flipExpressionId);
  }
  for (const OdDbEvalNodeId expressionId : expressionIds) {
    const auto expression =
        std::ranges::lower_bound(expressions_, expressionId, {}, &decltype(expressions_)::value_type::first);
    expression->second->connection.nodeId = parameterNodeId;
    graph_.addEdge(parameterNodeId, expressionId);
  }
  graph_.addEdge(grip.nodeId(), parameterNodeId);
}

void GraphWriter::linkActionNode(const KyDbBlockActionEntity& action, OdDbBlockAction& node) {
  const OdDbObjectIdArray parameterIds = action.getParameterIdArray();
  const OdDbEvalNodeId parameterNodeId = parameterIds.empty() ? 0 : nodeIdOf(parameterIds.front());
  if (parameterNodeId != 0) graph_.addEdge(parameterNodeId, node.nodeId());
  for (OdDbEvalConnection& connection : node.connections) connection.nodeId = parameterNodeId;

  const HeldObjects& held = heldObjects(action.getCommittedObjectIds());
  node.objectIds = held.storedIds;
  for (const auto& target : held.elementNodes) {
    if (target.as<OdDbBlockGrip>()) continue;
    node.elementIds.push_back(target->nodeId());
    if (followsItsActions(*target)) graph_.addEdge(node.nodeId(), target->nodeId());
  }

  if (const auto* polarStretch = KyDbBlockPolarStretchActionEntity::cast(&action)) {
    OdDbBlockPolarStretchAction::cast(&node)->rotatedIds =
        OdDbSharedIdArray(storedIds(polarStretch->getRotateObjectIds()));
    for (const OdDbObjectId id : polarStretch->getRotateObjectIds()) {
      if (const auto target = nodeOf<OdDbBlockAction>(id)) graph_.addEdge(node.nodeId(), target->nodeId());
    }
  }
  if (auto* framed = OdDbBlockFramedAction::cast(&node)) {
    collectGeometryStretchPoints(held, *framed);
    collectElementStretchPoints(held.elementNodes, *framed);
  }
}

void GraphWriter::linkLookupNode(const KyDbBlockLookupActionEntity& action, OdDbBlockLookupAction& node) {
  const bool settable = !action.isParamsReadOnly();
  OdArray<OdDbBlockLookupAction::ColumnInfo> columns = action.getColumnInfo();
  for (OdDbBlockLookupAction::ColumnInfo& column : columns) {
    // The elements do not outlast the save, so from here on the node id alone names the parameter.
    const OdDbObjectId parameterId = std::exchange(column.parameterId, {});
    column.nodeId = nodeIdOf(parameterId);
    if (column.nodeId == 0) continue;
    if (!column.isLookup) {
      graph_.addEdge(column.nodeId, node.nodeId(), settable);
    } else if (const auto parameter = nodeOf<OdDbBlockLookUpParameter>(parameterId)) {
      parameter->lookupActionId = node.nodeId();
      graph_.addEdge(node.nodeId(), column.nodeId, column.allowsReverseLookup);
    }
  }
  throwIfFailed(node.setTableValueAndColumnsInfo(action.numberOfRows(), action.numberOfColumns(),
                                                 action.getValue(), std::move(columns)));
}

void GraphWriter::collectGeometryStretchPoints(const HeldObjects& objects, OdDbBlockFramedAction& node) {
  const auto& points = lastStretched_.of({node.frame, objects.storedIds}, [&] {
    const FrameTest frame(node.frame);
    Groups<OdDbObjectId> groups;
    for (int index = 0; index < countOf(objects.geometryIds); ++index) {
      frame.addHeldPoints(groups, objects.storedGeometryIds[index],
                          framePoints_.stretchPointsOf(objects.geometryIds[index]));
    }
    OdArray<OdDbBlockFramedAction::StretchPoints<OdDbSharedIdArray>> held;
    for (auto& [ids, indices] : groups)
      held.push_back({OdDbSharedIdArray(std::move(ids)), std::move(indices)});
    return held;
  });
  node.geometryPoints.insert(node.geometryPoints.end(), points.begin(), points.end());
}

void GraphWriter::collectElementStretchPoints(const OdArray<OdSmartPtr<OdDbBlockElement>>& elementNodes,
                                              OdDbBlockFramedAction& node) const {
  const FrameTest frame(node.frame);
  for (const auto& element : elementNodes) {
    frame.addHeldPoints(node.elementPoints, element->nodeId(), framePoints_.seen(stretchPointsOf(*element)));
  }
}

OdGePoint3dArray GraphWriter::stretchPointsOf(const OdDbBlockElement& node) const {
  if (const auto* action = OdDbBlockAction::cast(&node)) return {action->position - basePoint_};
  if (const auto* base = OdDbBlockBasepointParameter::cast(&node)) {
    return {base->definitionPoint - basePoint_};
  }
  if (const auto* onePoint = OdDbBlock1PtParameter::cast(&node)) return {onePoint->definitionPoint};
  const auto* twoPoint = OdDbBlock2PtParameter::cast(&node);
  if (!twoPoint) return {};
  return {twoPoint->definitionBasePoint, twoPoint->definitionEndPoint};
}
