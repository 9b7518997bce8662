#include "module/EntryPoint.h"

#include <memory>
#include <utility>

#include "automation/AutomationServer.h"
#include "bedit/CTzBeditStatusData.h"
#include "commands/lookup/LookupTableEditor.h"
#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "module/CommandList.h"
#include "palette/PropertySources.h"

namespace {

class ModuleObject final : public Arx2DrxModule {
 public:
  explicit ModuleObject(HMODULE library) : library_(library) {}

  HMODULE sysData() const override { return library_; }
  void deleteModule() override;

 private:
  HMODULE library_;
};

std::unique_ptr<ModuleObject> moduleObject;

void ModuleObject::deleteModule() { moduleObject.reset(); }

void attach() {
  g_hKeywordLib = LoadLibraryW(L"kyvokwlres");
  g_hPromptLib = LoadLibraryW(L"varipartres");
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
  removeBeditReactors();
  unregisterElementClasses();
  forgetRememberedSide();
  DllUnregisterServer();
}

}  // namespace

bool DllMain(HINSTANCE, LibraryEvent event) {
  event == LibraryEvent::kProcessAttach ? attach() : detach();
  return true;
}

OdRxModule* odrxCreateModuleObject(HMODULE& library) {
  if (!moduleObject) moduleObject = std::make_unique<ModuleObject>(std::exchange(library, nullptr));
  return moduleObject.get();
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
