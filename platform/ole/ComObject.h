// The base of component objects: the reference count, the interface map and aggregation.
// Everything here is for one thread.
#pragma once

#include <memory>

#include "ole/IUnknown.h"

class CComModule;

class CComObject : public virtual IUnknown {
 public:
  CComObject(const CComObject&) = delete;
  CComObject& operator=(const CComObject&) = delete;
  ~CComObject() override;

  HRESULT QueryInterface(const IID& iid, ComPtr<IUnknown>* part) final;
  ULONG AddRef() final;
  ULONG Release() final;

 protected:
  // An object of a server keeps that server from unloading.
  explicit CComObject(CComModule* server = nullptr);

  // The interface map, IUnknown aside; most are `return isOneOf<IThis, IThat>(iid);`.
  virtual bool implements(const IID& iid) const = 0;

 private:
  friend class CComAggObject;

  CComModule* server_;
  ULONG references_ = 0;
  // While it is part of an aggregate, the object that answers for it.
  IUnknown* outer_ = nullptr;
};

template <class T, class... Arguments>
ComPtr<T> makeComObject(Arguments&&... arguments) {
  return ComPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

// Makes a new object part of `outer`, whose identity and count its interfaces then share. The answer is for
// the outer object alone: it owns the part, and hands out its interfaces.
ComPtr<IUnknown> aggregate(std::unique_ptr<CComObject> inner, IUnknown& outer);
