#include "ole/ConnectionPoints.h"

#include "ole/ComObject.h"

class ConnectedSinks::Point final : public CComObject, public virtual IConnectionPoint {
 public:
  Point(IUnknown& object, ConnectedSinks& connected) : object_(&object), connected_(connected) {}

  HRESULT Advise(IUnknown* sink, ULONG* cookie) override {
    if (!sink || !cookie) return E_POINTER;
    ComPtr<IUnknown> part;
    if (FAILED(sink->QueryInterface(connected_.sinkInterface_, &part))) return CONNECT_E_CANNOTCONNECT;
    connected_.sinks_[++connected_.lastCookie_] = std::move(part);
    return answer(cookie, connected_.lastCookie_);
  }

  HRESULT Unadvise(ULONG cookie) override {
    return connected_.sinks_.extract(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
  }

 private:
  bool implements(const IID& iid) const override { return isOneOf<IConnectionPoint>(iid); }

  ComPtr<IUnknown> object_;
  ConnectedSinks& connected_;
};

ComPtr<IConnectionPoint> ConnectedSinks::connectionPoint(IUnknown& object) {
  return makeComObject<Point>(object, *this);
}
