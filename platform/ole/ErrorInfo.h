// What a member that failed leaves for its caller beside the result code.
#pragma once

#include <optional>

#include "ole/IUnknown.h"

struct ErrorInfo {
  IID interfaceId;
  OdString source;
  OdString description;
};

void SetErrorInfo(ErrorInfo error);
// Takes the information that was left last; a second call finds none.
std::optional<ErrorInfo> GetErrorInfo();

// The code as "0x80004003", followed by the description of the error information, if some was left, or else
// by what a common code means.
OdString describeFailure(HRESULT result);

struct ISupportErrorInfo : virtual IUnknown {
  static constexpr IID kIid = "{DF0B3D60-548F-101B-8E65-08002B2BD119}"_guid;

  virtual HRESULT InterfaceSupportsErrorInfo(const IID& iid) = 0;
};
