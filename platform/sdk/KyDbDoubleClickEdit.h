// The protocol extension that gives an entity class its answer to a double-click.
#pragma once

#include "kit/db/OdDbEntity.h"

class KyDbDoubleClickEdit : public OdRxObject {
  KY_RX_CLASS(KyDbDoubleClickEdit)

 public:
  // Called in this order. The entity is open for read, and is the pick-first selection.
  virtual void startEdit(OdDbEntity& entity) = 0;
  virtual void finishEdit() = 0;
};
