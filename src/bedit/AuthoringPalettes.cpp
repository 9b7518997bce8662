#include "bedit/AuthoringPalettes.h"

#include "bedit/CTzBeditData.h"
#include "bedit/Guards.h"
#include "common/CTzResString.h"
#include "sdk/CTzSystem.h"
#include "sdk/Editor.h"

namespace {

constexpr std::wstring_view kContext = L"AcBlockEditorInProgress";

struct PaletteGroup {
  CTzResString name;
  KyPalettePlacement placement;
};

constexpr PaletteGroup kManagement{{4409, L"BE:管理"}, {.side = 2}};
constexpr PaletteGroup kParameters{{4410, L"BE:参数"}, {.side = 5, .row = 0}};
constexpr PaletteGroup kActions{{4411, L"BE:动作"}, {.side = 5, .row = 1}};
constexpr PaletteGroup kParameterSets{{4412, L"BE:参数集"}, {.side = 5}};

KyPaletteGroups& paletteGroups() { return CTzSystem::instance().paletteManager().paletteGroups(); }

void showGroup(const PaletteGroup& group, bool show) {
  const OdString name = group.name.load();
  show ? paletteGroups().showGroup(name, group.placement) : paletteGroups().hideGroup(name);
}

}  // namespace

void showAuthoringPalettes(bool show, PaletteScope scope) {
  if (KyPaletteContexts* contexts = CTzSystem::instance().paletteManager().paletteContexts()) {
    show ? contexts->addContext(kContext) : contexts->removeContext(kContext);
    return;
  }
  if (scope == PaletteScope::kAll) showGroup(kManagement, show);
  for (const PaletteGroup& group : {kParameters, kActions, kParameterSets}) showGroup(group, show);
}

int onPaletteToolClick(const KyPaletteTool& tool) {
  const OdString& toolId = CTzSystem::instance().userInterface().toolCommandId(tool);
  if (!isInBlockEditor() || toolId.empty()) return 0;

  if (equalsIgnoreCase(toolId, kPaletteRootToolId)) {
    showAuthoringPalettes(!paletteGroups().isShown(kParameters.name.load()), PaletteScope::kKeepManagement);
  } else if (CTzBeditData* data = getBeditData()) {
    data->toolPreset.setFromToolId(toolId);
  }
  return 0;
}

// Showing or hiding palettes changes what is on the screen, not the drawing, and is no undo step.
void cmdBauthorpalette() {
  kyedLeaveNoUndoStep();
  if (checkInBlockEditor(L"BAUTHORPALETTE")) showAuthoringPalettes(true, PaletteScope::kKeepManagement);
}

void cmdBauthorpaletteclose() {
  kyedLeaveNoUndoStep();
  if (checkInBlockEditor(L"BAUTHORPALETTECLOSE")) showAuthoringPalettes(false, PaletteScope::kKeepManagement);
}
