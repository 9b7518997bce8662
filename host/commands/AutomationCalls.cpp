/*
 * Turns a failed HRESULT into the error that ends a command, and reaches a drawing object's
 * IDispatch through that same check.
 */
#include "commands/AutomationCalls.h"

#include "base/Format.h"
#include "commands/Questions.h"
#include "ole/ErrorInfo.h"
#include "sdk/automation/AutomationObjects.h"

namespace host {

void checkCall(HRESULT result, std::wstring_view what, std::wstring_view reason) {
  if (SUCCEEDED(result)) return;
  // With a reason the bare code is kept beside it, as in "0x80020003 (read-only member)"; without
  // one describeFailure words it.
  const OdString failure = reason.empty()
                               ? describeFailure(result)
                               : formatText(L"0x%08X (%s)", static_cast<std::uint32_t>(result), reason);
  fail(formatText(L"%s failed with %s", what, failure));
}

ComPtr<IDispatch> reachByAutomation(OdDbObjectId id) {
  ComPtr<IDispatch> object;
  checkCall(KyAxGetIUnknownOfObject(&object, id, kyedGetIDispatch().get()), L"automation");
  return object;
}

}  // namespace host
