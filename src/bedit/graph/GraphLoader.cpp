#include <algorithm>
#include <span>
#include <vector>

#include "bedit/CTzBeditData.h"
#include "bedit/graph/ActionNodes.h"
#include "bedit/graph/BlockGraph.h"
#include "bedit/graph/GripNodes.h"
#include "bedit/graph/LastResult.h"
#include "bedit/graph/ParameterNodes.h"
#include "common/OpenHelpers.h"
#include "common/Tolerance.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"

namespace {

// A node that the node of a loaded element names: a grip of a parameter, with the element's grip index that
// it takes, or the parameter of an action.
struct NodeLink {
  OdDbEvalNodeId nodeId = 0;
  std::uint16_t gripIndex = 0;
};

// By the element's grip index; 0 where there is no grip.
OdArray<OdDbEvalNodeId> gripNodeIds(const OdDbBlockParameter& node,
                                    const KyDbBlockGripParameterEntity& parameter) {
  if (const auto* onePoint = OdDbBlock1PtParameter::cast(&node)) return {onePoint->gripId};
  const auto& listed = OdDbBlock2PtParameter::cast(&node)->gripIds;
  if (parameter.getGripLimit() < 2) return {listed[0] != 0 ? listed[0] : listed[1]};
  OdArray<OdDbEvalNodeId> nodeIds;
  for (int index = 0; index < parameter.getGripLimit(); ++index) {
    nodeIds.push_back(listed[swappedGripIndex(index)]);
  }
  return nodeIds;
}

OdArray<NodeLink> gripLinks(const OdDbBlockParameter& node, const KyDbBlockParameterEntity* element) {
  const auto* parameter = dynamic_cast<const KyDbBlockGripParameterEntity*>(element);
  if (!parameter) return {};
  const OdArray<OdDbEvalNodeId> nodeIds = gripNodeIds(node, *parameter);
  OdArray<NodeLink> links;
  for (int index = 0; index < countOf(nodeIds); ++index) {
    if (nodeIds[index] != 0) links.push_back({nodeIds[index], static_cast<std::uint16_t>(index)});
  }
  return links;
}

// Far from the origin, rounding alone would part a grip from its point.
void dropRoundingOffset(KyDbBlockGripEntity& grip) {
  const OdGePoint3d base = grip.getBase();
  const OdGePoint3d position = grip.getPosition();
  if (equalWithTol(base.x, position.x) && equalWithTol(base.y, position.y) &&
      equalWithTol(base.z, position.z)) {
    grip.setOffset({});
  }
}

class GraphLoader {
 public:
  GraphLoader(const OdDbEvalGraph& graph, CTzBeditData& data, const OdDbIdMapping& idMap,
              const OdGeVector3d& basePoint)
      : graph_(graph), data_(data), idMap_(idMap), basePoint_(basePoint) {}

  void load(int currentState) {
    data_.forgetElements();
    const OdArray<OdDbEvalNodeId> nodeIds = graph_.getAllNodes();
    nodeCopies_.reserve(nodeIds.size());
    for (const OdDbEvalNodeId nodeId : nodeIds) loadNode(graph_.getNode(nodeId));
    std::ranges::sort(nodeCopies_);
    attachLoadedGrips();
    linkLoadedActions();
    loadVisibilityStates(currentState);
  }

 private:
  // An element that loading made, and the nodes that its node names.
  struct NodeRecord {
    OdDbObjectId elementId;
    // Where its links lie in links_.
    std::size_t firstLink = 0;
    std::size_t linkCount = 0;
  };
  // Ascending by node id, as the graph lists its nodes.
  using NodeTable = std::vector<std::pair<OdDbEvalNodeId, NodeRecord>>;

  // Null when the table has no such node.
  template <class Table>
  static auto* recordOf(Table& table, OdDbEvalNodeId nodeId) {
    const auto found = std::ranges::lower_bound(table, nodeId, {}, &NodeTable::value_type::first);
    return found == table.end() || found->first != nodeId ? nullptr : &found->second;
  }
  std::span<const NodeLink> linksOf(const NodeRecord& record) const {
    return {links_.data() + record.firstLink, record.linkCount};
  }
  static OdDbObjectId elementOf(const NodeTable& table, OdDbEvalNodeId nodeId) {
    const NodeRecord* const record = recordOf(table, nodeId);
    return record ? record->elementId : OdDbObjectId();
  }

  // Ids that neither the map nor the loaded nodes know are dropped.
  OdDbObjectIdArray mapped(const OdDbObjectIdArray& ids) const {
    OdDbObjectIdArray copies;
    copies.reserve(ids.size());
    for (const OdDbObjectId id : ids) {
      if (const auto found = idMap_.find(id); found != idMap_.end()) {
        copies.push_back(found->second);
      } else if (const auto node = std::ranges::lower_bound(nodeCopies_, id, {}, &NodeCopy::first);
                 node != nodeCopies_.end() && node->first == id) {
        copies.push_back(node->second);
      }
    }
    return copies;
  }
  // Actions often hold the same objects, and then the map is read, and the live ones told, for the first of
  // them only: nothing is erased while actions are linked.
  const OdDbSharedIdArray& mappedLive(const OdDbSharedIdArray& ids) const {
    return lastMapped_.of(ids, [&] { return OdDbSharedIdArray(liveIds(mapped(ids))); });
  }

  void loadNode(const OdSmartPtr<OdDbEvalExpr>& node) {
    if (const auto onePoint = node.as<OdDbBlock1PtParameter>()) return loadOnePointParameter(*onePoint);
    if (const auto twoPoint = node.as<OdDbBlock2PtParameter>()) return loadTwoPointParameter(*twoPoint);
    if (const auto grip = node.as<OdDbBlockGrip>()) return loadGrip(*grip);
    if (const auto action = node.as<OdDbBlockAction>()) return loadAction(*action);
  }

  // The editor has one base point and one set of states. A copy of either parameter, which is saved like any
  // element but has no states, does not take the place of the original.
  void loadOnePointParameter(const OdDbBlock1PtParameter& node) {
    const auto element = makeParameterElement(node, basePoint_);
    const OdDbObjectId id = addElement(element, node, parameters_, gripLinks(node, element.get()));
    if (const auto* visibility = OdDbBlockVisibilityParameter::cast(&node)) {
      if (visibility->states.empty() && !data_.visibilityParams.empty()) return;
      data_.visibilityParamId = id;
      data_.addVisibilityParameter(id);
    } else if (OdDbBlockBasepointParameter::cast(&node) && data_.basePointParamId.isNull()) {
      data_.basePointParamId = id;
    }
  }

  void loadTwoPointParameter(const OdDbBlock2PtParameter& node) {
    const auto element = makeParameterElement(node, basePoint_);
    addElement(element, node, parameters_, gripLinks(node, element.get()));
  }
  void loadGrip(const OdDbBlockGrip& node) {
    addElement(makeGripElement(node, basePoint_), node, grips_, {});
  }
  void loadAction(const OdDbBlockAction& node) {
    OdArray<NodeLink> links;
    if (node.parameterNodeId() != 0) links.push_back({node.parameterNodeId()});
    addElement(makeActionElement(node, basePoint_), node, actions_, std::move(links));
  }

  // A node of a kind that the module does not author has no element, and leaves no trace.
  OdDbObjectId addElement(const OdSmartPtr<KyDbBlockElementEntity>& element, const OdDbBlockElement& node,
                          NodeTable& table, OdArray<NodeLink> links) {
    if (!element) return {};
    element->restoreName(node.name);
    element->setNodeId(node.nodeId());
    const OdDbObjectId id = appendElementToModelSpace(*element);
    table.emplace_back(node.nodeId(), NodeRecord{id, links_.size(), links.size()});
    links_.insert(links_.end(), links.begin(), links.end());
    convertedNodes_.push_back(node.objectId());
    nodeCopies_.emplace_back(node.objectId(), id);
    lastMapped_.forget();
    return id;
  }

  OdDbObjectId appendElementToModelSpace(KyDbBlockElementEntity& element) const {
    OdDbDatabase& database = data_.database();
    element.setDatabaseDefaults(&database);
    return openModelSpace(&database, OdDb::kForWrite)->appendOdDbEntity(element);
  }

  // Grips that no parameter claims do not stay.
  void attachLoadedGrips() {
    for (const auto& [nodeId, record] : parameters_) {
      const auto parameter = record.elementId.openObject<KyDbBlockGripParameterEntity>(OdDb::kForWrite);
      if (!parameter) continue;
      for (const NodeLink& link : linksOf(record)) attachGrip(*parameter, link.nodeId, link.gripIndex);
      parameter->countNoActGrip();
    }
    for (const auto& [nodeId, record] : grips_) {
      if (!record.elementId.isNull()) record.elementId.safeOpenObject(OdDb::kForWrite)->erase();
    }
  }

  void attachGrip(KyDbBlockGripParameterEntity& parameter, OdDbEvalNodeId nodeId, int index) {
    const auto grip = elementOf(grips_, nodeId).openObject<KyDbBlockGripEntity>(OdDb::kForWrite);
    if (!grip) return;
    recordOf(grips_, nodeId)->elementId = {};
    // Being adopted gives a grip its default name.
    const OdString name = grip->getName();
    parameter.addGrip(*grip, index);
    grip->restoreName(name);
    dropRoundingOffset(*grip);
  }

  void linkLoadedActions() const {
    data_.actionMaps.reserve(actions_.size());
    for (const auto& [nodeId, record] : actions_) {
      const auto node = graph_.getNode<OdDbBlockAction>(nodeId);
      const auto action = record.elementId.safeOpenObject<KyDbBlockActionEntity>(OdDb::kForWrite);
      if (const auto table = node.as<OdDbBlockLookupAction>()) {
        linkColumns(*table, *action.as<KyDbBlockLookupActionEntity>());
        continue;
      }
      action->setSharedActionObjectIds(mappedLive(node->objectIds));
      if (const auto polarStretch = node.as<OdDbBlockPolarStretchAction>()) {
        action.as<KyDbBlockPolarStretchActionEntity>()->setRotateObjectIds(
            mappedLive(polarStretch->rotatedIds).ids());
      }
      action->updateObjectIds(true);
      for (const NodeLink& link : linksOf(record)) {
        const OdDbObjectId parameterId = elementOf(parameters_, link.nodeId);
        if (!parameterId.isNull()) action->setParameterId(parameterId, true);
      }
    }
  }

  void linkColumns(const OdDbBlockLookupAction& node, KyDbBlockLookupActionEntity& action) const {
    OdArray<OdDbBlockLookupAction::ColumnInfo> columns = node.getColumnsInfo();
    for (auto& column : columns) column.parameterId = elementOf(parameters_, column.nodeId);
    action.setColumnInfo(std::move(columns));
  }

  // A node lists what each state shows, an element what it hides.
  void loadVisibilityStates(int currentState) const {
    for (const OdDbObjectId id : data_.visibilityParams) {
      const auto parameter = id.safeOpenObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite);
      const auto node = graph_.getNode<OdDbBlockVisibilityParameter>(parameter->getNodeId());
      const OdDbObjectIdArray alwaysShown = {id, parameter->getGripObjectId(0), data_.basePointParamId};
      OdArray<KyVisState> states;
      for (const OdDbBlockVisibilityParameter::State& state : node->states) {
        OdDbObjectIdArray hidden = withoutIds(node->controlledObjects, state.visibleObjects);
        for (const OdDbObjectId nodeId : withoutIds(convertedNodes_, state.visibleNodes)) {
          hidden.push_back(nodeId);
        }
        states.push_back({state.name, withoutIds(liveIds(mapped(hidden)), alwaysShown)});
      }
      parameter->setVisStates(std::move(states));
      parameter->countNoActGrip();
      parameter->setCurrentState(currentState);
    }
  }

  const OdDbEvalGraph& graph_;
  CTzBeditData& data_;
  const OdDbIdMapping& idMap_;
  // A node and the element made of it, by node, once all are loaded. A block's graph has as many nodes as it
  // has elements, and a list takes one allocation where the map would take one for each.
  using NodeCopy = std::pair<OdDbObjectId, OdDbObjectId>;
  std::vector<NodeCopy> nodeCopies_;
  // A list of ids and what the map made of it.
  mutable LastResult<OdDbSharedIdArray, OdDbSharedIdArray> lastMapped_;
  OdGeVector3d basePoint_;
  NodeTable parameters_;
  NodeTable grips_;  // null once a parameter claims them
  NodeTable actions_;
  // The links of all records, each record's together, which spares an allocation for each.
  std::vector<NodeLink> links_;
  OdDbObjectIdArray convertedNodes_;
};

}  // namespace

void loadBlockGraph(const OdDbEvalGraph& graph, const OdDbIdMapping& idMap, int currentState,
                    const OdGeMatrix3d& baseTransform) {
  CTzBeditData* const data = getBeditData(graph.database());
  if (!data) throw OdError(eNoDocument);
  const OdDbLayerLockOverride unlocked(data->database());
  GraphLoader(graph, *data, idMap, baseTransform.origin.asVector()).load(currentState);
}
