// The gestures that work a dialog. Each acts on a control as a mouse or a keyboard would.
#pragma once

#include "Console.h"
#include "ui/CKyUiDialog.h"

namespace host {

struct GestureTarget {
  CKyUiDialog& dialog;
  Console& console;
  // Set while a context menu is being opened; whoever shows the menu takes the command out.
  std::optional<int>& menuCommand;
};

// A gesture that is malformed, or that its control does not take.
struct GestureRefused {
  OdString reason;
};

// The first word names the gesture. Throws GestureRefused.
void performGesture(const GestureTarget& target, const OdArray<OdString>& words);

bool isGesture(std::wstring_view name);
// False for the gestures that only print.
bool changesForm(std::wstring_view gestureName);

OdString gestureHelp();

}  // namespace host
