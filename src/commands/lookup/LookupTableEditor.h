// Editing the table of a lookup action: BLOOKUPTABLE, and the last step of the commands that make or tie one.
#pragma once

#include "kit/db/OdDbObjectId.h"

void cmdBlookuptable();

// Runs the table dialog, whether or not dialogs are allowed, and writes the table back after OK. Any id but
// that of a live lookup action is left alone. The caller may hold the action open.
void editLookupTable(OdDbObjectId actionId);

// For the module's unload.
void forgetRememberedSide();
