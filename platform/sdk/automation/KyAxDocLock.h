// The lock that automation takes on a document before it changes it.
#pragma once

#include "kit/db/OdDbObjectId.h"

// While it is held, the object's drawing is the working one.
class [[nodiscard]] KyAxDocLock {
 public:
  explicit KyAxDocLock(OdDbObjectId id);
  KyAxDocLock(const KyAxDocLock&) = delete;
  KyAxDocLock& operator=(const KyAxDocLock&) = delete;
  ~KyAxDocLock();

  // eOk when it is held; eNoDatabase for an id that is in no drawing, eNoDocument when the drawing is not
  // open as a document.
  OdResult lockStatus() const { return status_; }

 private:
  OdResult status_;
  OdDbDatabase* formerWorking_;
};
