// What model space holds while the editor is open, and where its own entities are meanwhile.
// These steps throw OdError when they cannot finish; the caller's transaction then takes them back.
#pragma once

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"

class CTzBeditData;

bool isEditingModelSpace(const CTzBeditData& data);
// The block that holds the saved geometry: the edited one or, when that is model space, the parking block.
OdDbObjectId geometryBlockId(const CTzBeditData& data);

// Moves model space's entities, erased ones too, into a new anonymous block.
void parkModelSpace(CTzBeditData& data);
// Erases what the editor holds and brings them back.
void restoreModelSpace(CTzBeditData& data);
// Erases the block that holds them, with them, for a drawing that is to go without them.
void dropParkedModelSpace(CTzBeditData& data);

// The translation by the block's base point: as its graph has it, or as the editor's parameter lies now.
enum class BaseSource { kGraph, kEditor };
OdGeMatrix3d computeBaseMatrix(const CTzBeditData& data, BaseSource source);

// These two fill model space, which holds no elements: with copies of the edited block's geometry, moved by
// its base point, and then with the elements of its graph, on the current layer. The copies that model space
// holds already are given by the geometry that they stand for, and it keeps those alone. The map leads from
// the geometry to its copies. All show as in the first visibility state until showCurrentVisibilityState.
// After a save, the copies in place are those that it left in place, each with the source that it had.
OdDbIdMapping copyEditedBlockGeometry(CTzBeditData& data, OdDbIdMapping copiesInPlace = {});
void loadEditedBlockGraph(CTzBeditData& data, OdDbIdMapping idMap, int currentState);
// For when the copies in model space stay, and the elements after them: copies that were erased stand for
// geometry no more, and the block's geometry that has no copy, which comes last in the block, gets one
// before the elements, as copying the block's geometry again would give. The map leads from that geometry to
// its copies. Undo takes it all back.
OdDbIdMapping followEditedBlockGeometry(CTzBeditData& data, const OdDbObjectIdArray& erasedCopies,
                                        const OdDbObjectIdArray& uncopied);
void showCurrentVisibilityState();
// Erases the elements in model space, or everything there.
void clearEditorElements(CTzBeditData& data);
void clearEditorContent(CTzBeditData& data);

// The entities back to front; empty when the block has no draw order of its own.
OdDbObjectIdArray getDrawOrder(const OdDbBlockTableRecord& block, OdDbObjectIdArray ids);
// An empty order changes nothing.
void setDrawOrder(OdDbBlockTableRecord& block, const OdDbObjectIdArray& order);
