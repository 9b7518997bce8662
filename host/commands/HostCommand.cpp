/*
 * Joins the command tables of all families into one list, built on the first call and kept from
 * then on, and looks commands up in it by name.
 */
#include "commands/HostCommand.h"

#include "base/Format.h"
#include "base/Text.h"

namespace host {

// Adding zero takes the sign off a negative one.
OdString rawText(double number) { return formatText(L"%.10g", number + 0.0); }

const OdArray<HostCommand>& hostCommands() {
  static const OdArray<HostCommand> commands = [] {
    const CommandTable families[] = {
        drawingCommands(),    editingCommands(), settingsCommands(), interactionCommands(),
        automationCommands(), paletteCommands(), fileCommands(),
    };
    OdArray<HostCommand> all;
    // The order of the families above is also the order in which HELP prints their commands.
    for (const CommandTable family : families) all.insert(all.end(), family.begin(), family.end());
    return all;
  }();
  return commands;
}

const HostCommand* findHostCommand(std::wstring_view name) {
  return findIf(hostCommands(),
                [&](const HostCommand& command) { return equalsIgnoreCase(command.name, name); });
}

}  // namespace host
