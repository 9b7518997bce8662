#include "kit/dynblock/OdDbEvalGraph.h"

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
  nodes_.emplace_hint(nodes_.end(), node.nodeId_, database()->addOdDbObject(node, objectId()));
  return node.nodeId_;
}

OdDbEvalNodeId OdDbEvalGraph::lastNodeId() const {
  return readField(nodes_).empty() ? 0 : nodes_.rbegin()->first;
}

OdArray<OdDbEvalNodeId> OdDbEvalGraph::getAllNodes() const {
  OdArray<OdDbEvalNodeId> nodeIds;
  for (const auto& [nodeId, id] : readField(nodes_)) nodeIds.push_back(nodeId);
  return nodeIds;
}

OdDbObjectId OdDbEvalGraph::objectIdOf(OdDbEvalNodeId nodeId) const {
  const auto found = readField(nodes_).find(nodeId);
  return found == nodes_.end() ? OdDbObjectId() : found->second;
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
    if (nodeId == 0 || !nodes_.emplace(nodeId, id).second) filer.fail();
    if (const auto node = id.openObject<OdDbEvalExpr>()) node->nodeId_ = nodeId;
  }
  filer.read(edges_);
  return filer.filerStatus();
}

void OdDbEvalGraph::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbObject::dwgOutFields(filer);
  filer.write(countOf(nodes_));
  for (const auto& [nodeId, id] : nodes_) filer.write(nodeId, id);
  filer.write(edges_);
}

void OdDbEvalGraph::appendOwnedIds(OdDbObjectIdArray& ids) const {
  OdDbObject::appendOwnedIds(ids);
  for (const auto& [nodeId, id] : nodes_) ids.push_back(id);
}
