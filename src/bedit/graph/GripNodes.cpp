/*
 * Copies a grip's position, loop flag and, where it has one, direction between its element and its
 * node, and names the values that its X and Y expressions read. GripKinds pairs each element class
 * with its node class, and GripValues does the copying for a given base point. Every load undoes
 * the save of the same classes, so a value added to one needs its line in the other.
 */
#include "bedit/graph/GripNodes.h"

#include "bedit/graph/Conversion.h"
#include "entities/grips/KyDbBlockAlignmentGripEntity.h"
#include "entities/grips/KyDbBlockFlipGripEntity.h"
#include "entities/grips/KyDbBlockLinearGripEntity.h"
#include "entities/grips/KyDbBlockLookupGripEntity.h"
#include "entities/grips/KyDbBlockPolarGripEntity.h"
#include "entities/grips/KyDbBlockRotationGripEntity.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "entities/grips/KyDbBlockXYGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"

namespace {

struct GripValues {
  OdGeVector3d basePoint;

  void save(const KyDbBlockGripEntity& element, OdDbBlockGrip& node) const {
    // With the base point at (10, 0), an element at (12, 5) gives a node at (2, 5), and load adds
    // the 10 back.
    node.position = element.getPosition() - basePoint;
    node.loop = element.isLoop();
  }

  void load(const OdDbBlockGrip& node, KyDbBlockGripEntity& element) const {
    element.setBase(node.position + basePoint);
    element.setLoop(node.loop);
  }

  void save(const DirectedGripEntity& element, OdDbBlockOrientedGrip& node) const {
    // The cast picks the overload for plain grips. Without it this call would choose itself again
    // and never end.
    save(element, static_cast<OdDbBlockGrip&>(node));
    // A direction does not depend on where the base point is, so it is copied without a shift.
    node.orientation = element.getDirection();
  }

  void load(const OdDbBlockOrientedGrip& node, DirectedGripEntity& element) const {
    // Here it is the element that is cast, for the same reason as in save.
    load(node, static_cast<KyDbBlockGripEntity&>(element));
    element.setDirection(node.orientation);
  }
};

using GripKinds = Conversion<GripValues, KyDbBlockGripEntity, OdDbBlockGrip,
                             Counterparts<KyDbBlockAlignmentGripEntity, OdDbBlockAlignmentGrip>,
                             Counterparts<KyDbBlockFlipGripEntity, OdDbBlockFlipGrip>,
                             Counterparts<KyDbBlockLinearGripEntity, OdDbBlockLinearGrip>,
                             Counterparts<KyDbBlockPolarGripEntity, OdDbBlockPolarGrip>,
                             Counterparts<KyDbBlockRotationGripEntity, OdDbBlockRotationGrip>,
                             Counterparts<KyDbBlockVisibilityGripEntity, OdDbBlockVisibilityGrip>,
                             Counterparts<KyDbBlockLookupGripEntity, OdDbBlockLookupGrip>,
                             Counterparts<KyDbBlockXYGripEntity, OdDbBlockXYGrip>>;

// The point of its parameter that the grip stands on, as getGripConnectionString numbers them.
int pointIndexOf(const KyDbBlockGripEntity& grip) {
  constexpr int kBasePoint = 0, kEndPoint = 1;
  // These kinds have a fixed point, whatever their serial number; the kinds not named here get
  // theirs from the serial and the grip limit below.
  if (KyDbBlockAlignmentGripEntity::cast(&grip) || KyDbBlockFlipGripEntity::cast(&grip)) return kBasePoint;
  if (KyDbBlockRotationGripEntity::cast(&grip)) return kEndPoint;
  // A grip whose parameter cannot be had is numbered as if the limit were 1.
  const auto parameter = grip.getParameterEntity();
  return KyDbBlockActionEntity::getUnconGrip(grip.getSerialInParam(),
                                             parameter ? parameter->getGripLimit() : 1);
}

}  // namespace

OdSmartPtr<OdDbBlockGrip> makeGripNode(const KyDbBlockGripEntity& grip, const OdGeVector3d& basePoint) {
  return GripKinds::toNode(grip, {basePoint});
}

OdSmartPtr<KyDbBlockGripEntity> makeGripElement(const OdDbBlockGrip& node, const OdGeVector3d& basePoint) {
  return GripKinds::toElement(node, {basePoint});
}

KyDbBlockActionEntity::ConnectionPair gripExpressionNames(const KyDbBlockGripEntity& grip) {
  // The pair comes in the order X, Y, which saveGripNode unpacks by position.
  return KyDbBlockActionEntity::getGripConnectionString(pointIndexOf(grip));
}
