#include "LoadedModule.h"

#include "base/Format.h"
#include "ole/HResult.h"

namespace host {
namespace {

template <class Function>
Function exported(const LibraryHandle& library, const char* name) {
  return reinterpret_cast<Function>(GetProcAddress(library.get(), name));
}

bool suitsThisKit(GetApiVersionFunction getVersion) {
  int major = 0, minor = 0, majorBuild = 0, minorBuild = 0;
  return getVersion && getVersion(major, minor, majorBuild, minorBuild) == 0 && major == kKitMajorVersion &&
         minor == kKitMinorVersion;
}

}  // namespace

LoadedModule::LoadedModule(std::wstring_view name) : library_(LoadLibraryW(name)) {
  if (!library_) throw OdError(eFileAccessError, formatText(L"cannot load the module %s", name));
  const auto create = exported<CreateModuleObjectFunction>(library_, "odrxCreateModuleObject");
  if (!create || !suitsThisKit(exported<GetApiVersionFunction>(library_, "odrxGetAPIVersion"))) {
    throw OdError(eInvalidInput, formatText(L"%s is no module for this host", name));
  }
  HMODULE handle = library_.get();
  module_.reset(create(handle));
  try {
    throwIfFailed(module_->initApp());
  } catch (...) {
    // What it has registered by now, and what it has thrown, both need its code.
    std::ignore = library_.release();
    throw;
  }
}

LoadedModule::~LoadedModule() {
  try {
    module_->uninitApp();
    // An automation object that a client still holds needs its code.
    const auto canUnload = exported<HRESULT (*)()>(library_, "DllCanUnloadNow");
    if (canUnload && canUnload() != S_OK) std::ignore = library_.release();
  } catch (...) {
    // Whatever is still registered needs its code.
    std::ignore = library_.release();
  }
}

const OPMDynamicPropertyMapEntry* LoadedModule::dynamicPropertyEntry() const {
  const auto* section = exported<const OPMDynamicPropertyMapEntry* const*>(library_, "OPM_DYNP");
  return section ? *section : nullptr;
}

}  // namespace host
