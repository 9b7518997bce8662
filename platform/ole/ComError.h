// A failed component call as an exception, for callers that have no result code to answer.
#pragma once

#include <stdexcept>

#include "base/Text.h"
#include "ole/ErrorInfo.h"

class _com_error : public std::runtime_error {
 public:
  explicit _com_error(HRESULT result) : runtime_error(toUtf8(describeFailure(result))) {}
};
