#include "kit/dynblock/OdDbVariPartReference.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/LookupColumn.h"
#include "kit/dynblock/ReferenceValues.h"
#include "kit/dynblock/Representation.h"

using namespace dynblock;

namespace {

OdDbObjectId definitionOf(const OdDbBlockReference& reference) {
  const OdDbObjectId represented = OdDbVariPartReference::representedBlock(reference.blockTableRecord());
  return represented.isNull() ? reference.blockTableRecord() : represented;
}

OdArray<ParameterProperty> allPropertiesOf(const OdDbEvalGraph& graph) {
  OdArray<ParameterProperty> all;
  for (const OdDbEvalNodeId nodeId : graph.getAllNodes()) {
    for (ParameterProperty& property : propertiesOf(graph.getNode<OdDbBlockParameter>(nodeId))) {
      all.push_back(std::move(property));
    }
  }
  return all;
}

// What the graph, as it is now, makes of the stored values.
PropertyValues acceptedValues(const OdDbEvalGraph& graph, const PropertyValues& stored) {
  PropertyValues accepted;
  for (const auto& [key, value] : stored) {
    const std::optional<ParameterProperty> property = findProperty(graph, key);
    if (const auto snapped = property ? property->accept(value) : std::nullopt) accepted[key] = *snapped;
  }
  return accepted;
}

OdDbBlkParamPropertyDescriptor descriptorOf(const OdDbEvalGraph& graph, const ParameterProperty& property) {
  OdDbBlkParamPropertyDescriptor descriptor{
      .name = property.name,
      .description = property.description,
      .connection = connectionOf(property.quantity),
      .type = property.type(),
      .show = property.parameter->showProperties,
      .allowedValues = property.allowedValues(),
  };
  if (property.quantity == Quantity::kLookup) {
    const LookupColumn column(graph, *property.parameter);
    descriptor.readOnly = column.isReadOnly();
    descriptor.allowedValues = column.allowedValues();
  } else if (property.quantity == Quantity::kAngle) {
    descriptor.units = OdDbBlkParamPropertyDescriptor::kAngular;
  } else if (descriptor.type == OdDb::kDwgReal) {
    descriptor.units = OdDbBlkParamPropertyDescriptor::kDistance;
  }
  return descriptor;
}

// The values that setting a property comes to.
PropertyValues valuesToSet(const OdDbEvalGraph& graph, const PropertyKey& key, const OdDbEvalVariant& value) {
  const std::optional<ParameterProperty> property = findProperty(graph, key);
  if (!property) throw OdError(eKeyNotFound);
  if (key.quantity == Quantity::kLookup) {
    const LookupColumn column(graph, *property->parameter);
    if (column.isReadOnly()) throw OdError(eNotApplicable);
    if (const auto inputs = column.inputsOf(value)) return *inputs;
  } else if (const auto accepted = property->accept(value)) {
    return {{key, *accepted}};
  }
  throw OdError(eInvalidInput);
}

// Copies of a reference share its representation until their values part.
void eraseUnusedAmong(OdDbObjectIdArray blockIds) {
  while (!blockIds.empty()) {
    const OdDbObjectId blockId = blockIds.back();
    blockIds.pop_back();
    if (OdDbVariPartReference::representedBlock(blockId).isNull()) continue;
    const auto block = blockId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
    if (block->hasBlockReferences()) continue;
    // It may hold the last references to other representations.
    for (const OdDbObjectId id : block->entityIds()) {
      if (const auto nested = id.openObject<OdDbBlockReference>()) {
        blockIds.push_back(nested->blockTableRecord());
      }
    }
    block->erase();
  }
}

// Without values the reference shows the definition itself.
void reshape(OdDbBlockReference& reference, const PropertyValues& values) {
  const OdDbObjectId formerBlockId = reference.blockTableRecord();
  OdDbObjectId blockId = definitionOf(reference);
  if (!values.empty()) {
    blockId = addRepresentation(blockId, BlockEvaluation(*OdDbEvalGraph::ofBlock(blockId), values));
  }
  writeReferenceValues(reference, values);
  if (blockId == formerBlockId) return;
  reference.setBlockTableRecord(blockId);
  reference.updateAttributes();
  eraseUnusedAmong({formerBlockId});
}

// Runs a change of the reference as a transaction.
OdResult change(OdDbObjectId referenceId, const std::function<void(OdDbBlockReference&)>& body) {
  if (!referenceId.isValid()) return eUnknownObjectId;
  try {
    OdDbTransaction transaction(*referenceId.database());
    body(*referenceId.safeOpenObject<OdDbBlockReference>(OdDb::kForWrite));
    transaction.commit();
    return eOk;
  } catch (const OdError& error) {
    return error.code();
  }
}

}  // namespace

// The evaluated properties of one reference. They are shared and kept while its graph and values stay the
// same, so that reading them all takes one evaluation.
class OdDbVariPartReferenceProperty::Readings {
 public:
  explicit Readings(OdDbObjectId id) : referenceId(id) {}

  OdDbEvalVariant of(const PropertyKey& key) {
    const auto reference = referenceId.openObject<OdDbBlockReference>();
    const auto graph = reference ? OdDbEvalGraph::ofBlock(definitionOf(*reference)) : nullptr;
    if (!graph) return {};
    const OdDbObjectId valuesId = referenceValuesId(*reference);
    if (graph->objectId() != graphId_ || valuesId != valuesId_) {
      graphId_ = graph->objectId();
      valuesId_ = valuesId;
      evaluate(*graph, readReferenceValues(*reference));
    }
    return readings_[key];
  }

  const OdDbObjectId referenceId;

 private:
  void evaluate(const OdDbEvalGraph& graph, const PropertyValues& stored) {
    readings_.clear();
    try {
      const BlockEvaluation evaluation(graph, acceptedValues(graph, stored));
      for (const ParameterProperty& property : allPropertiesOf(graph)) {
        readings_[property.key()] = property.quantity == Quantity::kLookup
                                        ? LookupColumn(graph, *property.parameter).read(evaluation)
                                        : evaluation.read(property);
      }
    } catch (const OdError&) {
      // A graph that cannot run has nothing to read; setting a value tells why.
    }
  }

  OdDbObjectId graphId_;
  OdDbObjectId valuesId_;
  PropertyValues readings_;
};

PropertyKey OdDbVariPartReferenceProperty::key() const {
  return {nodeId_, *quantityOf(source_.descriptor.connection)};
}

OdDbEvalVariant OdDbVariPartReferenceProperty::value() const { return readings_->of(key()); }

OdResult OdDbVariPartReferenceProperty::setValue(const OdDbEvalVariant& value) {
  return change(readings_->referenceId, [&](OdDbBlockReference& reference) {
    const auto graph = OdDbEvalGraph::ofBlock(definitionOf(reference));
    if (!graph) throw OdError(eKeyNotFound);
    PropertyValues values = valuesToSet(*graph, key(), value);
    values.merge(acceptedValues(*graph, readReferenceValues(reference)));
    reshape(reference, values);
  });
}

OdDbBlkParamProperty OdDbObtainVariPartReferenceProperty(const OdDbVariPartReferenceProperty& property) {
  return property.source_;
}

bool OdDbVariPartReference::isDynamicBlock(OdDbObjectId blockId) {
  return static_cast<bool>(OdDbEvalGraph::ofBlock(blockId));
}

OdDbObjectId OdDbVariPartReference::representedBlock(OdDbObjectId blockId) {
  const auto block = blockId.openObject<OdDbBlockTableRecord>();
  const OdResBufList tag = block ? block->xData(kRepBTagApp) : OdResBufList();
  const OdDbObjectId* const id = tag.empty() ? nullptr : tag.back().getIf<OdDbObjectId>();
  return id && id->openObject<OdDbBlockTableRecord>() ? *id : OdDbObjectId();
}

OdDbObjectId OdDbVariPartReference::dynamicBlockTableRecord() const {
  const auto reference = referenceId_.openObject<OdDbBlockReference>();
  return reference ? definitionOf(*reference) : OdDbObjectId();
}

bool OdDbVariPartReference::isDynamicBlock() const {
  const auto reference = referenceId_.openObject<OdDbBlockReference>();
  if (!reference) return false;
  const OdDbObjectId blockId = reference->blockTableRecord();
  return isDynamicBlock(blockId) || !representedBlock(blockId).isNull();
}

OdArray<OdDbVariPartReferenceProperty> OdDbVariPartReference::getBlockProperties() const {
  const auto graph = OdDbEvalGraph::ofBlock(dynamicBlockTableRecord());
  if (!graph) return {};
  const auto readings = std::make_shared<OdDbVariPartReferenceProperty::Readings>(referenceId_);
  OdArray<OdDbVariPartReferenceProperty> properties;
  for (const ParameterProperty& property : allPropertiesOf(*graph)) {
    const OdDbBlockParameter& parameter = *property.parameter;
    properties.push_back(
        {readings, parameter.nodeId(), {parameter.objectId(), descriptorOf(*graph, property)}});
  }
  return properties;
}

OdResult OdDbVariPartReference::resetBlock() {
  return change(referenceId_, [](OdDbBlockReference& reference) { reshape(reference, {}); });
}

OdArray<OdDbEvalNodeId> OdDbVariPartReference::valuedNodeIds() const {
  OdArray<OdDbEvalNodeId> nodeIds;
  if (const auto reference = referenceId_.openObject()) {
    for (const auto& [key, value] : readReferenceValues(*reference)) {
      if (nodeIds.empty() || nodeIds.back() != key.nodeId) nodeIds.push_back(key.nodeId);
    }
  }
  return nodeIds;
}

void OdDbVariPartReference::clearValues(OdDbEvalNodeId nodeId) {
  if (!contains(valuedNodeIds(), nodeId)) return;
  const OdDbLayerLockOverride unlocked(*referenceId_.database());
  const auto reference = referenceId_.safeOpenObject(OdDb::kForWrite);
  PropertyValues values = readReferenceValues(*reference);
  std::erase_if(values, [&](const auto& entry) { return entry.first.nodeId == nodeId; });
  writeReferenceValues(*reference, values);
}

OdResult OdDbUpdateDynamicBlockReference(const OdDbVariPartReference& dynamicReference) {
  const OdDbObjectId id = dynamicReference.referenceId();
  if (!id.isValid()) return eUnknownObjectId;
  const OdDbLayerLockOverride unlocked(*id.database());
  const OdResult result = change(id, [](OdDbBlockReference& reference) {
    const auto graph = OdDbEvalGraph::ofBlock(definitionOf(reference));
    reshape(reference, graph ? acceptedValues(*graph, readReferenceValues(reference)) : PropertyValues());
  });
  if (result != eOk) OdDbVariPartReference(id).resetBlock();
  return result;
}

void eraseUnusedRepresentations(OdDbDatabase& database) {
  eraseUnusedAmong(database.getBlockTableId().safeOpenObject<OdDbBlockTable>()->recordIds());
}

void eraseRepresentationsOf(const OdDbObjectIdArray& erasedIds) {
  OdDbObjectIdSet blockIds;
  for (const OdDbObjectId id : erasedIds) {
    if (const auto reference = id.openObject<OdDbBlockReference>(OdDb::kForRead, OdDb::kWithErased)) {
      blockIds.insert(reference->blockTableRecord());
    }
  }
  eraseUnusedAmong({blockIds.begin(), blockIds.end()});
}
