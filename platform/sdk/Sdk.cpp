/*
 * Ties the SDK's global state to the life of an Sdk object: the constructor registers the classes
 * and the console, and the destructor puts default values back.
 */
#include "sdk/Sdk.h"

#include "kit/db/OdDbHostAppServices.h"
#include "sdk/CTzSystem.h"
#include "sdk/KyDbDoubleClickEdit.h"
#include "sdk/SdkState.h"
#include "sdk/palette/PaletteRegistries.h"

SdkState& sdkState() {
  static SdkState state;
  return state;
}

Sdk::Sdk(UserConsole& console) {
  classes_.add<KyDbDoubleClickEdit>(L"KyDbDoubleClickEdit");
  addPaletteRegistries(classes_);
  sdkState() = {.console = &console};
  oddbHostApplicationServices().setPrinter([&console](std::wstring_view text) { console.print(text); });
}

Sdk::~Sdk() {
  // classes_ is a member and is destroyed after this body, when the registries are already
  // removed.
  removePaletteRegistries();
  CTzSystem::instance() = {};
  oddbHostApplicationServices() = {};
  sdkState() = {};
}
