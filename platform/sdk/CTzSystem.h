// The application as a module sees it: its documents, its user interface and its tool palettes.
#pragma once

#include <functional>
#include <set>

#include "sdk/Documents.h"

struct KyPaletteTool {
  OdString commandId;
};

class KyUserInterface {
 public:
  using ToolClickCallback = int (*)(const KyPaletteTool& tool);

  void addToolClickCallback(ToolClickCallback callback);
  void removeToolClickCallback(ToolClickCallback callback) { std::erase(toolClickCallbacks_, callback); }
  // Tells every callback; false when there is none.
  bool clickTool(const KyPaletteTool& tool) const;
  // Empty when the tool has none.
  const OdString& toolCommandId(const KyPaletteTool& tool) const { return tool.commandId; }

  bool editorModeFlag() const { return editorMode_; }
  void setEditorModeFlag(bool on) { editorMode_ = on; }

  // The function runs once the current command has ended.
  void postCall(std::function<void()> call) { postedCalls_.push_back(std::move(call)); }
  void runPostedCalls();

 private:
  OdArray<ToolClickCallback> toolClickCallbacks_;
  OdArray<std::function<void()>> postedCalls_;
  bool editorMode_ = false;
};

// The situations by which an application may choose the palettes to show.
class KyPaletteContexts {
 public:
  void addContext(std::wstring_view name) { names_.emplace(name); }
  void removeContext(std::wstring_view name) { names_.erase(OdString(name)); }
  bool hasContext(std::wstring_view name) const { return names_.contains(name); }

 private:
  std::set<OdString, LessIgnoreCase> names_;
};

// Where a group is docked. A console keeps the values and has no use for them.
struct KyPalettePlacement {
  int side = 0;
  int row = -1;
  int column = -1;
  int extent = 0;
  bool floating = false;

  bool operator==(const KyPalettePlacement&) const = default;
};

struct KyPaletteGroup {
  OdString name;
  KyPalettePlacement placement;
  bool shown = false;
};

// A group is listed from the time that it is first shown. Names ignore case.
class KyPaletteGroups {
 public:
  void showGroup(std::wstring_view name, const KyPalettePlacement& placement);
  void hideGroup(std::wstring_view name);
  bool isShown(std::wstring_view name) const;
  const OdArray<KyPaletteGroup>& groups() const { return groups_; }

 private:
  int find(std::wstring_view name) const;

  OdArray<KyPaletteGroup> groups_;
};

class KyPaletteManager {
 public:
  // Null unless the application has installed some; the console works with groups.
  KyPaletteContexts* paletteContexts() const { return contexts_; }
  void setPaletteContexts(KyPaletteContexts* contexts) { contexts_ = contexts; }
  KyPaletteGroups& paletteGroups() { return groups_; }

 private:
  KyPaletteContexts* contexts_ = nullptr;
  KyPaletteGroups groups_;
};

// Told when the block editor's user interface comes or goes.
class KyModeListener {
 public:
  virtual void modeChanged() = 0;

 protected:
  ~KyModeListener() = default;
};

class CTzSystem {
 public:
  static CTzSystem& instance();

  KyApDocManager& docManager() { return docManager_; }
  KyUserInterface& userInterface() { return userInterface_; }
  KyPaletteManager& paletteManager() { return paletteManager_; }
  // Null when nobody listens.
  KyModeListener* modeListener() const { return modeListener_; }
  void setModeListener(KyModeListener* listener) { modeListener_ = listener; }

 private:
  KyApDocManager docManager_;
  KyUserInterface userInterface_;
  KyPaletteManager paletteManager_;
  KyModeListener* modeListener_ = nullptr;
};
