/*
 * Copies the values of each kind of parameter between its element and its node. ParameterKinds
 * pairs the classes, and the overloads of ParameterValues copy what is particular to a kind;
 * makeParameterNode and makeParameterElement then add the label, description and flags that the
 * labelled kinds share. Defining points are shifted by the base point on the way out and shifted
 * back on the way in. Value sets go through savedValueSet and loadedValueSet, which must stay each
 * other's inverse.
 */
#include "bedit/graph/ParameterNodes.h"

#include "bedit/graph/Conversion.h"
#include "common/Tolerance.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

// Loading passes by every setter that checks a value against others: what was saved is what loads.
namespace {

using Alignment = KyDbBlockAlignmentParameterEntity;
using Basepoint = KyDbBlockBasepointParameterEntity;
using Flip = KyDbBlockFlipParameterEntity;
using Linear = KyDbBlockLinearParameterEntity;
using Lookup = KyDbBlockLookupParameterEntity;
using Point = KyDbBlockPointParameterEntity;
using Polar = KyDbBlockPolarParameterEntity;
using Rotation = KyDbBlockRotationParameterEntity;
using Visibility = KyDbBlockVisibilityParameterEntity;
using XY = KyDbBlockXYParameterEntity;

// The node has separate flags where the element has one type. The increment, limits and list are
// written whatever the type, so values not in use at the moment are saved too.
OdDbBlockParamValueSet savedValueSet(const ValueSetReader& set) {
  const bool isList = set.getType() == ValSetType::kList;
  // A list of angles may have a maximum, but the node does not flag it as used. It is noted in
  // maximumSetAside instead: a list with maximum 90 saves useMaximum false and maximumSetAside
  // true, and loads with hasMaximum true again.
  const bool setAside = set.hasMax() && isList && set.isAngle();
  OdDbBlockParamValueSet saved;
  saved.setIncrement(set.getIncr());
  saved.setMaximum(set.getMax());
  saved.setMinimum(set.getMin());
  saved.setValueList(set.getList());
  saved.setUseMinimum(!isList);
  saved.setUseMaximum(set.hasMax() && !setAside);
  saved.setUseIncrement(set.getType() == ValSetType::kIncrement);
  // Reads the flag set three lines up, so it must come after it. A set thus uses either a minimum
  // or a list, never both.
  saved.setUseValueList(!saved.useMinimum);
  saved.maximumSetAside = setAside;
  return saved;
}

ValueSet loadedValueSet(const OdDbBlockParamValueSet& set) {
  // The type when there is no increment. If a node has both flags, the increment wins in the next
  // statement.
  const ValSetType unstepped = set.useValueList ? ValSetType::kList : ValSetType::kNone;
  // A negative increment loads as 0, so -5 becomes 0. Either of the two maximum flags brings the
  // maximum back, which undoes the split made in savedValueSet.
  return {.kind = set.useIncrement ? ValSetType::kIncrement : unstepped,
          .increment = std::max(set.increment, 0.0),
          .minimum = set.minimum,
          .hasMaximum = set.useMaximum || set.maximumSetAside,
          .maximum = set.maximum,
          .list = set.valueList};
}

// For every kind with two points. Both are shifted alike, so the distance and direction between
// them stay the same.
void savePoints(OdDbBlock2PtParameter& node, const OdGePoint3d& base, const OdGePoint3d& end,
                const OdGeVector3d& basePoint) {
  node.setDefinitionBasePoint(base - basePoint);
  node.setDefinitionEndPoint(end - basePoint);
}

struct ParameterValues {
  OdGeVector3d basePoint;

  void save(const Basepoint& element, OdDbBlockBasepointParameter& node) const {
    // Not shifted, as this is the very point that the others are relative to. Subtracting it from
    // itself would always leave zero, and the place would be lost.
    node.definitionPoint = element.getPosition();
  }

  void load(const OdDbBlockBasepointParameter& node, Basepoint& element) const {
    // Absolute as well, to match save.
    element.setPosition(node.definitionPoint);
  }

  // For the lookup and visibility parameters. The states of the latter are links.
  void save(const KyDbBlockPropParameterEntity& element, OdDbBlock1PtParameter& node) const {
    // Lookup and visibility parameters reach this through their base class; a kind with an
    // overload of its own takes that one instead.
    node.definitionPoint = element.getPosition() - basePoint;
  }

  void load(const OdDbBlock1PtParameter& node, KyDbBlockPropParameterEntity& element) const {
    element.setPosition(node.definitionPoint + basePoint);
  }

  void save(const Point& element, OdDbBlockPointParameter& node) const {
    node.definitionPoint = element.getPosition() - basePoint;
    // Only the definition point is relative to the base point. The label point is copied as the
    // element gives it, and load must not shift it either.
    node.labelPoint = element.getLabelPosition();
  }

  void load(const OdDbBlockPointParameter& node, Point& element) const {
    element.setPosition(node.definitionPoint + basePoint);
    element.setLabelPosition(node.labelPoint);
  }

  void save(const Linear& element, OdDbBlockLinearParameter& node) const {
    savePoints(node, element.getPosition(), element.getEndPosition(), basePoint);
    // Any base location other than the start is saved as the middle, and load reads it back by the
    // same rule.
    const bool atStart = element.getBaseLocation() == Linear::ParameterBaseLocation::kStartPoint;
    node.baseLocation = atStart ? OdDbBlock2PtParameter::kStartPoint : OdDbBlock2PtParameter::kMidPoint;
    node.labelOffset = element.getLabelOffset();
    node.setValueSet(savedValueSet(element.valueSet(Quantity::kDistance)));
  }

  void load(const OdDbBlockLinearParameter& node, Linear& element) const {
    element.restorePoints(node.definitionBasePoint + basePoint, node.definitionEndPoint + basePoint);
    // For a start point nothing is set, and the element keeps the base location that it was made
    // with.
    if (node.baseLocation != OdDbBlock2PtParameter::kStartPoint) {
      element.setBaseLocation(Linear::ParameterBaseLocation::kMidpoint);
    }
    element.setLabelOffset(node.labelOffset);
    element.valueSet(Quantity::kDistance).restore(loadedValueSet(node.valueSet));
  }

  void save(const Polar& element, OdDbBlockPolarParameter& node) const {
    savePoints(node, element.getPosition(), element.getEndPosition(), basePoint);
    node.labelOffset = element.getLabelOffset();
    node.angleLabel = element.getAngleLabel();
    node.angleDescription = element.getAngleLabelDescription();
    // The two sets are told apart by their quantity alone, so load has to ask for the same
    // quantity for the same member. Only the angle set can have its maximum set aside.
    node.distanceValueSet = savedValueSet(element.valueSet(Quantity::kDistance));
    node.angleValueSet = savedValueSet(element.valueSet(Quantity::kAngle));
  }

  void load(const OdDbBlockPolarParameter& node, Polar& element) const {
    element.restorePoints(node.definitionBasePoint + basePoint, node.definitionEndPoint + basePoint);
    element.setLabelOffset(node.labelOffset);
    element.restoreAngleLabel(node.angleLabel);
    element.setAngleLabelDescription(node.angleDescription);
    element.valueSet(Quantity::kDistance).restore(loadedValueSet(node.distanceValueSet));
    element.valueSet(Quantity::kAngle).restore(loadedValueSet(node.angleValueSet));
  }

  void save(const XY& element, OdDbBlockXYParameter& node) const {
    savePoints(node, element.getPosition(), element.getEndPosition(), basePoint);
    node.horizontalLabelOffset = element.getXLabelOffset();
    node.verticalLabel = element.getVertLabel();
    node.verticalDescription = element.getVertLabelDescription();
    node.verticalLabelOffset = element.getYLabelOffset();
    // Horizontal goes with the X distance and vertical with the Y distance, here and in load, for
    // the label offsets as for the value sets.
    node.horizontalValueSet = savedValueSet(element.valueSet(Quantity::kXDistance));
    node.verticalValueSet = savedValueSet(element.valueSet(Quantity::kYDistance));
  }

  void load(const OdDbBlockXYParameter& node, XY& element) const {
    element.restorePoints(node.definitionBasePoint + basePoint, node.definitionEndPoint + basePoint);
    element.setXLabelOffset(node.horizontalLabelOffset);
    element.restoreVertLabel(node.verticalLabel);
    element.setVertLabelDescription(node.verticalDescription);
    element.setYLabelOffset(node.verticalLabelOffset);
    element.valueSet(Quantity::kXDistance).restore(loadedValueSet(node.horizontalValueSet));
    element.valueSet(Quantity::kYDistance).restore(loadedValueSet(node.verticalValueSet));
  }

  void save(const Rotation& element, OdDbBlockRotationParameter& node) const {
    // The end point of a rotation node is where the label stands, and the point that the base
    // angle is measured to goes in a member of its own.
    savePoints(node, element.getPosition(), element.getLabelPoint(), basePoint);
    node.baseAnglePoint = element.getBasePoint() - basePoint;
    node.labelOffset = element.getLabelOffset();
    node.valueSet = savedValueSet(element.valueSet(Quantity::kAngle));
  }

  void load(const OdDbBlockRotationParameter& node, Rotation& element) const {
    // The node holds points, while the element wants a radius and angles, so these are worked out
    // again. Both points are relative to the base point, which cancels out in the difference: a
    // centre at (1, 1) and a base angle point at (1, 6) give (0, 5), hence a radius of 5.
    const OdGeVector3d toBase = node.baseAnglePoint - node.definitionBasePoint;
    element.setPosition(node.definitionBasePoint + basePoint);
    element.setRadius(toBase.length());
    element.setBaseAngle(reducedAngle(OdGeVector3d::kXAxis.angleTo(toBase)));
    // Measured from the base angle's direction and not from the X axis, so the base angle is not
    // counted twice.
    element.setAngle(reducedAngle(toBase.angleTo(node.definitionEndPoint - node.definitionBasePoint)));
    element.setLabelOffset(node.labelOffset);
    element.valueSet(Quantity::kAngle).restore(loadedValueSet(node.valueSet));
  }

  void save(const Alignment& element, OdDbBlockAlignmentParameter& node) const {
    savePoints(node, element.getPosition(), element.getEndPoint(), basePoint);
    // The node has only a yes or no, so whatever is not perpendicular loads as tangent.
    node.alignPerpendicular = element.getAlignmentType() == Alignment::AlignmentType::kPerpendicular;
  }

  void load(const OdDbBlockAlignmentParameter& node, Alignment& element) const {
    element.setPosition(node.definitionBasePoint + basePoint);
    element.setEndPoint(node.definitionEndPoint + basePoint);
    element.setAlignmentType(node.alignPerpendicular ? Alignment::AlignmentType::kPerpendicular
                                                     : Alignment::AlignmentType::kTangent);
  }

  void save(const Flip& element, OdDbBlockFlipParameter& node) const {
    savePoints(node, element.getPosition(), element.getEndPoint(), basePoint);
    // Copied without a shift, as for a point parameter, while the two ends of the flip line are
    // relative.
    node.labelPoint = element.getLabelPosition();
    node.baseStateLabel = element.getStBase();
    node.flippedStateLabel = element.getStFlip();
  }

  void load(const OdDbBlockFlipParameter& node, Flip& element) const {
    element.setPosition(node.definitionBasePoint + basePoint);
    element.setEndPoint(node.definitionEndPoint + basePoint);
    element.setLabelPosition(node.labelPoint);
    element.setStBase(node.baseStateLabel);
    element.setStFlip(node.flippedStateLabel);
  }
};

using ParameterKinds = Conversion<
    ParameterValues, KyDbBlockParameterEntity, OdDbBlockParameter,
    Counterparts<Basepoint, OdDbBlockBasepointParameter>, Counterparts<Point, OdDbBlockPointParameter>,
    Counterparts<Visibility, OdDbBlockVisibilityParameter>, Counterparts<Lookup, OdDbBlockLookUpParameter>,
    Counterparts<Polar, OdDbBlockPolarParameter>, Counterparts<Linear, OdDbBlockLinearParameter>,
    Counterparts<XY, OdDbBlockXYParameter>, Counterparts<Rotation, OdDbBlockRotationParameter>,
    Counterparts<Alignment, OdDbBlockAlignmentParameter>, Counterparts<Flip, OdDbBlockFlipParameter>>;

}  // namespace

OdSmartPtr<OdDbBlockParameter> makeParameterNode(const KyDbBlockParameterEntity& parameter,
                                                 const OdGeVector3d& basePoint) {
  OdSmartPtr<OdDbBlockParameter> node = ParameterKinds::toNode(parameter, {basePoint});
  // A kind without a counterpart has no node to fill in, and addNodeToGraph passes over the null.
  if (!node) return nullptr;
  // Not every parameter is of this class; for the others the node keeps the alert value that it
  // was made with.
  if (const auto* gripped = dynamic_cast<const KyDbBlockGripParameterEntity*>(&parameter)) {
    node->alert = gripped->getNoActGrip() != KyDbBlockGripParameterEntity::kNoAlert;
  }
  // Kept out of ParameterValues so that its overloads need not repeat these four for each labelled
  // kind.
  if (const auto* labelled = dynamic_cast<const KyDbBlockPropParameterEntity*>(&parameter)) {
    node->label = labelled->getLabel();
    node->description = labelled->getDescription();
    node->showProperties = labelled->isShowProperties();
    node->chainActions = labelled->isChainActions();
  }
  return node;
}

OdSmartPtr<KyDbBlockParameterEntity> makeParameterElement(const OdDbBlockParameter& node,
                                                          const OdGeVector3d& basePoint) {
  OdSmartPtr<KyDbBlockParameterEntity> parameter = ParameterKinds::toElement(node, {basePoint});
  if (const auto labelled = parameter.as<KyDbBlockPropParameterEntity>()) {
    // Restored and not set, as the label was accepted when it was saved and must come back
    // unchanged.
    labelled->restoreLabel(node.label);
    labelled->setDescription(node.description);
    labelled->setShowProperties(node.showProperties);
    labelled->setChainActions(node.chainActions);
  }
  return parameter;
}
