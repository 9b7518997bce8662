/*
 * Reads the implied selection and then empties it, even when it held several objects.
 */
#include "common/PickFirst.h"

#include "sdk/Selection.h"

OdDbObjectId takePickFirstObject() {
  SelectionSet selection;
  if (kyedSSGet(L"I", selection) != RTNORM) return {};
  kyedSSSetFirst({});
  return selection.size() == 1 ? selection.front() : OdDbObjectId();
}
