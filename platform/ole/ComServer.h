// Making objects by class id: the side of the library that serves the classes, and that of its clients.
#pragma once

#include <functional>

#include "ole/ComObject.h"

struct IClassFactory : virtual IUnknown {
  static constexpr IID kIid = "{00000001-0000-0000-C000-000000000046}"_guid;

  // With an outer object the new one is aggregated, and only IUnknown may be asked for.
  virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object) = 0;
};

using ObjectCreator = std::function<std::unique_ptr<CComObject>()>;

// What IClassFactory::CreateInstance does, for a class that needs no factory.
HRESULT createInstance(const ObjectCreator& create, IUnknown* outer, const IID& iid,
                       ComPtr<IUnknown>* object);

// A library that serves objects. It must stay loaded while any of them lives.
class CComModule {
 public:
  ComPtr<IClassFactory> makeClassFactory(ObjectCreator create);

  void lock() { ++locks_; }
  void unlock() { --locks_; }
  bool canUnload() const { return locks_ <= 0; }

 private:
  int locks_ = 0;
};

// Exported by a server as "DllGetClassObject".
using GetClassObjectFunction = HRESULT (*)(const CLSID& classId, const IID& iid, ComPtr<IUnknown>* factory);

// Through the server that was registered with the class's type library.
HRESULT CoCreateInstance(const CLSID& classId, IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object);
