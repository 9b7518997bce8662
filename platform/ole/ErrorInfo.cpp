/*
 * Keeps the details of the last failure in one slot and turns result codes into text for the user.
 * A failing member fills the slot through SetErrorInfo, and reading it moves the content out and
 * leaves it empty. describeFailure prefers that content to the fixed meanings of the common codes.
 */
#include "ole/ErrorInfo.h"

#include "base/Format.h"

namespace {

std::optional<ErrorInfo> lastError;

// What the common codes mean to the user of a member.
std::wstring_view meaningOf(HRESULT result) {
  switch (result) {
    case E_NOTIMPL:
      return L"not implemented";
    case E_POINTER:
      return L"the object cannot be opened or is of another kind, or a pointer is null";
    case DISP_E_MEMBERNOTFOUND:
      return L"the member cannot be used in that way";
    case DISP_E_TYPEMISMATCH:
      return L"a value of the wrong type";
    case DISP_E_UNKNOWNNAME:
      return L"unknown member";
    case DISP_E_OVERFLOW:
    case E_INVALIDARG:
      return L"a value out of range";
    case DISP_E_BADPARAMCOUNT:
      return L"the wrong number of arguments";
    case E_ACCESSDENIED:
      return L"access denied: the object is on a locked layer or cannot be opened";
    case E_INVALID_STATE:
      return L"the object cannot be opened or is of another kind, or has no such value now";
    default:
      return {};
  }
}

}  // namespace

void SetErrorInfo(ErrorInfo error) { lastError = std::move(error); }

std::optional<ErrorInfo> GetErrorInfo() { return std::exchange(lastError, std::nullopt); }

OdString describeFailure(HRESULT result) {
  const OdString code = formatText(L"0x%08X", static_cast<std::uint32_t>(result));
  // Reading takes the information away, so a second description of the same failure falls back on
  // the code's meaning.
  const auto error = GetErrorInfo();
  if (error) return formatText(L"%s (%s)", code, error->description);
  const std::wstring_view meaning = meaningOf(result);
  // E_FAIL, for one, has no meaning listed and comes out as the bare "0x80004005".
  return meaning.empty() ? code : formatText(L"%s (%s)", code, meaning);
}
