// Turning what the editor holds back into the edited block, and bringing its references up to date.
#pragma once

#include "kit/db/OdDbObjectId.h"

class CTzBeditData;

// Moves the geometry into the block and writes the elements into its new graph, which leaves model space
// empty. Answers the index of the visibility state that was current. Throws OdError, with the reason for the
// user, when the block cannot be saved; the caller's transaction then takes back what was done.
int saveBlockDefinition(CTzBeditData& data);

// The anonymous blocks that show a dynamic block with the values of its references.
OdDbObjectIdArray representationsOf(OdDbObjectId blockId);

// Reshapes the references of those, if the edited block was saved.
void updateDynamicReferences(const CTzBeditData& data);
