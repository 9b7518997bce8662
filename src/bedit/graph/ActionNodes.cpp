#include "bedit/graph/ActionNodes.h"

#include "bedit/graph/Conversion.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/actions/KyDbBlockFlipActionEntity.h"
#include "entities/actions/KyDbBlockLookupActionEntity.h"
#include "entities/actions/KyDbBlockMoveActionEntity.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/actions/KyDbBlockRotateActionEntity.h"
#include "entities/actions/KyDbBlockScaleActionEntity.h"

namespace {

using BaseType = KyDbBlockActionEntity::BaseType;

// Both sides number X 1 and Y 2. Anything else counts as both distances.
template <class To, class From>
To convertDistanceType(From type) {
  return static_cast<To>(type == From::kX || type == From::kY ? type : From::kXY);
}

struct ActionValues {
  OdGeVector3d basePoint;

  void save(const KyDbBlockFlipActionEntity&, OdDbBlockFlipAction&) const {}
  void load(const OdDbBlockFlipAction&, KyDbBlockFlipActionEntity&) const {}

  void save(const DisplacementActionEntity& element, OdDbBlockDisplacementAction& node) const {
    node.angleOffset = element.getAngle();
    node.distanceMultiplier = element.getDistance();
    node.distanceType = convertDistanceType<OdDbBlockAction::DistanceType>(element.getDistanceType());
  }

  void load(const OdDbBlockDisplacementAction& node, DisplacementActionEntity& element) const {
    element.setAngle(node.angleOffset);
    element.setDistance(node.distanceMultiplier);
    element.setDistanceType(convertDistanceType<KyDbBlockActionEntity::DisType>(node.distanceType));
  }

  void save(const KyDbBlockStretchActionEntity& element, OdDbBlockFramedAction& node) const {
    save(element, static_cast<OdDbBlockDisplacementAction&>(node));
    for (const OdGePoint3d& corner : element.getStretchFrame()) {
      node.frame.push_back(to2d(corner - basePoint));
    }
  }

  void load(const OdDbBlockFramedAction& node, KyDbBlockStretchActionEntity& element) const {
    load(node, static_cast<DisplacementActionEntity&>(element));
    for (const OdGePoint2d& corner : node.frame) element.addStretchFrame(to3d(corner) + basePoint);
  }

  void save(const BasePointActionEntity& element, OdDbBlockBasePointAction& node) const {
    node.independentBase = element.getBaseType() == BaseType::kIndependent;
    node.basePoint = element.getBasePosition();
    node.baseOffset = element.getBaseOffset().asVector();
  }

  void load(const OdDbBlockBasePointAction& node, BasePointActionEntity& element) const {
    element.setBaseType(node.independentBase ? BaseType::kIndependent : BaseType::kDependent);
    element.setBasePosition(node.basePoint);
    element.setBaseOffset(asPoint(node.baseOffset));
  }

  void save(const KyDbBlockScaleActionEntity& element, OdDbBlockScaleAction& node) const {
    save(element, static_cast<OdDbBlockBasePointAction&>(node));
    node.distanceType = convertDistanceType<OdDbBlockAction::DistanceType>(element.getDistanceType());
  }

  void load(const OdDbBlockScaleAction& node, KyDbBlockScaleActionEntity& element) const {
    load(node, static_cast<BasePointActionEntity&>(element));
    element.setDistanceType(convertDistanceType<KyDbBlockActionEntity::DisType>(node.distanceType));
  }

  void save(const KyDbBlockArrayActionEntity& element, OdDbBlockArrayAction& node) const {
    node.rowOffset = element.getRowOffset();
    node.columnOffset = element.getColOffset();
  }

  void load(const OdDbBlockArrayAction& node, KyDbBlockArrayActionEntity& element) const {
    element.setRowOffset(node.rowOffset);
    element.setColOffset(node.columnOffset);
  }

  // The table is written with the links, once its columns can name the nodes of their parameters.
  void save(const KyDbBlockLookupActionEntity& element, OdDbBlockLookupAction& node) const {
    node.setUnk1(element.isParameterAss());
  }

  // The columns are links. A damaged table gets as many cells as its rows and columns call for.
  void load(const OdDbBlockLookupAction& node, KyDbBlockLookupActionEntity& element) const {
    OdArray<OdString> cells = node.getTableValue();
    cells.resize(node.numberOfColumns() * node.numberOfRows());
    element.setValue(node.numberOfRows(), std::move(cells));
  }
};

using ActionKinds = Conversion<ActionValues, KyDbBlockActionEntity, OdDbBlockAction,
                               Counterparts<KyDbBlockMoveActionEntity, OdDbBlockMoveAction>,
                               Counterparts<KyDbBlockScaleActionEntity, OdDbBlockScaleAction>,
                               Counterparts<KyDbBlockRotateActionEntity, OdDbBlockRotateAction>,
                               Counterparts<KyDbBlockFlipActionEntity, OdDbBlockFlipAction>,
                               Counterparts<KyDbBlockArrayActionEntity, OdDbBlockArrayAction>,
                               Counterparts<KyDbBlockLookupActionEntity, OdDbBlockLookupAction>,
                               Counterparts<KyDbBlockPolarStretchActionEntity, OdDbBlockPolarStretchAction>,
                               Counterparts<KyDbBlockStretchActionEntity, OdDbBlockStretchAction>>;

}  // namespace

OdSmartPtr<OdDbBlockAction> makeActionNode(const KyDbBlockActionEntity& action,
                                           const OdGeVector3d& basePoint) {
  OdSmartPtr<OdDbBlockAction> node = ActionKinds::toNode(action, {basePoint});
  if (!node) return nullptr;
  node->position = action.getPosition();
  node->alert = !action.isObjectAss() || !action.isParameterAss();
  for (int index = 0; index < action.connectionCount(); ++index) {
    node->connections.push_back({.name = action.getConnections(index)});
  }
  return node;
}

OdSmartPtr<KyDbBlockActionEntity> makeActionElement(const OdDbBlockAction& node,
                                                    const OdGeVector3d& basePoint) {
  OdSmartPtr<KyDbBlockActionEntity> action = ActionKinds::toElement(node, {basePoint});
  if (!action) return nullptr;
  action->setPosition(node.position);
  for (int index = 0; index < countOf(node.connections); ++index) {
    action->setConnections(node.connections[index].name, index);
  }
  return action;
}
