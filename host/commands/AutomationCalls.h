// What the commands that call automation objects share. A failure ends the command with an error line.
#pragma once

#include "kit/db/OdDbObjectId.h"
#include "ole/IDispatch.h"

namespace host {

// `reason`, when given, says what the code means in place of its own phrase.
void checkCall(HRESULT result, std::wstring_view what, std::wstring_view reason = {});
ComPtr<IDispatch> reachByAutomation(OdDbObjectId id);

}  // namespace host
