/*
 * Works out where a block's parameters end up and which steps its geometry needs, without touching
 * an entity. The constructor gathers parameters and actions at their definition poses, puts them
 * in dependency order and visits each once. A parameter takes its set values when visited; an
 * action measures how its parameter has changed, records a step and moves the poses of the
 * elements it acts on. Those poses are the shared state, so an element must come after everything
 * that can move it. Afterwards read() and the step lists only report the result.
 */
#include "kit/dynblock/BlockEvaluation.h"

#include <algorithm>
#include <set>

#include "base/Text.h"
#include "base/UserBreak.h"

namespace dynblock {

namespace {

// An index past the end counts as not connected, so an action with too few connections simply gets
// no change from them.
bool isConnectedTo(const OdDbBlockAction& action, int index, std::wstring_view name) {
  return isIndexOf(action.connections, index) && equalsIgnoreCase(action.connections[index].name, name);
}

// The part of a vector that counts for a distance type.
OdGeVector3d restrictedTo(OdDbBlockAction::DistanceType type, const OdGeVector3d& vector) {
  // For (3, 4), kX leaves (3, 0), kY leaves (0, 4) and kXY keeps both.
  return {type == OdDbBlockAction::kY ? 0 : vector.x, type == OdDbBlockAction::kX ? 0 : vector.y};
}

// Applies the action's multiplier and angle offset to a change in the parameter's own axes.
OdGeVector3d overridden(const OdDbBlockDisplacementAction& action, const ParameterPose& pose,
                        const OdGeVector3d& change) {
  // The change comes in along the parameter's axes but goes out in the block's, as translations
  // and stretches need it.
  return pose.fromOwnAxes((change * action.distanceMultiplier).rotatedBy(action.angleOffset));
}

OdGeVector3d displacement(const OdDbBlockDisplacementAction& action, const ParameterPose& start,
                          const ParameterPose& now) {
  const auto connectedChange = [&](int index, const OdString& delta) -> OdGeVector3d {
    // Differences are taken in the axes of the current pose, so a parameter that has been turned
    // still splits its change into its own X and Y.
    if (isConnectedTo(action, index, L"End" + delta)) return now.toOwnAxes(now.end - start.end);
    // A name without a prefix counts as a change of the base point.
    if (isConnectedTo(action, index, L"Base" + delta) || isConnectedTo(action, index, delta)) {
      return now.toOwnAxes(now.base - start.base);
    }
    return {};
  };
  // Connection 0 supplies only X and connection 1 only Y. If the end moved by (3, 4) and only
  // EndXDelta is connected, the change is (3, 0).
  const OdGeVector3d change{connectedChange(0, L"XDelta").x, connectedChange(1, L"YDelta").y};
  return overridden(action, now, restrictedTo(action.distanceType, change));
}

double changeOfAngle(const ParameterPose& start, const ParameterPose& now) {
  return start.span().angleTo(now.span());
}

double scaleFactor(const OdDbBlockScaleAction& action, const ParameterPose& start, const ParameterPose& now) {
  const OdGeVector3d before = restrictedTo(action.distanceType, start.toOwnAxes(start.span()));
  const OdGeVector3d after = restrictedTo(action.distanceType, now.toOwnAxes(now.span()));
  // A zero length before would divide by zero, and one after would collapse the geometry to a
  // point; a factor of 1 leaves it alone. With kX, a span going from (2, 5) to (6, 5) gives 3.
  return before.isZeroLength() || after.isZeroLength() ? 1 : after.length() / before.length();
}

ArrayStep arrayStep(const OdDbBlockArrayAction& action, const ParameterPose& pose, bool hasRows) {
  // Without rows the copies run along the span itself, whatever its direction, and the row fields
  // keep their defaults of no offset and one row.
  if (!hasRows) {
    return {.objectIds = action.objectIds,
            .columnOffset = pose.span().normal() * action.columnOffset,
            .columns = OdDbBlockArrayAction::timesThatFit(action.columnOffset, pose.span().length())};
  }
  // With rows, each axis is counted apart and takes its direction from the span. A column offset
  // of 10 and a span of -35 in X give steps of -10 and 3 columns.
  const OdGeVector3d span = pose.toOwnAxes(pose.span());
  return {.objectIds = action.objectIds,
          .columnOffset = pose.fromOwnAxes({std::copysign(action.columnOffset, span.x), 0}),
          .rowOffset = pose.fromOwnAxes({0, std::copysign(action.rowOffset, span.y)}),
          .columns = OdDbBlockArrayAction::timesThatFit(action.columnOffset, span.x),
          .rows = OdDbBlockArrayAction::timesThatFit(action.rowOffset, span.y)};
}

}  // namespace

BlockEvaluation::BlockEvaluation(const OdDbEvalGraph& graph, const PropertyValues& values) {
  gatherElements(graph);
  for (const OdDbEvalNodeId nodeId : visitingOrder(graph)) {
    odCheckUserBreak();
    Element& element = elements_.at(nodeId);
    // The visiting order has brought the action's parameter to its final pose by now, as far as
    // the edges tell.
    if (const auto action = element.node.as<OdDbBlockAction>()) {
      runAction(*action);
      continue;
    }
    const auto parameter = element.node.as<OdDbBlockParameter>();
    for (const ParameterProperty& property : propertiesOf(parameter)) {
      // Values go on top of what earlier actions did to the pose. Only `now` takes them;
      // `withoutValues` must stay free of them for start() to work.
      if (const auto set = values.find(property.key()); set != values.end()) {
        element.now.take(property, set->second);
      }
    }
    // This has to follow the values, as one of them may have just set the state.
    if (const auto visibility = parameter.as<OdDbBlockVisibilityParameter>()) {
      applyVisibility(*visibility, element.now.visibilityState);
    }
  }
}

ParameterPose BlockEvaluation::Element::start() const {
  const auto parameter = node.as<OdDbBlockParameter>();
  // With chainActions, movement caused by other actions counts as the parameter's own change and
  // is passed on; otherwise only the set values count. If an action moves the end by 5 and a value
  // then adds 3, its actions see 8 with chaining and 3 without.
  return parameter && parameter->chainActions ? ParameterPose::definitionOf(*parameter) : withoutValues;
}

OdDbEvalVariant BlockEvaluation::read(const ParameterProperty& property) const {
  const auto found = elements_.find(property.key().nodeId);
  // A node that was not gathered reads as an empty variant.
  return found == elements_.end() ? OdDbEvalVariant() : found->second.now.read(property);
}

void BlockEvaluation::gatherElements(const OdDbEvalGraph& graph) {
  const OdGeVector3d basePoint = graph.basePoint().asVector();
  for (const OdDbEvalNodeId nodeId : graph.getAllNodes()) {
    const auto node = graph.getNode<OdDbBlockElement>(nodeId);
    ParameterPose pose;
    if (const auto parameter = node.as<OdDbBlockParameter>()) {
      pose = ParameterPose::definitionOf(*parameter);
    } else if (const auto action = node.as<OdDbBlockBasePointAction>()) {
      // Poses are relative to the block's base point, so the action's point has to be made so too.
      pose.base = action->basePoint - basePoint;
    } else if (!node.as<OdDbBlockAction>()) {
      // Other nodes, such as grips, take no part in the run.
      continue;
    }
    // Both poses start out equal; they part only when a value is taken.
    elements_.emplace(nodeId, Element{node, pose, pose});
    // Actions list their targets by object id, while the elements are kept by node id.
    nodeIds_.emplace(node->objectId(), nodeId);
  }
}

// The order of the edges, with ties going by node id.
OdArray<OdDbEvalNodeId> BlockEvaluation::visitingOrder(const OdDbEvalGraph& graph) const {
  std::unordered_map<OdDbEvalNodeId, OdArray<OdDbEvalNodeId>> followers;
  std::unordered_map<OdDbEvalNodeId, int> awaited;
  for (const OdDbEvalGraph::Edge& edge : graph.edges()) {
    // An edge from a node that was not gathered would keep its follower waiting for ever.
    // Invertible edges set no order, so a loop through one is no cycle.
    if (edge.invertible || !elements_.contains(edge.from) || !elements_.contains(edge.to)) continue;
    followers[edge.from].push_back(edge.to);
    // A repeated edge is counted here as often as it is listed among the followers, so the count
    // still comes down to zero.
    ++awaited[edge.to];
  }
  // The set hands out the lowest id first, which makes the order repeatable. With edges 5 to 2 and
  // 1 to 2, the order is 1, 5, 2.
  std::set<OdDbEvalNodeId> ready;
  for (const auto& [nodeId, element] : elements_) {
    if (!awaited.contains(nodeId)) ready.insert(nodeId);
  }
  OdArray<OdDbEvalNodeId> order;
  while (!ready.empty()) {
    order.push_back(ready.extract(ready.begin()).value());
    for (const OdDbEvalNodeId follower : followers[order.back()]) {
      if (--awaited[follower] == 0) ready.insert(follower);
    }
  }
  // Nodes on a cycle, and those behind it, never become ready, so the order comes out short.
  if (order.size() < elements_.size()) throw OdError(eCyclicDependency);
  return order;
}

void BlockEvaluation::runAction(const OdDbBlockAction& action) {
  const auto found = elements_.find(action.parameterNodeId());
  if (found == elements_.end()) return;
  const Element& parameter = found->second;
  const ParameterPose start = parameter.start();
  // A reference will do, because findTarget() keeps an action from moving its own parameter while
  // this is in use.
  const ParameterPose& now = parameter.now;
  const auto transformAll = [&](const OdGeMatrix3d& matrix) { transform(action, action.objectIds, matrix); };

  if (const auto* move = OdDbBlockMoveAction::cast(&action)) {
    transformAll(OdGeMatrix3d::translation(displacement(*move, start, now)));
  } else if (const auto* plainStretch = OdDbBlockStretchAction::cast(&action)) {
    stretch(*plainStretch, displacement(*plainStretch, start, now));
  } else if (const auto* polarStretch = OdDbBlockPolarStretchAction::cast(&action)) {
    runPolarStretch(*polarStretch, parameter);
  } else if (const auto* scale = OdDbBlockScaleAction::cast(&action)) {
    transformAll(OdGeMatrix3d::scaling(scaleFactor(*scale, start, now), centreOf(*scale, parameter)));
  } else if (const auto* rotate = OdDbBlockRotateAction::cast(&action)) {
    transformAll(OdGeMatrix3d::rotation(changeOfAngle(start, now), centreOf(*rotate, parameter)));
  } else if (const auto* array = OdDbBlockArrayAction::cast(&action)) {
    // An array only adds a step; it moves no element's pose.
    steps_.emplace_back(arrayStep(*array, now, parameter.node->isKindOf(OdDbBlockXYParameter::desc())));
  } else if (OdDbBlockFlipAction::cast(&action) && now.flipped && !now.span().isZeroLength()) {
    transformAll(OdGeMatrix3d::mirroring(now.base, now.end));
  }
}

void BlockEvaluation::runPolarStretch(const OdDbBlockPolarStretchAction& action, const Element& parameter) {
  const ParameterPose start = parameter.start();
  const ParameterPose& now = parameter.now;
  // When the action follows the base point, the end point is the one that stays fixed, and the
  // other way round.
  const bool followsBase = isConnectedTo(action, 0, L"BaseXDelta");
  // A value moves the parameter's end point even where that is the fixed end of the action.
  const OdGePoint3d fixedEnd = followsBase ? parameter.withoutValues.end : now.base;
  const auto turn = OdGeMatrix3d::rotation(changeOfAngle(start, now), fixedEnd);
  // The turn must come before the stretch, whose offset lies along the span as it is after
  // turning.
  transform(action, action.objectIds, turn);
  transform(action, action.rotatedIds, turn);

  // This points from the fixed end to the moving one.
  const OdGeVector3d outwards = (followsBase ? -now.span() : now.span()).normal();
  // Negative when the parameter has become shorter: from 10 to 7 gives -3, which pulls the moving
  // end inwards.
  const double growth = now.span().length() - start.span().length();
  stretch(action, overridden(action, now, now.toOwnAxes(outwards * growth)));
}

OdGePoint3d BlockEvaluation::centreOf(const OdDbBlockBasePointAction& action,
                                      const Element& parameter) const {
  // The independent base is the pose of the action's own element, so it follows when other actions
  // move it.
  if (action.independentBase) return elements_.at(nodeIds_.at(action.objectId())).now.base;
  const ParameterPose& now = parameter.now;
  const auto twoPoint = parameter.node.as<OdDbBlock2PtParameter>();
  const bool atMidpoint = twoPoint && twoPoint->baseLocation == OdDbBlock2PtParameter::kMidPoint;
  // The offset is stored in the parameter's axes, and the frame turns it with the parameter.
  return (atMidpoint ? midpoint(now.base, now.end) : now.base) + now.frame * action.baseOffset;
}

void BlockEvaluation::transform(const OdDbBlockAction& action, const OdDbObjectIdArray& objectIds,
                                const OdGeMatrix3d& matrix) {
  // An unchanged parameter ends here, so it leaves no step behind.
  if (matrix.isIdentity()) return;
  // The step refers to the id list instead of copying it, so the list must belong to the node and
  // not be a temporary.
  steps_.emplace_back(TransformStep{objectIds, matrix});
  for (const OdDbObjectId id : objectIds) {
    const auto node = nodeIds_.find(id);
    // Ids that belong to no element are geometry, for which the recorded step is enough.
    if (Element* element = node == nodeIds_.end() ? nullptr : findTarget(action, node->second)) {
      element->now.transformBy(matrix);
      // Moving both poses alike keeps this movement out of what the target's set values have
      // changed.
      element->withoutValues.transformBy(matrix);
    }
  }
}

void BlockEvaluation::stretch(const OdDbBlockFramedAction& action, const OdGeVector3d& offset) {
  if (offset.isZeroLength()) return;
  steps_.emplace_back(StretchStep{action.geometryPoints, offset});
  for (const auto& [nodeIds, indices] : action.elementPoints) {
    for (const OdDbEvalNodeId nodeId : nodeIds) {
      Element* const element = findTarget(action, nodeId);
      if (!element) continue;
      // The indices pick the points that move: with only 1, a parameter's end point shifts and its
      // base stays.
      element->now.stretch(indices, offset);
      element->withoutValues.stretch(indices, offset);
    }
  }
}

// An action leaves its own parameter alone, which has made the change already.
BlockEvaluation::Element* BlockEvaluation::findTarget(const OdDbBlockAction& action, OdDbEvalNodeId nodeId) {
  const auto found = elements_.find(nodeId);
  return found == elements_.end() || nodeId == action.parameterNodeId() ? nullptr : &found->second;
}

void BlockEvaluation::applyVisibility(const OdDbBlockVisibilityParameter& parameter,
                                      const OdString& stateName) {
  const auto state = std::find_if(parameter.states.begin(), parameter.states.end(),
                                  [&](const auto& candidate) { return candidate.name == stateName; });
  // A state name that is not in the list adds no step, so the parameter then decides nothing.
  if (state != parameter.states.end())
    visibilitySteps_.push_back({parameter.controlledObjects, state->visibleObjects});
}

}  // namespace dynblock
