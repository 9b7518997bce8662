/*
 * Sets the common traits before a derived class draws its glyphs, and keeps a registered id in
 * step with erasure.
 */
#include "entities/parameters/KyDbBlockParameterEntity.h"

#include "entities/ElementDrawing.h"

void KyDbBlockParameterEntity::setParameterColor(OdGiWorldDraw& worldDraw) {
  setWorldDrawColor(worldDraw, L"BPARAMETERCOLOR");
}

bool KyDbBlockParameterEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  assertReadEnabled();
  const OdGiTraitsGuard guard(worldDraw);
  setParameterColor(worldDraw);
  setThinLines(worldDraw);
  return drawGlyphs(worldDraw);
}

void KyDbBlockParameterEntity::followErasure(OdDbObjectId& registeredId, bool erasing) {
  // Noted on erasing alone, so that restoring a parameter that was not registered leaves the id of
  // another in place.
  if (erasing) wasRegistered_ = registeredId == objectId();
  if (wasRegistered_) registeredId = erasing ? OdDbObjectId() : objectId();
}
