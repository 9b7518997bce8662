// One run of a block's graph with the values set on a reference.
//
// It always starts from the definition, so the order in which the values were set does not matter. It works
// out where the parameters come to stand and what is to be done to the geometry, but touches no entity:
// reading a property costs nothing for the size of the block.
#pragma once

#include <unordered_map>

#include "kit/dynblock/OdDbBlockAction.h"
#include "kit/dynblock/ParameterPose.h"

namespace dynblock {

// What an action does to the geometry. The lists are those of its node.
struct TransformStep {
  const OdDbObjectIdArray& objectIds;
  OdGeMatrix3d matrix;
};

struct StretchStep {
  const OdArray<OdDbBlockFramedAction::StretchPoints<OdDbSharedIdArray>>& points;
  OdGeVector3d offset;
};

struct ArrayStep {
  const OdDbObjectIdArray& objectIds;
  OdGeVector3d columnOffset;
  OdGeVector3d rowOffset;
  // Whole numbers that count the original too, and can be far too large for an integer.
  double columns = 1;
  double rows = 1;
};

using GeometryStep = std::variant<TransformStep, StretchStep, ArrayStep>;

// What a visibility parameter decides: of the entities that it controls, its current state shows those it
// lists and hides the rest. An entity that several parameters control is hidden when any of them hides it.
struct VisibilityStep {
  const OdDbObjectIdArray& controlledIds;
  const OdDbObjectIdArray& visibleIds;
};

class BlockEvaluation {
 public:
  // The values are ones that their properties have accepted. Throws eCyclicDependency. An action whose
  // parameter is missing does nothing, and neither does a connection that names no value.
  BlockEvaluation(const OdDbEvalGraph& graph, const PropertyValues& values);

  OdDbEvalVariant read(const ParameterProperty& property) const;
  const OdArray<GeometryStep>& steps() const { return steps_; }
  const OdArray<VisibilityStep>& visibilitySteps() const { return visibilitySteps_; }

 private:
  // A parameter, or an action, whose pose is its independent base point.
  struct Element {
    OdSmartPtr<OdDbBlockElement> node;
    ParameterPose now;
    // Where the actions alone have brought it.
    ParameterPose withoutValues;

    // What a parameter's actions measure its change from.
    ParameterPose start() const;
  };

  void gatherElements(const OdDbEvalGraph& graph);
  OdArray<OdDbEvalNodeId> visitingOrder(const OdDbEvalGraph& graph) const;
  void runAction(const OdDbBlockAction& action);
  void runPolarStretch(const OdDbBlockPolarStretchAction& action, const Element& parameter);
  OdGePoint3d centreOf(const OdDbBlockBasePointAction& action, const Element& parameter) const;
  void transform(const OdDbBlockAction& action, const OdDbObjectIdArray& objectIds,
                 const OdGeMatrix3d& matrix);
  void stretch(const OdDbBlockFramedAction& action, const OdGeVector3d& offset);
  Element* findTarget(const OdDbBlockAction& action, OdDbEvalNodeId nodeId);
  void applyVisibility(const OdDbBlockVisibilityParameter& parameter, const OdString& stateName);

  std::map<OdDbEvalNodeId, Element> elements_;
  std::unordered_map<OdDbObjectId, OdDbEvalNodeId> nodeIds_;
  OdArray<GeometryStep> steps_;
  OdArray<VisibilityStep> visibilitySteps_;
};

}  // namespace dynblock
