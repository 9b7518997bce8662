#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"

#include "bedit/CTzBeditData.h"
#include "common/Texts.h"
#include "entities/ElementDrawing.h"

KyDbBlockBasepointParameterEntity::KyDbBlockBasepointParameterEntity()
    : KyDbBlockParameterEntity(ParameterKind::kBasePoint) {
  name_ = texts::kBasePoint.load();
}

void KyDbBlockBasepointParameterEntity::erased(bool erasing) {
  if (CTzBeditData* editor = getBeditData(database())) followErasure(editor->basePointParamId, erasing);
  KyDbBlockParameterEntity::erased(erasing);
}

bool KyDbBlockBasepointParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  const double radius = getParameterSize();
  return worldDraw.geometry().circle(position_, radius) &&
         drawStrokes(worldDraw, position_, {-2 * radius, 0}, {0, -2 * radius});
}
