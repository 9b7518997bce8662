// Late binding: members reached by name and number, with arguments of any type.
#pragma once

#include "ole/IUnknown.h"

class VARIANT;
struct InterfaceInfo;

using DISPID = std::int32_t;
constexpr DISPID DISPID_UNKNOWN = -1;

enum DispatchKind { DISPATCH_METHOD, DISPATCH_PROPERTYGET, DISPATCH_PROPERTYPUT };

struct IDispatch : virtual IUnknown {
  static constexpr IID kIid = "{00020400-0000-0000-C000-000000000046}"_guid;

  virtual const InterfaceInfo& GetTypeInfo() const = 0;
  // The name may be in any case.
  virtual HRESULT GetIDsOfNames(std::wstring_view name, DISPID* id) = 0;
  // The arguments are the member's inputs in their order, the value of a put last; each is converted to the
  // type that the member takes. `result` may be null; several outputs arrive in it as one array. Answers the
  // member's own result.
  virtual HRESULT Invoke(DISPID id, DispatchKind kind, const OdArray<VARIANT>& arguments,
                         VARIANT* result) = 0;
};
