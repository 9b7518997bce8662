// The runtime classes of the kit's own entities.
#pragma once

#include "kit/rx/OdRxObject.h"

// OdDbEntity must be registered already.
void addEntityClasses(OdRxClassSet& classes);
