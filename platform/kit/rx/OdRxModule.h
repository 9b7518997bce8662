// The protocol by which the application starts and stops a module.
#pragma once

#include <memory>
#include <utility>

#include "base/Library.h"
#include "kit/rx/OdResult.h"

class OdRxModule {
 public:
  virtual HMODULE sysData() const = 0;
  virtual OdString moduleName() const = 0;
  // What the module throws while it starts or stops leaves these two.
  virtual OdResult initApp() = 0;
  virtual OdResult uninitApp() = 0;
  // Deletes this object.
  virtual void deleteModule() = 0;

 protected:
  ~OdRxModule() = default;
};

// Exported by a module as "odrxCreateModuleObject" and "odrxGetAPIVersion".
using CreateModuleObjectFunction = OdRxModule* (*)(HMODULE& library);
using GetApiVersionFunction = int (*)(int& major, int& minor, int& majorBuild, int& minorBuild);

constexpr int kKitMajorVersion = 3;
constexpr int kKitMinorVersion = 5;

enum AppMessage : std::uint32_t { kInitAppMsg = 1, kUnloadAppMsg = 2 };

// The module object of a library that takes its messages through an exported entry function.
class Arx2DrxModule : public OdRxModule {
 public:
  using EntryFunction = OdResult (*)(AppMessage message, OdRxModule* module);

  OdString moduleName() const override { return GetModuleFileNameW(sysData()); }
  OdResult initApp() override { return callModuleEntry(kInitAppMsg); }
  OdResult uninitApp() override { return callModuleEntry(kUnloadAppMsg); }

  // eNotApplicable when the library has no entry function.
  OdResult callModuleEntry(AppMessage message);

 protected:
  ~Arx2DrxModule() = default;

 private:
  EntryFunction entry_ = nullptr;
};

// The one module object of the library that instantiates it.
template <class Module>
class OdRxWin32Module final : public Module {
 public:
  // The first call takes the handle and clears the argument; later ones answer the same object.
  static OdRxModule* createModule(HMODULE& library) {
    if (!instance()) instance().reset(new OdRxWin32Module(std::exchange(library, nullptr)));
    return instance().get();
  }

  HMODULE sysData() const override { return library_; }
  void deleteModule() override { instance().reset(); }

 private:
  explicit OdRxWin32Module(HMODULE library) : library_(library) {}

  static std::unique_ptr<OdRxWin32Module>& instance() {
    static std::unique_ptr<OdRxWin32Module> object;
    return object;
  }

  HMODULE library_;
};
