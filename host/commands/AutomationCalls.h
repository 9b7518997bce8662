// What the commands that call automation objects share. A failure ends the command with an error line.
#pragma once

#include "kit/db/OdDbObjectId.h"
#include "ole/IDispatch.h"

namespace host {

void checkCall(HRESULT result, std::wstring_view what);
ComPtr<IDispatch> reachByAutomation(OdDbObjectId id);

}  // namespace host
