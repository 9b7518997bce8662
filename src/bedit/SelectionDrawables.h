// What the editor draws over the block to show how the selected elements are tied to the rest of it.
#pragma once

#include "kit/gi/OdGiDrawable.h"

// Draws, highlighted, the objects that belong to the selected elements.
class CTzGiHighlightDrawable : public OdGiDrawable {
 public:
  void collectHighlightedObjects(const OdDbObjectIdArray& selection);

  OdDbObjectIdArray ids;

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subGetGeomExtents(OdGeExtents3d& extents) const override;
};

// Draws the frames of the selected stretch actions.
class CTzGiStretchFrameDrawable : public OdGiDrawable {
 public:
  void collectStretchFrames(const OdDbObjectIdArray& selection);

  OdDbObjectIdArray ids;

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
  OdResult subGetGeomExtents(OdGeExtents3d&) const override { return eOk; }
};
