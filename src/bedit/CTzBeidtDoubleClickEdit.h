// Starts the command that edits an authoring element when the user double-clicks it.
#pragma once

#include "sdk/KyDbDoubleClickEdit.h"

class CTzBeidtDoubleClickEdit : public KyDbDoubleClickEdit {
 public:
  void startEdit(OdDbEntity& entity) override;
  void finishEdit() override;

 private:
  // Empty between double-clicks.
  OdString commandName_;
};

// For the 26 element classes. The handler is not owned.
void attachDoubleClickEdit(CTzBeidtDoubleClickEdit& handler);
void detachDoubleClickEdit();
