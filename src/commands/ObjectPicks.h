// Choosing the one existing element that a command works on.
#pragma once

#include <functional>

#include "common/CTzResString.h"
#include "common/PickFirst.h"
#include "sdk/Input.h"

// Asks until `take` is content with a pick; false when the user cancels instead.
bool pickObject(const CTzResString& prompt, const std::function<bool(OdDbObjectId)>& take);

// What `open` makes of the pick-first object or else of a pick, which is refused until that is not null. Null
// when the user cancels.
template <class T>
OdSmartPtr<T> selectElement(const CTzResString& prompt, const CTzResString& refusal,
                            OdSmartPtr<T> (*open)(OdDbObjectId)) {
  OdSmartPtr<T> element = open(takePickFirstObject());
  if (element) return element;
  pickObject(prompt, [&](OdDbObjectId picked) {
    element = open(picked);
    if (!element) kyedPrompt(refusal.load());
    return static_cast<bool>(element);
  });
  return element;
}

// A grip stands for its parameter, and anything else for itself.
OdDbObjectId resolveGrip(OdDbObjectId picked);

// Tells the user when a locked layer is the reason why an open failed.
void reportLockedLayer(OdResult openResult);

// Open for write; null when that fails.
template <class T>
OdSmartPtr<T> openForEdit(OdDbObjectId id) {
  OdSmartPtr<T> object;
  reportLockedLayer(id.open(object, OdDb::kForWrite));
  return object;
}
