// The module as a server of automation objects. The host makes a wrapper by the class id that an element
// names; the module's own code never does.
#pragma once

#include "ole/ComServer.h"

// Every component object of the module gives this to its CComObject, and so keeps the module loaded.
CComModule& comModule();

extern "C" {

// These two make the type library known and unknown; the classes themselves register nothing.
HRESULT DllRegisterServer();
HRESULT DllUnregisterServer();

HRESULT DllGetClassObject(const CLSID& classId, const IID& iid, ComPtr<IUnknown>* factory);
// S_FALSE while an object of the module lives or the server is locked.
HRESULT DllCanUnloadNow();
}
