// The tool of the authoring palettes that was clicked last. It serves the next authoring command only.
#pragma once

#include "base/Types.h"
#include "common/Kinds.h"

struct PaletteToolPreset {
  static constexpr std::uint16_t kNoGripCount = 0xFFFF;

  std::uint16_t gripCount = kNoGripCount;
  ParameterKind parameterKind = ParameterKind::kNone;
  ActionKind actionKind = ActionKind::kNone;

  bool operator==(const PaletteToolPreset&) const = default;

  // Case is ignored. An unknown id leaves no preset.
  void setFromToolId(std::wstring_view toolId);
};

// Shows the name of the preset's parameter kind, else of its action kind, as if the user had typed it.
void promptPaletteTool(const PaletteToolPreset& preset);
