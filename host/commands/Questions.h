// What the host's commands ask. Each function insists on a usable answer, and leaves the command by throwing
// Cancelled when it gets none. A prompt is given without its line break and its colon.
#pragma once

#include "sdk/Selection.h"

namespace host {

// Rolls the command back, and is no error in itself.
struct Cancelled {};

// Ends the command with an error line, and rolls it back.
[[noreturn]] void fail(std::wstring_view what);

// Empty for Enter.
OdString askText(std::wstring_view prompt);
// Never empty.
OdString askName(std::wstring_view prompt);
// One of the keywords, which are separated by blanks.
OdString askKeyword(std::wstring_view prompt, std::wstring_view keywords);
// In world coordinates.
OdGePoint3d askPoint(std::wstring_view prompt);
// Above zero.
double askDistance(std::wstring_view prompt, const OdGePoint3d& base);
// A typed number is in degrees, whatever the drawing's angle units.
double askAngle(std::wstring_view prompt, const OdGePoint3d& base);
// `flags` as for kyedInitGet.
double askReal(std::wstring_view prompt, int flags = 0);
int askInteger(std::wstring_view prompt, int flags = 0);

OdDbObjectId askObject(std::wstring_view prompt = L"Select object");
// `mode` as for kyedSSGet. It may be empty.
SelectionSet askSelection(std::wstring_view mode = {});

}  // namespace host
