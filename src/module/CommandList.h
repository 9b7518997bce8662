// The module's commands.
#pragma once

// A command that the stack refuses does not stop the others.
void registerCommands();
void unregisterCommands();
