// A module that is loaded and started for as long as this object lives.
#pragma once

#include "kit/rx/OdRxModule.h"

struct OPMDynamicPropertyMapEntry;

namespace host {

class LoadedModule {
 public:
  // Throws when the library is missing, is no module of this kit's version, or fails to start.
  explicit LoadedModule(std::wstring_view name);
  LoadedModule(const LoadedModule&) = delete;
  LoadedModule& operator=(const LoadedModule&) = delete;
  ~LoadedModule();

  // Null when it exports none.
  const OPMDynamicPropertyMapEntry* dynamicPropertyEntry() const;

 private:
  struct Deleter {
    void operator()(OdRxModule* module) const { module->deleteModule(); }
  };

  LibraryHandle library_;
  std::unique_ptr<OdRxModule, Deleter> module_;
};

}  // namespace host
