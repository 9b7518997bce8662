// The tools of the authoring palettes, and the preset of the one that was clicked last, which serves the next
// authoring command only.
#pragma once

#include <span>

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

// A tool that presets the next authoring command. Its palette follows from what it presets: a parameter
// alone, an action alone, or a parameter set, which has a grip count.
struct PaletteTool {
  std::wstring_view id;
  ParameterKind parameterKind;
  ActionKind actionKind = ActionKind::kNone;
  std::uint16_t gripCount = PaletteToolPreset::kNoGripCount;
};

// Every such tool. With the root tool, which shows and hides the palettes, these are all the palettes' tools.
// An id means what this table says, so the table is where the ids come from: a host's palettes offer them.
std::span<const PaletteTool> paletteTools();

// Shows the name of the preset's parameter kind, else of its action kind, as if the user had typed it.
void promptPaletteTool(const PaletteToolPreset& preset);
