// Selecting objects, and the selection made before a command starts.
#pragma once

#include <functional>

#include "kit/db/OdResBuf.h"
#include "sdk/Input.h"

// Live entities, each once, in the order of picking.
using SelectionSet = OdDbObjectIdArray;

// Values of ERRNO after a pick.
constexpr int kErrnoNone = 0;
constexpr int kErrnoSelectionMissed = 2;
constexpr int kErrnoPickMissed = 7;
constexpr int kErrnoEnter = 52;

struct SelectionOptions {
  OdString addPrompt;     // with the mode ":$"
  OdString removePrompt;  // likewise
  OdString keywords;      // with the mode ":K"
  OdResBufList filter;    // RTDXF0 items: the DXF names that may be selected
};

// The mode is "I" for the pick-first selection, which never prompts, or any of ":L" (nothing on a locked
// layer), ":S" (a single pick), ":C", ":$" and ":K", after an optional "_". RTERROR when nothing is selected.
int kyedSSGet(std::wstring_view mode, SelectionSet& selection, const SelectionOptions& options = {});

// For the next kyedSSGet only. It is given each global keyword that is typed, and answers the objects which
// that selects; a single pick then ends with RTNORM, even if there are none.
using SelectionKeywordCallback = std::function<SelectionSet(const OdString& keyword)>;
void kyedSSSetKwordCallbackPtr(SelectionKeywordCallback callback);

// Replaces the pick-first selection and tells the editor reactors; an empty set clears it.
int kyedSSSetFirst(const SelectionSet& selection);
int kyedSSGetFirst(SelectionSet& selection);
// What was selected when the running command started, whether or not it takes the pick-first selection.
SelectionSet kyedGetCurrentSelectionSet();
