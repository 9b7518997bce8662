// What the SDK's functions remember between calls. Private to the SDK.
#pragma once

#include <deque>
#include <map>

#include "base/Text.h"
#include "sdk/Selection.h"
#include "sdk/UserConsole.h"
#include "sdk/VisibilityHooks.h"

struct SdkState {
  UserConsole* console = nullptr;

  // For the next question only.
  int inputFlags = 0;
  OdString inputKeywords;
  SelectionKeywordCallback selectionKeywordCallback;

  std::optional<OdString> lastKeyword;
  OdString commandName;
  bool commandLeavesNoUndoStep = false;
  SelectionSet selectionAtCommandStart;
  std::deque<OdString> postedCommands;
  VisibilityHooks visibilityHooks;
  std::int16_t errorNumber = kErrnoNone;
  // The application's system variables that have been set.
  std::map<std::wstring_view, OdResBuf> settings;
};

SdkState& sdkState();
