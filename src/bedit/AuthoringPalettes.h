// The four groups of tool palettes that the host shows in the block editor.
#pragma once

#include <string_view>

struct KyPaletteTool;

// The tool of the management group.
constexpr std::wstring_view kPaletteRootToolId = L"ID_BE_PALETTEROOT";

// The management group holds the tool that shows and hides the other three.
enum class PaletteScope { kAll, kKeepManagement };

// A host that offers palette contexts is only told the context, and chooses the groups itself.
void showAuthoringPalettes(bool show, PaletteScope scope);

// Makes the tool the preset of the current document; the root tool toggles the palettes. Always answers 0.
int onPaletteToolClick(const KyPaletteTool& tool);

void cmdBauthorpalette();
void cmdBauthorpaletteclose();
