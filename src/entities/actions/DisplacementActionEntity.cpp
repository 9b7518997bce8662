#include "entities/actions/DisplacementActionEntity.h"

#include "base/Text.h"

void DisplacementActionEntity::initConnections(int pointIndex) {
  const auto [x, y] = getConnectionString(pointIndex);
  setConnections(x, 0);
  setConnections(y, 1);
}

int DisplacementActionEntity::getUnconGripNo() const {
  constexpr int kMostPoints = 4;
  for (int pointIndex = 0; pointIndex < kMostPoints; ++pointIndex) {
    const auto [x, y] = getConnectionString(pointIndex);
    if (equalsIgnoreCase(getConnections(0), x) && equalsIgnoreCase(getConnections(1), y)) return pointIndex;
  }
  return -1;
}

OdResult DisplacementActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockActionEntity::dwgInFields(filer);
  readConnections(filer, 0, kAxisConnections);
  filer.read(distanceType_, multiplier_, angleOffset_);
  return filer.filerStatus();
}

void DisplacementActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockActionEntity::dwgOutFields(filer);
  writeConnections(filer, 0, kAxisConnections);
  filer.write(distanceType_, multiplier_, angleOffset_);
}
