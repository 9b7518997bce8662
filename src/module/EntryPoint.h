// All that the host sees of the module when it maps, starts, stops and unmaps it.
#pragma once

#include "kit/rx/OdRxModule.h"

extern "C" {

bool DllMain(HINSTANCE library, LibraryEvent event);

OdRxModule* odrxCreateModuleObject(HMODULE& library);
int odrxGetAPIVersion(int& major, int& minor, int& majorBuild, int& minorBuild);

// Any message but load and unload does nothing.
OdResult kyrxEntryPoint(AppMessage message, OdRxModule* module);
}
