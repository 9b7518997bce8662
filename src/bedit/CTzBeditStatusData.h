// What the block editor keeps for the whole application, and the switch of its user interface.
//
// That interface (palettes, tool clicks, double-clicks) is on while the current document is in the editor.
#pragma once

#include "bedit/CTzBeidtDoubleClickEdit.h"
#include "sdk/Documents.h"
#include "sdk/Editor.h"

class CTzBeditEdReactor : public OdEditorReactor {
  void pickfirstModified() override;
  void sysVarChanged(const OdString& name, bool success) override;
};

class CTzBeditDocReactor : public KyApDocManagerReactor {
  void documentToBeDestroyed(KyApDocument& document) override;
  void documentBecameCurrent(KyApDocument& document) override;
};

struct CTzBeditStatusData {
  CTzBeditEdReactor edReactor;
  CTzBeditDocReactor docReactor;
  CTzBeidtDoubleClickEdit doubleClickEdit;
  bool editorUiActive = false;
  // The host must read the list of visibility states again.
  bool visibilityListChanged = true;
};

// Makes the status afresh, when the module is mapped and before anything asks for it.
void initBeditStatusData();
CTzBeditStatusData& beditStatus();

// The editor's part in loading and unloading the module. Its user interface and the current document's editor
// state need the element classes, so they go first; the reactors and hooks are removed after the classes.
void addBeditReactors();
void closeBeditUi();
void removeBeditReactors();

// Writes BLOCKEDITOR, and brings the user interface in line.
void setBlockEditorMode(bool on);
// Brings it in line with BLOCKEDITOR of the current document.
void syncBlockEditorUi();
