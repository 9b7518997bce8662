// Events: an object offers a connection point for each interface that it calls, and clients connect sinks.
#pragma once

#include <map>

#include "ole/IDispatch.h"

struct IConnectionPoint : virtual IUnknown {
  static constexpr IID kIid = "{B196B286-BAB4-101A-B69C-00AA00341D07}"_guid;

  // Holds the sink until Unadvise is given the cookie.
  virtual HRESULT Advise(IUnknown* sink, ULONG* cookie) = 0;
  virtual HRESULT Unadvise(ULONG cookie) = 0;
};

struct IConnectionPointContainer : virtual IUnknown {
  static constexpr IID kIid = "{B196B284-BAB4-101A-B69C-00AA00341D07}"_guid;

  virtual HRESULT FindConnectionPoint(const IID& sinkInterface, ComPtr<IConnectionPoint>* point) = 0;
};

struct IPropertyNotifySink : virtual IUnknown {
  static constexpr IID kIid = "{9BFBBC02-EFF1-101A-84ED-00AA00341D07}"_guid;

  // DISPID_UNKNOWN when any property may have changed.
  virtual HRESULT OnChanged(DISPID id) = 0;
};

// The sinks that are connected to one point of an object, which has this as a member.
class ConnectedSinks {
 public:
  explicit ConnectedSinks(const IID& sinkInterface) : sinkInterface_(sinkInterface) {}

  const IID& sinkInterface() const { return sinkInterface_; }
  // The point keeps the object alive.
  ComPtr<IConnectionPoint> connectionPoint(IUnknown& object);

  // Calls `tell(sink)` for each sink that is connected now and still is when its turn comes.
  template <class Sink, class Tell>
  void fire(Tell tell) const {
    for (const auto& [cookie, sink] : std::map(sinks_)) {
      if (sinks_.contains(cookie)) tell(dynamic_cast<Sink&>(*sink));
    }
  }

 private:
  class Point;

  IID sinkInterface_;
  std::map<ULONG, ComPtr<IUnknown>> sinks_;
  ULONG lastCookie_ = 0;
};
