/*
 * Keeps the application-wide side of the block editor in step with the current document. The
 * reactors answer changes of selection, system variables and current document, and
 * switchBlockEditorUi turns the interface on or off only when its state differs. Loading needs
 * initBeditStatusData before addBeditReactors, as the reactors live inside the status.
 */
#include "bedit/CTzBeditStatusData.h"

#include <optional>

#include "bedit/AuthoringPalettes.h"
#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "sdk/CTzSystem.h"
#include "sdk/SystemVariables.h"
#include "sdk/View.h"
#include "sdk/VisibilityHooks.h"

namespace {

// The settings that the look of the elements depends on.
constexpr std::wstring_view kDrawingVariables[] = {L"BPARAMETERCOLOR", L"BGRIPOBJCOLOR",  L"BPTEXTHORIZONTAL",
                                                   L"BPARAMETERFONT",  L"BPARAMETERSIZE", L"BGRIPOBJSIZE",
                                                   L"BTMARKDISPLAY"};

// Optional, so that it is built on demand by initBeditStatusData; asking beditStatus before that
// throws.
std::optional<CTzBeditStatusData> statusData;

void tellModeListener() {
  if (KyModeListener* listener = CTzSystem::instance().modeListener()) listener->modeChanged();
}

void enterBlockEditorUi() {
  KyUserInterface& userInterface = CTzSystem::instance().userInterface();
  tellModeListener();
  showAuthoringPalettes(true, PaletteScope::kAll);
  userInterface.addToolClickCallback(onPaletteToolClick);
  attachDoubleClickEdit(beditStatus().doubleClickEdit);
  userInterface.setEditorModeFlag(true);
}

// Undoes enterBlockEditorUi in reverse order.
void leaveBlockEditorUi() {
  KyUserInterface& userInterface = CTzSystem::instance().userInterface();
  userInterface.setEditorModeFlag(false);
  detachDoubleClickEdit();
  userInterface.removeToolClickCallback(onPaletteToolClick);
  showAuthoringPalettes(false, PaletteScope::kAll);
  tellModeListener();
}

void switchBlockEditorUi(bool on) {
  CTzBeditStatusData& status = beditStatus();
  // Set before the early return, because going from one document in the editor to another leaves
  // the interface on but brings a different list of states.
  status.visibilityListChanged = true;
  if (status.editorUiActive == on) return;
  on ? enterBlockEditorUi() : leaveBlockEditorUi();
  status.editorUiActive = on;
}

}  // namespace

void CTzBeditEdReactor::pickfirstModified() {
  CTzBeditData* data = getBeditData();
  // A document in which the editor was never opened has no data.
  if (!data || !isInBlockEditor()) return;
  const SelectionSet selection = data->document.pickfirstSelection();
  data->stretchFrameDrawable.collectStretchFrames(selection);
  data->highlightDrawable.collectHighlightedObjects(selection);
  data->document.documentView().redraw();
}

void CTzBeditEdReactor::sysVarChanged(const OdString& name, bool success) {
  if (!success || !isInBlockEditor()) return;
  if (name == L"BVMODE") {
    for (const auto& parameter : openVisibilityParameters()) {
      const int state = parameter->getCurrentState();
      // The state itself stays the same, so it is passed as both the old and the new one; applying
      // it again brings the display in line with the new BVMODE.
      applyVisibilityState(*parameter, state, state, OdDb::kWithErased);
    }
  } else if (contains(kDrawingVariables, name)) {
    kyedPostRegenAll();
  }
}

void CTzBeditDocReactor::documentToBeDestroyed(KyApDocument& document) { deleteBeditData(document); }

// Palettes must not be switched while the document manager is still at work.
void CTzBeditDocReactor::documentBecameCurrent(KyApDocument&) {
  CTzSystem::instance().userInterface().postCall(syncBlockEditorUi);
}

// Replaces any former status, whose reactors must have been removed by then, since the editor and
// the document manager were given their addresses.
void initBeditStatusData() { statusData.emplace(); }

CTzBeditStatusData& beditStatus() { return statusData.value(); }

void addBeditReactors() {
  odedEditor().addReactor(&beditStatus().edReactor);
  kyDocManagerPtr()->addReactor(&beditStatus().docReactor);
  kyedSetAcquireVisibilityParameterFunction(acquireVisibilityStates);
  kyedSetSetVisibilityParameterFunction(setCurrentVisibilityState);
}

void closeBeditUi() {
  // The interface goes first, while the document's editor data still exists. Only the current
  // document's data is deleted here; that of others goes as they are destroyed.
  switchBlockEditorUi(false);
  if (KyApDocument* document = currentDocument()) deleteBeditData(*document);
}

void removeBeditReactors() {
  odedEditor().removeReactor(&beditStatus().edReactor);
  kyDocManagerPtr()->removeReactor(&beditStatus().docReactor);
  kyedSetAcquireVisibilityParameterFunction(nullptr);
  kyedSetSetVisibilityParameterFunction(nullptr);
}

void setBlockEditorMode(bool on) {
  // The variable is written first, so that whatever the switch calls already reads the new mode.
  kyedSetVarEx(L"BLOCKEDITOR", OdResBuf::ofShort(on));
  switchBlockEditorUi(on);
}

void syncBlockEditorUi() {
  // With no document open the interface stays as it is.
  if (const KyApDocument* document = currentDocument()) {
    switchBlockEditorUi(document->database().getBLOCKEDITOR());
  }
}
