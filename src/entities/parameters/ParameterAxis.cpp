#include "entities/parameters/ParameterAxis.h"

#include "common/Tolerance.h"
#include "entities/ElementDrawing.h"

OdGePoint3d ParameterAxis::endAfterDrag(int dragged, const OdGeVector3d& offset) const {
  const OdGePoint3d moved = dragged == kMirror ? end - offset : end + offset;
  return dragged != kBase && moved.isEqualTo(base) ? end : moved;
}

bool ParameterAxis::draw(OdGiWorldDraw& worldDraw) const {
  if (!drawPoint(worldDraw, end) || !drawPoint(worldDraw, mirror())) return false;

  // The dots keep half their spacing away from the base and from the ends.
  const double spacing = dotSpacing();
  const double margin = spacing / 2;
  const double last = end.distanceTo(base) - margin;
  if (!(spacing > 0) || !liesBelow(last / margin, kMostDots)) return true;
  const OdGeVector3d direction = (end - base).normal();
  for (int k = 0; k < kMostDots && !exceeds(margin + k * spacing, last); ++k) {
    const OdGeVector3d outward = direction * (margin + k * spacing);
    if (!drawPoint(worldDraw, base - outward) || !drawPoint(worldDraw, base + outward)) return false;
  }
  return true;
}
