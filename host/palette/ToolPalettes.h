// The tool palettes that the host shows in the block editor, with their tools. A click on a tool hands its id
// to the module, which presets its next command by it.
#pragma once

#include <span>

#include "base/Types.h"

namespace host {

struct ToolPalette {
  std::wstring_view name;
  std::span<const std::wstring_view> toolIds;
};

// In the order of the module's groups.
std::span<const ToolPalette> toolPalettes();
// Whether a palette has a tool of that id; case is ignored.
bool hasPaletteTool(std::wstring_view id);

}  // namespace host
