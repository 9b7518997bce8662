#include "module/EntryPoint.h"

#include <utility>

#include "automation/AutomationServer.h"
#include "bedit/CTzBeditStatusData.h"
#include "commands/lookup/LookupTableEditor.h"
#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "module/CommandList.h"
#include "palette/PropertySources.h"

namespace {

void attach() {
  g_hKeywordLib = LoadLibraryW(L"kyvokwlres");
  g_hPromptLib = LoadLibraryW(L"varipartres");
  initBeditStatusData();
  g_hDialogLib = LoadLibraryW(L"varipartres.dll");
}

void detach() {
  for (HMODULE* library : {&g_hDialogLib, &g_hPromptLib, &g_hKeywordLib}) {
    FreeLibrary(std::exchange(*library, nullptr));
  }
}

void load() {
  DllRegisterServer();
  registerCommands();
  registerElementClasses();
  addBeditReactors();
  registerPropertySources();
}

void unload() {
  unregisterPropertySources();
  unregisterCommands();
  closeBeditUi();
  // A class that is missing stops the unloading here, with the reactors still attached.
  unregisterElementClasses();
  removeBeditReactors();
  forgetRememberedSide();
  DllUnregisterServer();
}

}  // namespace

bool DllMain(HINSTANCE, LibraryEvent event) {
  event == LibraryEvent::kProcessAttach ? attach() : detach();
  return true;
}

OdRxModule* odrxCreateModuleObject(HMODULE& library) {
  return OdRxWin32Module<Arx2DrxModule>::createModule(library);
}

int odrxGetAPIVersion(int& major, int& minor, int& majorBuild, int& minorBuild) {
  major = kKitMajorVersion;
  minor = kKitMinorVersion;
  majorBuild = minorBuild = 0;
  return 0;
}

OdResult kyrxEntryPoint(AppMessage message, OdRxModule*) {
  if (message == kInitAppMsg) load();
  if (message == kUnloadAppMsg) unload();
  return eOk;
}
