// What the commands that give an action its objects have in common.
#pragma once

#include "kit/db/OdDbEntity.h"

// No action works on an attribute definition whose position is not locked in the block.
bool isUnlockedAttribute(const OdDbEntity& entity);
// An array repeats neither authoring elements nor attribute definitions.
bool canBeArrayed(const OdDbEntity& entity);

// Says nothing when there are none.
void reportArrayedElsewhere(int objectCount);
void reportDependencyCycle();
