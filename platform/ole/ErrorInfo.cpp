#include "ole/ErrorInfo.h"

#include "base/Format.h"

namespace {

std::optional<ErrorInfo> lastError;

}  // namespace

void SetErrorInfo(ErrorInfo error) { lastError = std::move(error); }

std::optional<ErrorInfo> GetErrorInfo() { return std::exchange(lastError, std::nullopt); }

OdString describeFailure(HRESULT result) {
  const OdString code = formatText(L"0x%08X", static_cast<std::uint32_t>(result));
  const auto error = GetErrorInfo();
  return error ? formatText(L"%s (%s)", code, error->description) : code;
}
