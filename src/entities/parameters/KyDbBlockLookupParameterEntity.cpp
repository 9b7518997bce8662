/*
 * Supplies the names, the grip and the drawing of a parameter whose only geometry is position_.
 */
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"

#include "common/Texts.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockLookupGripEntity.h"

// The same text serves for both names.
void KyDbBlockLookupParameterEntity::initParam() { initNames(texts::kLookup.load(), texts::kLookup.load()); }

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockLookupParameterEntity::createGrip() const {
  return makeObject<KyDbBlockLookupGripEntity>();
}

// Like any element with a single point, it passes over the indices that it lacks.
bool KyDbBlockLookupParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  if (index == 0) writeField(position_, position_ + offset);
  return true;
}

bool KyDbBlockLookupParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  const double height = getLabelHeight();
  // The label begins one label height to the right of the point: with a height of 6 and the point
  // at (0, 0), at (6, 0). If it cannot be drawn, the point is not tried.
  return drawLabel(worldDraw, getLabel(), position_ + OdGeVector3d{height, 0}, height) &&
         drawPoint(worldDraw, position_);
}
