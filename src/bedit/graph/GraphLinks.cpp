// The second half of GraphWriter: what the nodes know of each other and of the geometry.
#include "bedit/CTzBeditData.h"
#include "bedit/graph/GraphWriter.h"
#include "bedit/graph/ParameterNodes.h"
#include "bedit/graph/StretchFrame.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "sdk/View.h"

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
  if (OdDbBlockPointParameter::cast(&node))
    connectGrip(gripIds[0], node.propertyInfos[0], node.propertyInfos[1]);
}

void setGrips(OdDbBlock2PtParameter& node, const GripNodeIds& gripIds) {
  auto* const flip = OdDbBlockFlipParameter::cast(&node);
  // The one grip of these two lies on the base point, and drives neither point.
  if (flip || OdDbBlockAlignmentParameter::cast(&node)) {
    node.gripIds[0] = gripIds[0];
    if (flip && gripIds[0] != 0) flip->flipConnection = {gripIds[0], kUpdatedFlip};
    return;
  }
  for (int index = 0; index < countOf(gripIds); ++index)
    node.gripIds[swappedGripIndex(index)] = gripIds[index];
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

}  // namespace

int GraphWriter::saveLinks(const OdDbObjectIdArray& geometryIds) {
  int currentState = 0;
  for (const OdDbObjectId id : savedIds_) {
    const OdDbObjectPtr element = id.safeOpenObject();
    if (const auto visibility = element.as<KyDbBlockVisibilityParameterEntity>()) {
      saveVisibilityStates(*visibility, geometryIds);
      currentState = visibility->getCurrentState();
    }
    if (const auto parameter = element.as<KyDbBlockGripParameterEntity>()) {
      linkParameterNode(*parameter, *nodeOf<OdDbBlockParameter>(id));
    } else if (const auto table = element.as<KyDbBlockLookupActionEntity>()) {
      linkLookupNode(*table, *nodeOf<OdDbBlockLookupAction>(id));
    } else if (const auto action = element.as<KyDbBlockActionEntity>()) {
      linkActionNode(*action, *nodeOf<OdDbBlockAction>(id));
    }
  }
  return currentState;
}

// An element lists what each state hides, a node what it shows.
void GraphWriter::saveVisibilityStates(const KyDbBlockVisibilityParameterEntity& parameter,
                                       const OdDbObjectIdArray& geometryIds) const {
  const auto node = nodeOf<OdDbBlockVisibilityParameter>(parameter.objectId());
  node->controlledObjects = geometryIds;
  const OdDbObjectIdArray controlledElements =
      withoutIds(savedIds_, {parameter.objectId(), parameter.getGripObjectId(0), data_.basePointParamId});
  for (const KyVisState& state : parameter.getVisStates()) {
    node->states.push_back({state.name, withoutIds(geometryIds, state.hiddenIds),
                            storedIds(withoutIds(controlledElements, state.hiddenIds))});
  }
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
  if (const auto* flipGrip = OdDbBlockFlipGrip::cast(&grip))
    expressionIds.push_back(flipGrip->flipExpressionId);
  for (const OdDbEvalNodeId expressionId : expressionIds) {
    graph_.getNode<OdDbBlockGripExpr>(expressionId, OdDb::kForWrite)->connection.nodeId = parameterNodeId;
    graph_.addEdge(parameterNodeId, expressionId);
  }
  graph_.addEdge(grip.nodeId(), parameterNodeId);
}

void GraphWriter::linkActionNode(const KyDbBlockActionEntity& action, OdDbBlockAction& node) {
  const OdDbObjectIdArray parameterIds = action.getParameterIdArray();
  const OdDbEvalNodeId parameterNodeId = parameterIds.empty() ? 0 : nodeIdOf(parameterIds.front());
  if (parameterNodeId != 0) graph_.addEdge(parameterNodeId, node.nodeId());
  for (OdDbEvalConnection& connection : node.connections) connection.nodeId = parameterNodeId;

  node.objectIds = storedIds(action.getActionObjectIds());
  for (const OdDbObjectId id : action.getActionObjectIds()) {
    const auto target = nodeOf(id);
    if (!target || target.as<OdDbBlockGrip>()) continue;
    node.elementIds.push_back(target->nodeId());
    if (followsItsActions(*target)) graph_.addEdge(node.nodeId(), target->nodeId());
  }

  if (const auto* polarStretch = KyDbBlockPolarStretchActionEntity::cast(&action)) {
    OdDbBlockPolarStretchAction::cast(&node)->rotatedIds = storedIds(polarStretch->getRotateObjectIds());
    for (const OdDbObjectId id : polarStretch->getRotateObjectIds()) {
      if (const auto target = nodeOf<OdDbBlockAction>(id)) graph_.addEdge(node.nodeId(), target->nodeId());
    }
  }
  if (auto* framed = OdDbBlockFramedAction::cast(&node)) collectStretchPoints(action, *framed);
}

void GraphWriter::linkLookupNode(const KyDbBlockLookupActionEntity& action, OdDbBlockLookupAction& node) {
  const bool settable = !action.isParamsReadOnly();
  for (OdDbBlockLookupAction::ColumnInfo& column : node.columns) {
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
}

// The frame, the geometry and the nodes' points are all relative to the base point by now.
void GraphWriter::collectStretchPoints(const KyDbBlockActionEntity& action,
                                       OdDbBlockFramedAction& node) const {
  const OdArray<OdGePoint2d> polygon = stretchFramePolygon(node.frame);
  const OdGeMatrix3d toDisplay = tztfWcs2Dcs();
  for (const OdDbObjectId id : action.getActionObjectIds()) {
    const auto element = nodeOf(id);
    OdGePoint3dArray points;
    if (element) {
      points = stretchPointsOf(*element);
    } else if (const auto entity = id.openObject<OdDbEntity>()) {
      entity->getStretchPoints(points);
    }
    OdArray<int> indices;
    for (int index = 0; index < countOf(points); ++index) {
      if (pointInPolygon(polygon, to2d(toDisplay * points[index]))) indices.push_back(index);
    }
    if (indices.empty()) continue;
    if (element) {
      node.elementPoints.push_back({element->nodeId(), std::move(indices)});
    } else {
      node.geometryPoints.push_back({id, std::move(indices)});
    }
  }
}

OdGePoint3dArray GraphWriter::stretchPointsOf(const OdDbBlockElement& node) const {
  if (const auto* action = OdDbBlockAction::cast(&node)) return {action->position - basePoint_};
  if (const auto* base = OdDbBlockBasepointParameter::cast(&node))
    return {base->definitionPoint - basePoint_};
  if (const auto* onePoint = OdDbBlock1PtParameter::cast(&node)) return {onePoint->definitionPoint};
  const auto* twoPoint = OdDbBlock2PtParameter::cast(&node);
  if (!twoPoint) return {};
  return {twoPoint->definitionBasePoint, twoPoint->definitionEndPoint};
}
