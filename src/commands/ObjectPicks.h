// Choosing the one existing element that a command works on.
#pragma once

#include <functional>

#include "common/CTzResString.h"
#include "common/PickFirst.h"
#include "sdk/Input.h"

// Asks until `take` is content with a pick, or the user cancels. Answers which.
bool pickObject(const CTzResString& prompt, const std::function<bool(OdDbObjectId)>& take);

// Whatever is no grip stands for itself.
OdDbObjectId getParameterOfGrip(OdDbObjectId picked);

// Tells the user when a locked layer is the reason why an open failed.
void reportLockedLayer(OdResult openResult);
// Tells the user why an edit failed: a locked layer in its own words, anything else by what was not done.
void reportFailedEdit(OdResult result, const CTzResString& failure);

// Open for write; null when that fails.
template <class T>
OdSmartPtr<T> openForEdit(OdDbObjectId id) {
  OdSmartPtr<T> object;
  reportLockedLayer(id.open(object, OdDb::kForWrite));
  return object;
}

// Likewise, and the user is told of any failure.
template <class T>
OdSmartPtr<T> openForEdit(OdDbObjectId id, const CTzResString& failure) {
  OdSmartPtr<T> object;
  reportFailedEdit(id.open(object, OdDb::kForWrite), failure);
  return object;
}
