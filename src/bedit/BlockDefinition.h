// Turning what the editor holds back into the edited block, and bringing its references up to date.
#pragma once

#include "kit/db/OdDbObjectId.h"

class CTzBeditData;

struct SavedBlock {
  // The index of the visibility state that was current.
  int currentState = 0;
  // The block's geometry that the editor's copies of it still stand for, by those copies' ids there; none
  // when the content is kept.
  OdDbIdMapping copiesLeftInPlace;
  // The editor holds what loading the new graph and copying the block's geometry would give it: the elements
  // stayed, and every copy that was not erased did; new geometry has its copy.
  bool contentKept = false;
};

// Moves the geometry into the block and writes the elements into its new graph, which leaves model space
// with the copies that still hold what copying the block's geometry gave them, and nothing else but for
// kept content. The block keeps that geometry where it is. Throws OdError, with the reason for the user, when
// the block cannot be saved; the caller's transaction then takes back what was done.
SavedBlock saveBlockDefinition(CTzBeditData& data);
// Whether the block holds what the editor holds: nothing has changed since the editor saved it and loaded it
// back, so that a save would write it as it is.
bool isSavedAsItIs(const CTzBeditData& data);

// The anonymous blocks that show a dynamic block with the values of its references.
OdDbObjectIdArray representationsOf(OdDbObjectId blockId);

// Reshapes the references of those, if the edited block was saved.
void updateDynamicReferences(const CTzBeditData& data);
