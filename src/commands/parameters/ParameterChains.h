// The commands that build the ten parameters.
#pragma once

#include <memory>

#include "bedit/PaletteToolPreset.h"
#include "commands/states/CTzCmdBBase.h"

// Unless the kind is the preset's own, the user is asked for the number of grips. Null for no kind.
std::unique_ptr<CTzCmdBBase> makeParameterCommand(ParameterKind kind, const PaletteToolPreset& preset);
