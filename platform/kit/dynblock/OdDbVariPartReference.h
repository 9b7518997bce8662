// A reference to a dynamic block, seen through its properties.
//
// Its shape is a function of the block and of the values set on it. While any is set, it shows an anonymous
// block that represents the dynamic one. Every change is a transaction: one that fails leaves nothing behind.
#pragma once

#include <memory>

#include "kit/dynblock/OdDbEvalGraph.h"
#include "kit/dynblock/OdDbEvalVariant.h"

namespace dynblock {
struct PropertyKey;
}

// What a parameter tells about one of its properties.
struct OdDbBlkParamPropertyDescriptor {
  enum UnitsType { kNoUnits = 0, kAngular = 1, kDistance = 2, kArea = 3 };

  OdString name;
  OdString description;
  OdString connection;
  OdDb::DwgDataType type = OdDb::kDwgNull;
  UnitsType units = kNoUnits;
  bool readOnly = false;
  bool show = true;
  // Empty unless the values are a choice from a list.
  OdArray<OdDbEvalVariant> allowedValues;
};

struct OdDbBlkParamProperty {
  // The object id of the parameter's node.
  OdDbObjectId parameterId;
  OdDbBlkParamPropertyDescriptor descriptor;
};

class OdDbVariPartReferenceProperty {
 public:
  using UnitsType = OdDbBlkParamPropertyDescriptor::UnitsType;

  const OdString& propertyName() const { return source_.descriptor.name; }
  const OdString& description() const { return source_.descriptor.description; }
  OdDb::DwgDataType propertyType() const { return source_.descriptor.type; }
  UnitsType unitsType() const { return source_.descriptor.units; }
  bool readOnly() const { return source_.descriptor.readOnly; }
  bool show() const { return source_.descriptor.show; }
  const OdArray<OdDbEvalVariant>& getAllowedValues() const { return source_.descriptor.allowedValues; }

  // As the reference stands now. Empty when it or the parameter is gone, and when the graph has a cycle.
  OdDbEvalVariant value() const;

  // Snaps the value to the value set and reshapes the reference. Answers eInvalidInput for a value that the
  // property cannot take, eNotApplicable when it is read-only, or what kept the block from being evaluated.
  OdResult setValue(const OdDbEvalVariant& value);

 private:
  friend class OdDbVariPartReference;
  friend OdDbBlkParamProperty OdDbObtainVariPartReferenceProperty(const OdDbVariPartReferenceProperty&);
  class Readings;

  OdDbVariPartReferenceProperty(std::shared_ptr<Readings> readings, OdDbEvalNodeId nodeId,
                                OdDbBlkParamProperty source)
      : readings_(std::move(readings)), nodeId_(nodeId), source_(std::move(source)) {}

  dynblock::PropertyKey key() const;

  std::shared_ptr<Readings> readings_;
  OdDbEvalNodeId nodeId_;
  OdDbBlkParamProperty source_;
};

// The parameter behind a property.
OdDbBlkParamProperty OdDbObtainVariPartReferenceProperty(const OdDbVariPartReferenceProperty& property);

class OdDbVariPartReference {
 public:
  // Any id will do: that of another kind of object is not dynamic.
  explicit OdDbVariPartReference(OdDbObjectId referenceId) : referenceId_(referenceId) {}

  // Whether the block has a graph.
  static bool isDynamicBlock(OdDbObjectId blockId);
  // The block that an anonymous one is tagged as representing; null for any other block.
  static OdDbObjectId representedBlock(OdDbObjectId blockId);

  OdDbObjectId referenceId() const { return referenceId_; }
  // The block that was inserted, whatever the reference shows now.
  OdDbObjectId dynamicBlockTableRecord() const;
  // Also true while the reference shows a representation of a block that has since lost its graph.
  bool isDynamicBlock() const;

  // In the order of the parameters' nodes.
  OdArray<OdDbVariPartReferenceProperty> getBlockProperties() const;

  // Drops the values and shows the block itself again. Fails on a locked layer.
  OdResult resetBlock();

  // The nodes for which the reference holds values.
  OdArray<OdDbEvalNodeId> valuedNodeIds() const;
  // Drops the values of one node, whatever the layer. The shape follows at the next update.
  void clearValues(OdDbEvalNodeId nodeId);

 private:
  OdDbObjectId referenceId_;
};

// Reshapes a reference after its block was saved, whatever its layer. The values of parameters that are gone
// are dropped, and the others are snapped to the new value sets. When the new graph cannot be evaluated
// with them, the reference is reset and the reason answered.
OdResult OdDbUpdateDynamicBlockReference(const OdDbVariPartReference& reference);

// Erases the anonymous representations whose references are all gone.
void eraseUnusedRepresentations(OdDbDatabase& database);
// Likewise, but looks only at those that were shown by these objects, which have just been erased.
void eraseRepresentationsOf(const OdDbObjectIdArray& erasedIds);
