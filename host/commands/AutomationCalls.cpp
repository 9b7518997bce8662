#include "commands/AutomationCalls.h"

#include "base/Format.h"
#include "commands/Questions.h"
#include "ole/ErrorInfo.h"
#include "sdk/automation/AutomationObjects.h"

namespace host {

void checkCall(HRESULT result, std::wstring_view what) {
  if (FAILED(result)) fail(formatText(L"%s failed with %s", what, describeFailure(result)));
}

ComPtr<IDispatch> reachByAutomation(OdDbObjectId id) {
  ComPtr<IDispatch> object;
  checkCall(KyAxGetIUnknownOfObject(&object, id, kyedGetIDispatch().get()), L"automation");
  return object;
}

}  // namespace host
