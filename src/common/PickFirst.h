// The object that was selected before a command started.
#pragma once

#include "kit/db/OdDbObjectId.h"

// Clears the pick-first selection, and answers its object if it held exactly one.
OdDbObjectId takePickFirstObject();
