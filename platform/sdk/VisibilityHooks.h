// How the application's list of visibility states reaches the module that keeps them.
#pragma once

#include "base/Types.h"

// Appends the names and sets the current index; false, with nothing filled, when neither has changed since
// the last call.
using AcquireVisibilityFunction = bool (*)(OdArray<OdString>& names, int& currentIndex);
// Makes a state current; false when it is refused.
using SetVisibilityFunction = bool (*)(int index);

struct VisibilityHooks {
  AcquireVisibilityFunction acquire = nullptr;
  SetVisibilityFunction set = nullptr;
};

void kyedSetAcquireVisibilityParameterFunction(AcquireVisibilityFunction function);
void kyedSetSetVisibilityParameterFunction(SetVisibilityFunction function);
const VisibilityHooks& visibilityHooks();
