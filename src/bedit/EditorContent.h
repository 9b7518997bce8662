// What model space holds while the editor is open, and where its own entities are meanwhile.
// These steps throw OdError when they cannot finish; the caller's transaction then takes them back.
#pragma once

#include "kit/db/OdDbBlockTableRecord.h"

class CTzBeditData;

bool isEditingModelSpace(const CTzBeditData& data);
// The block that holds the saved geometry: the edited one or, when that is model space, the parking block.
OdDbObjectId geometryBlockId(const CTzBeditData& data);

// Moves model space's entities, erased ones too, into a new anonymous block.
void parkModelSpace(CTzBeditData& data);
// Erases what the editor holds and brings them back.
void restoreModelSpace(CTzBeditData& data);

// Fills an empty model space with copies of the edited block's geometry, moved by its base point, and with
// the elements of its graph. Both show as in the first visibility state until showCurrentVisibilityState.
void loadEditedBlock(CTzBeditData& data, int currentState);
void showCurrentVisibilityState();
// Erases everything in model space.
void clearEditorContent(CTzBeditData& data);

// The entities back to front; empty when the block has no draw order of its own.
OdDbObjectIdArray getDrawOrder(const OdDbBlockTableRecord& block, OdDbObjectIdArray ids);
// An empty order changes nothing.
void setDrawOrder(OdDbBlockTableRecord& block, const OdDbObjectIdArray& order);
