/*
 * Makes wrappers by class id: the type library names the class's default interface, and the object
 * maps give the wrapper for it. One module object makes the factories and says when unloading is
 * allowed. Registration concerns only the type library.
 */
#include "automation/AutomationServer.h"

#include "automation/ObjectMap.h"
#include "automation/VaripartTypeLibrary.h"

namespace {

// The result points into a family's table, which has to outlive the call.
const ObjectMapEntry* findEntry(const IID& defaultInterface) {
  for (const ObjectMap family :
       {parameterWrappers(), measuringParameterWrappers(), actionWrappers(), gripWrappers()}) {
    for (const ObjectMapEntry& entry : family) {
      if (entry.defaultInterface == defaultInterface) return &entry;
    }
  }
  return nullptr;
}

}  // namespace

CComModule& comModule() {
  static CComModule module;
  return module;
}

HRESULT DllRegisterServer() {
  // Finds the module only if it is already loaded under this name.
  const HMODULE self = GetModuleHandleW(L"varipart");
  if (!self) return E_FAIL;
  RegisterTypeLibForUser(varipartTypeLibrary(), self);
  return S_OK;
}

HRESULT DllUnregisterServer() {
  UnRegisterTypeLibForUser(LIBID_KyvoVaripartlib);
  return S_OK;
}

HRESULT DllGetClassObject(const CLSID& classId, const IID& iid, ComPtr<IUnknown>* factory) {
  // Clears the result first, so that it is null after a later failure.
  if (FAILED(answer(factory, nullptr))) return E_POINTER;
  const ClassInfo* info = varipartTypeLibrary().findClass(classId);
  const ObjectMapEntry* entry = info ? findEntry(info->defaultInterface->id) : nullptr;
  if (!entry) return CLASS_E_CLASSNOTAVAILABLE;
  // The factory keeps copies of both pointers, so class info and entry must outlive it.
  return comModule().makeClassFactory([=] { return entry->create(*info); })->QueryInterface(iid, factory);
}

HRESULT DllCanUnloadNow() { return comModule().canUnload() ? S_OK : S_FALSE; }
