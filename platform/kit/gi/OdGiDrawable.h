// Anything that can draw itself, in a database or not.
#pragma once

#include "kit/gi/OdGiWorldDraw.h"

class OdGiDrawable {
 public:
  virtual ~OdGiDrawable() = default;

  // Draws with the traits that the world draw holds; false when a primitive failed.
  bool worldDraw(OdGiWorldDraw& worldDraw) const;
  // Adds to the given box; eInvalidExtents when there is nothing to add.
  OdResult getGeomExtents(OdGeExtents3d& extents) const { return subGetGeomExtents(extents); }

  // Whether some drawable is drawing. Settings changed meanwhile leave no undo record.
  static bool isDrawing();

 protected:
  virtual bool subWorldDraw(OdGiWorldDraw& worldDraw) const = 0;
  // By default, the box of what it draws.
  virtual OdResult subGetGeomExtents(OdGeExtents3d& extents) const;
};
