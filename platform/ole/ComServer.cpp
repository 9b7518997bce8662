#include "ole/ComServer.h"

#include "ole/TypeLibrary.h"

namespace {

class CComClassFactory final : public CComObject, public virtual IClassFactory {
 public:
  CComClassFactory(CComModule& server, ObjectCreator create)
      : CComObject(&server), create_(std::move(create)) {}

  HRESULT CreateInstance(IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object) override {
    return createInstance(create_, outer, iid, object);
  }

 private:
  bool implements(const IID& iid) const override { return isOneOf<IClassFactory>(iid); }

  ObjectCreator create_;
};

}  // namespace

HRESULT createInstance(const ObjectCreator& create, IUnknown* outer, const IID& iid,
                       ComPtr<IUnknown>* object) {
  if (FAILED(answer(object, nullptr))) return E_POINTER;
  if (!outer) return ComPtr<IUnknown>(create().release())->QueryInterface(iid, object);
  return iid == IUnknown::kIid ? answer(object, aggregate(create(), *outer)) : CLASS_E_NOAGGREGATION;
}

ComPtr<IClassFactory> CComModule::makeClassFactory(ObjectCreator create) {
  return makeComObject<CComClassFactory>(*this, std::move(create));
}

HRESULT CoCreateInstance(const CLSID& classId, IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object) {
  const HMODULE server = serverOfClass(classId);
  void* const exported = server ? GetProcAddress(server, "DllGetClassObject") : nullptr;
  if (!exported) return REGDB_E_CLASSNOTREG;

  ComPtr<IUnknown> factory;
  const HRESULT result =
      reinterpret_cast<GetClassObjectFunction>(exported)(classId, IClassFactory::kIid, &factory);
  return FAILED(result) ? result : factory.as<IClassFactory>()->CreateInstance(outer, iid, object);
}
