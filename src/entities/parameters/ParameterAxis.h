// The line of an alignment or a flip parameter. It runs from an end point through the base point, and as far
// again to the mirror point.
#pragma once

#include "kit/db/OdDbEntity.h"

struct ParameterAxis {
  // Of the grip points that both parameters begin with.
  enum GripPoint { kBase, kEnd, kMirror };
  static bool hasGripPoint(int index) { return index >= kBase && index <= kMirror; }

  OdGePoint3d base, end;

  OdGePoint3d mirror() const { return base - (end - base); }
  OdGePoint3dArray points() const { return {base, end, mirror()}; }
  double angle() const { return (end - base).angle(); }

  // Where the end would come to lie.
  OdGePoint3d endAtAngle(double angle) const {
    return base + OdGeVector3d::polar(end.distanceTo(base), angle);
  }
  // It stays where it is rather than fall on the base.
  OdGePoint3d endAfterDrag(int dragged, const OdGeVector3d& offset) const;

  // Dots at both ends and, unless they would be too many, between them.
  bool draw(OdGiWorldDraw& worldDraw) const;
};
