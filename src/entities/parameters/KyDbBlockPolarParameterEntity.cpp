/*
 * Adds an angle, as second quantity and second label, to what the linear parameter already does.
 * Each override deals with the angle or with label index 1 itself and hands every other request to
 * the linear class, so the distance keeps its one implementation.
 */
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"

#include "common/Texts.h"
#include "entities/grips/KyDbBlockPolarGripEntity.h"

KyDbBlockPolarParameterEntity::KyDbBlockPolarParameterEntity()
    : KyDbBlockLinearParameterEntity(ParameterKind::kPolar, {Quantity::kDistance, Quantity::kAngle}) {}

void KyDbBlockPolarParameterEntity::initParam() {
  initNames(texts::kPolar.load(), kDistanceLabel.load());
  // Comes after initNames, which has given the name and the distance label.
  angleLabel_ = getSequenceLabel(kAngleLabel.load());
}

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockPolarParameterEntity::createGrip() const {
  return makeObject<KyDbBlockPolarGripEntity>();
}

double KyDbBlockPolarParameterEntity::valueOf(Quantity quantity) const {
  return quantity == Quantity::kAngle ? getAngle() : KyDbBlockLinearParameterEntity::valueOf(quantity);
}

OdString KyDbBlockPolarParameterEntity::getLabelName(int index) const {
  return index == 1 ? getAngleLabel() : KyDbBlockLinearParameterEntity::getLabelName(index);
}

OdResult KyDbBlockPolarParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockLinearParameterEntity::dwgInFields(filer);
  // The linear part comes first, then these three in the order in which dwgOutFields writes them;
  // another order would misread the data.
  filer.read(angleLabel_, angleDescription_, storedSet(Quantity::kAngle));
  return filer.filerStatus();
}

void KyDbBlockPolarParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockLinearParameterEntity::dwgOutFields(filer);
  filer.write(angleLabel_, angleDescription_, storedSet(Quantity::kAngle));
}
