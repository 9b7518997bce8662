#include "sdk/CTzSystem.h"

#include <utility>

void KyUserInterface::addToolClickCallback(ToolClickCallback callback) {
  if (!contains(toolClickCallbacks_, callback)) toolClickCallbacks_.push_back(callback);
}

bool KyUserInterface::clickTool(const KyPaletteTool& tool) const {
  const OdArray<ToolClickCallback> callbacks = toolClickCallbacks_;
  for (const ToolClickCallback callback : callbacks) callback(tool);
  return !callbacks.empty();
}

void KyUserInterface::runPostedCalls() {
  while (!postedCalls_.empty()) {
    for (const auto& call : std::exchange(postedCalls_, {})) call();
  }
}

void KyPaletteGroups::showGroup(std::wstring_view name, const KyPalettePlacement& placement) {
  const int index = find(name);
  KyPaletteGroup& group = index < 0 ? groups_.emplace_back() : groups_[index];
  group = {OdString(name), placement, true};
}

void KyPaletteGroups::hideGroup(std::wstring_view name) {
  if (const int index = find(name); index >= 0) groups_[index].shown = false;
}

bool KyPaletteGroups::isShown(std::wstring_view name) const {
  const int index = find(name);
  return index >= 0 && groups_[index].shown;
}

int KyPaletteGroups::find(std::wstring_view name) const {
  for (int i = 0; i < countOf(groups_); ++i) {
    if (equalsIgnoreCase(groups_[i].name, name)) return i;
  }
  return -1;
}

CTzSystem& CTzSystem::instance() {
  static CTzSystem system;
  return system;
}
