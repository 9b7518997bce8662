#include "kit/dynblock/OdDbEvalGraph.h"

#include <algorithm>
#include <limits>

#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbBlockParameter.h"

OdResult OdDbEvalExpr::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  fileFields({filer, true});
  return filer.filerStatus();
}

void OdDbEvalExpr::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  // A writing filer changes no field.
  const_cast<OdDbEvalExpr*>(this)->fileFields({filer, false});
}

// The graph files the node ids, so that it cannot disagree with its nodes about them.
void OdDbEvalExpr::fileFields(const FieldFiler&) {}

OdSmartPtr<OdDbEvalGraph> OdDbEvalGraph::ofBlock(OdDbObjectId blockId) {
  const OdDbObjectPtr block = blockId.openObject();
  return block ? findExtensionEntry(*block, {kBlockGraphKey}).openObject<OdDbEvalGraph>() : nullptr;
}

OdDbEvalNodeId OdDbEvalGraph::addNode(OdDbEvalExpr& node, OdDbEvalNodeId lowestId) {
  if (!database()) throw OdError(eNoDatabase);
  if (lastNodeId() == std::numeric_limits<OdDbEvalNodeId>::max()) throw OdError(eTooManyObjects);
  assertWriteEnabled();
  node.nodeId_ = std::max(lastNodeId() + 1, lowestId);
  nodes_.push_back({node.nodeId_, database()->addOdDbObject(node, objectId())});
  return node.nodeId_;
}

OdDbEvalNodeId OdDbEvalGraph::lastNodeId() const {
  return readField(nodes_).empty() ? 0 : nodes_.back().nodeId;
}

OdArray<OdDbEvalNodeId> OdDbEvalGraph::getAllNodes() const {
  OdArray<OdDbEvalNodeId> nodeIds;
  nodeIds.reserve(readField(nodes_).size());
  for (const NodeEntry& entry : nodes_) nodeIds.push_back(entry.nodeId);
  return nodeIds;
}

OdDbObjectId OdDbEvalGraph::objectIdOf(OdDbEvalNodeId nodeId) const {
  const auto found = std::ranges::lower_bound(readField(nodes_), nodeId, {}, &NodeEntry::nodeId);
  return found == nodes_.end() || found->nodeId != nodeId ? OdDbObjectId() : found->id;
}

OdGePoint3d OdDbEvalGraph::basePoint() const {
  // The class of a node is known without opening it.
  for (const auto& [nodeId, id] : readField(nodes_)) {
    if (!id.isKindOf<OdDbBlockBasepointParameter>()) continue;
    if (const auto parameter = id.openObject<OdDbBlockBasepointParameter>())
      return parameter->definitionPoint;
  }
  return OdGePoint3d::kOrigin;
}

void OdDbEvalGraph::addEdge(OdDbEvalNodeId from, OdDbEvalNodeId to, bool invertible) {
  assertWriteEnabled();
  edges_.push_back({from, to, invertible});
}

OdResult OdDbEvalGraph::dwgInFields(OdDbDwgFiler& filer) {
  OdDbObject::dwgInFields(filer);
  nodes_.clear();
  for (int left = filer.readCount(); left > 0; --left) {
    const auto nodeId = filer.next<OdDbEvalNodeId>();
    const auto id = filer.next<OdDbObjectId>();
    if (nodeId == 0) {
      filer.fail();
    } else {
      nodes_.push_back({nodeId, id});
    }
    if (const auto node = id.openObject<OdDbEvalExpr>()) node->nodeId_ = nodeId;
  }
  // Nodes out of order read as well as in order. Of a node id that comes twice, which is damage, the first
  // stays.
  std::ranges::stable_sort(nodes_, {}, &NodeEntry::nodeId);
  const auto twice = std::ranges::unique(nodes_, {}, &NodeEntry::nodeId);
  if (!twice.empty()) filer.fail();
  nodes_.erase(twice.begin(), twice.end());
  filer.read(edges_);
  return filer.filerStatus();
}

void OdDbEvalGraph::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(countOf(nodes_));
  for (const NodeEntry& entry : nodes_) filer.write(entry.nodeId, entry.id);
  filer.write(edges_);
}

void OdDbEvalGraph::appendOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::appendOwnedIds(ids);
  for (const NodeEntry& entry : nodes_) ids.push_back(entry.id);
}
