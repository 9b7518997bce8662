// The eight kinds of action as the commands present them.
#pragma once

#include "base/Types.h"
#include "common/Kinds.h"

// Asks for one of the kinds, unless there is only one. kNone when the user cancels.
ActionKind chooseActionKind(const OdArray<ActionKind>& kinds);
// The same among all eight.
ActionKind chooseActionKind();

// Tells the user which parameters an action of the kind needs.
void reportUnsuitableParameter(ActionKind kind);
