#include "ole/ComObject.h"

#include "ole/ComServer.h"

namespace {

HRESULT answerPart(ComPtr<IUnknown>* part, IUnknown* found) {
  const HRESULT result = answer(part, ComPtr<IUnknown>(found));
  return found || FAILED(result) ? result : E_NOINTERFACE;
}

}  // namespace

class CComAggObject final : public IUnknown {
 public:
  CComAggObject(std::unique_ptr<CComObject> inner, IUnknown& outer) : inner_(std::move(inner)) {
    inner_->outer_ = &outer;
  }

  HRESULT QueryInterface(const IID& iid, ComPtr<IUnknown>* part) override {
    if (iid == kIid) return answerPart(part, this);
    return answerPart(part, inner_->implements(iid) ? inner_.get() : nullptr);
  }
  ULONG AddRef() override { return ++references_; }
  ULONG Release() override {
    if (--references_ > 0) return references_;
    delete this;
    return 0;
  }

 private:
  std::unique_ptr<CComObject> inner_;
  ULONG references_ = 0;
};

CComObject::CComObject(CComModule* server) : server_(server) {
  if (server_) server_->lock();
}

CComObject::~CComObject() {
  if (server_) server_->unlock();
}

HRESULT CComObject::QueryInterface(const IID& iid, ComPtr<IUnknown>* part) {
  if (outer_) return outer_->QueryInterface(iid, part);
  return answerPart(part, iid == IUnknown::kIid || implements(iid) ? this : nullptr);
}

ULONG CComObject::AddRef() { return outer_ ? outer_->AddRef() : ++references_; }

ULONG CComObject::Release() {
  if (outer_) return outer_->Release();
  if (--references_ > 0) return references_;
  // A reference that is taken and released during the destruction must not start another.
  references_ = 1;
  delete this;
  return 0;
}

ComPtr<IUnknown> aggregate(std::unique_ptr<CComObject> inner, IUnknown& outer) {
  return makeComObject<CComAggObject>(std::move(inner), outer);
}
