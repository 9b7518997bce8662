#include "sdk/VisibilityHooks.h"

#include "sdk/SdkState.h"

void kyedSetAcquireVisibilityParameterFunction(AcquireVisibilityFunction function) {
  sdkState().visibilityHooks.acquire = function;
}

void kyedSetSetVisibilityParameterFunction(SetVisibilityFunction function) {
  sdkState().visibilityHooks.set = function;
}

const VisibilityHooks& visibilityHooks() { return sdkState().visibilityHooks; }
