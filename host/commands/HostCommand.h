// The host's own commands. Each family has a file with its table, and a line in hostCommands().
//
// A command asks through Questions.h or Host::console(), prints with Console::printLine, names objects with
// Host::names(), and reports an error with fail(), which also rolls it back.
#pragma once

#include <span>

#include "base/Types.h"

namespace host {

class Host;

enum class CommandKind {
  kPlain,           // one undo step; the pick-first selection is dropped before it starts
  kUsesSelection,   // likewise, but the selection is dropped when it has ended
  kKeepsSelection,  // likewise, but the selection stays
  kSession,         // outside any transaction: it moves through the history or replaces the drawing
};

// Whether a command that runs is an undo step. One that only looks, writes a file or changes a setting that
// is not saved with the drawing is none, unless it changed the drawing after all; nor is a click in place of
// the mouse, such as on a tool, which presets the command that is then the step.
enum class UndoStep { kOne, kNone };

struct HostCommand {
  const wchar_t* name;
  // These two are for HELP.
  const wchar_t* answers;
  const wchar_t* summary;
  void (*run)(Host& host);
  CommandKind kind = CommandKind::kPlain;
  UndoStep undo = UndoStep::kOne;
};

using CommandTable = std::span<const HostCommand>;

CommandTable drawingCommands();
CommandTable editingCommands();
CommandTable settingsCommands();
CommandTable fileCommands();
CommandTable interactionCommands();
CommandTable automationCommands();
CommandTable paletteCommands();

// A number as GET and GETVAR print it, whatever the drawing's units.
OdString rawText(double number);

// Those of all families.
const OdArray<HostCommand>& hostCommands();
// Null when there is none; case is ignored.
const HostCommand* findHostCommand(std::wstring_view name);

}  // namespace host
