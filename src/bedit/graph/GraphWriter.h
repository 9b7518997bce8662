// One save of the authoring elements into a new graph: first the nodes, then the links between them.
#pragma once

#include <cstdint>
#include <optional>
#include <utility>

#include "bedit/graph/LastResult.h"
#include "bedit/graph/StretchFrame.h"
#include "kit/db/ObjectIdIndex.h"
#include "kit/dynblock/OdDbBlockGrip.h"
#include "kit/dynblock/OdDbBlockLookupAction.h"
#include "kit/dynblock/OdDbBlockParameter.h"

class CTzBeditData;
class KyDbBlockActionEntity;
class KyDbBlockElementEntity;
class KyDbBlockGripEntity;
class KyDbBlockGripParameterEntity;
class KyDbBlockLookupActionEntity;
class KyDbBlockParameterEntity;
class KyDbBlockVisibilityParameterEntity;

class GraphWriter {
 public:
  GraphWriter(OdDbEvalGraph& graph, const CTzBeditData& data, const OdDbObjectIdArray& geometryIds,
              const OdDbIdMapping& storedGeometry);

  void saveNodes(const OdDbObjectIdArray& elementIds);
  bool keepsEveryNodeId() const { return keepsEveryNodeId_; }
  // Answers the index of the current visibility state.
  int saveVisibilityStates() const;
  void linkParameterNodes();
  void linkActionNodes();

 private:
  void saveParameterNode(const KyDbBlockParameterEntity& parameter);
  void saveGripNode(const KyDbBlockGripEntity& grip);
  void saveActionNode(const KyDbBlockActionEntity& action);
  // The three kinds of element that have nodes, which are apart.
  enum class Kind : std::uint8_t { kParameter, kGrip, kAction };
  // An element of a kind that has no node is passed over.
  void addNodeToGraph(const OdSmartPtr<OdDbBlockElement>& node, const KyDbBlockElementEntity& element,
                      Kind kind);

  // Null, or 0, for anything that has no node of that class.
  template <class Node = OdDbBlockElement>
  OdSmartPtr<Node> nodeOf(OdDbObjectId elementId) const {
    const std::optional<std::size_t> place = savedPlaces_ ? savedPlaces_->find(elementId) : std::nullopt;
    return place ? savedNodes_[*place].as<Node>() : nullptr;
  }
  OdDbEvalNodeId nodeIdOf(OdDbObjectId elementId) const;
  // What a node holds for an object: geometry is named by its id in the block, and an element by its node.
  OdDbObjectId storedId(OdDbObjectId id) const;
  OdDbObjectIdArray storedIds(OdDbObjectIdArray ids) const;
  OdDbObjectIdArray storedGeometryShown(const OdDbObjectIdArray& hiddenIds) const;

  // The objects that an action holds, sorted out.
  struct HeldObjects {
    OdDbSharedIdArray storedIds;
    // The rest is in the order of the objects.
    OdDbObjectIdArray geometryIds;
    OdDbObjectIdArray storedGeometryIds;
    OdArray<OdSmartPtr<OdDbBlockElement>> elementNodes;
  };
  // Those of a committed list, less the erased ones. Actions often hold the same objects, and then they are
  // sorted out for the first of them only.
  const HeldObjects& heldObjects(const OdDbSharedIdArray& committedIds);

  void saveStatesOf(const KyDbBlockVisibilityParameterEntity& parameter) const;
  void linkParameterNode(const KyDbBlockGripParameterEntity& parameter, OdDbBlockParameter& node);
  void linkGripNode(const OdDbBlockGrip& grip, OdDbEvalNodeId parameterNodeId);
  void linkActionNode(const KyDbBlockActionEntity& action, OdDbBlockAction& node);
  void linkLookupNode(const KyDbBlockLookupActionEntity& action, OdDbBlockLookupAction& node);
  void collectGeometryStretchPoints(const HeldObjects& objects, OdDbBlockFramedAction& node);
  void collectElementStretchPoints(const OdArray<OdSmartPtr<OdDbBlockElement>>& elementNodes,
                                   OdDbBlockFramedAction& node) const;
  OdArray<OdGePoint3d> stretchPointsOf(const OdDbBlockElement& node) const;

  OdDbEvalGraph& graph_;
  const CTzBeditData& data_;
  const OdDbObjectIdArray& geometryIds_;
  const OdDbIdMapping& storedGeometry_;
  // By the place of each among the geometry.
  OdDbObjectIdArray storedGeometryIds_;
  OdGeVector3d basePoint_;
  // The elements that have a node, in the order of the nodes, side by side with the elements, still open, and
  // those nodes, still open for write; and where each element stands among them, once all are saved.
  OdDbObjectIdArray savedIds_;
  OdArray<OdSmartPtr<KyDbBlockElementEntity>> savedElements_;
  OdArray<OdSmartPtr<OdDbBlockElement>> savedNodes_;
  // So that linking reads only the elements of the kind that it links.
  OdArray<Kind> savedKinds_;
  std::optional<ObjectIdIndex> savedPlaces_;
  bool keepsEveryNodeId_ = true;
  // Whether a visibility parameter is among the elements; the space is searched for one only then.
  bool savesVisibility_ = false;
  // The grips' expressions, still open for write, so that linking them opens them no more; ascending by node
  // id, as the graph gives ids.
  OdArray<std::pair<OdDbEvalNodeId, OdSmartPtr<OdDbBlockGripExpr>>> expressions_;
  FramePoints framePoints_;
  LastResult<OdDbSharedIdArray, HeldObjects> lastHeld_;
  // Actions often stretch the same geometry with the same frame. The geometry is known by the stored ids of
  // the objects that hold it, which tell the objects.
  using StretchKey = std::pair<OdArray<OdGePoint2d>, OdDbSharedIdArray>;
  LastResult<StretchKey, OdArray<OdDbBlockFramedAction::StretchPoints<OdDbSharedIdArray>>> lastStretched_;
};
