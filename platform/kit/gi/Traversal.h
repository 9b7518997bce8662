// Drawing entities and blocks as the user sees them: in draw order, in their colours, and only when shown.
#pragma once

#include "kit/db/OdDbEntity.h"

class OdDbBlockReference;
class OdDbLayerTableRecord;

// Whether it is visible and its layer neither off nor frozen.
bool isShown(const OdDbEntity& entity);
// The same, for the entity's layer opened by the caller (null when it cannot be opened).
bool isShownOn(const OdDbEntity& entity, const OdDbLayerTableRecord* layer);

// Draws the entity, if it is shown, with its own traits. These three answer false when something failed.
bool drawEntity(const OdDbEntity& entity, OdGiWorldDraw& worldDraw);
bool drawBlock(OdDbObjectId blockId, OdGiWorldDraw& worldDraw);
// Draws the reference's block in its place, and its attributes. A block that contains itself, or whose
// nesting is beyond all reason, is not drawn: see whyLeftOut.
bool drawReference(const OdDbBlockReference& reference, OdGiWorldDraw& worldDraw);

// Why drawing leaves out the reference, and so pictures and extents: its blocks nest more than 100 levels
// deep, or draw more than 5 million entities together. Empty when it is drawn.
OdString whyLeftOut(const OdDbBlockReference& reference);

struct LeftOutReference {
  OdDbObjectId id;
  OdString reason;
};

// The shown references of the block that drawing it leaves out, in its order.
OdArray<LeftOutReference> referencesLeftOut(OdDbObjectId blockId);

// Whether what draws into it is being shown through a block reference.
bool isInsideReference(const OdGiWorldDraw& worldDraw);
