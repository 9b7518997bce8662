// Questions to the user at the command line, and messages to it.
//
// A prompt is shown as it stands and is never a format. An answer that the prompt cannot take is the host's
// business: it asks again or cancels. Points are in the current UCS, angles in radians.
#pragma once

#include <optional>

#include "base/Format.h"
#include "kit/db/OdDbObjectId.h"
#include "kit/ge/Geometry.h"

constexpr int RTNONE = 5000;    // Enter
constexpr int RTNORM = 5100;    // a value; success
constexpr int RTERROR = -5001;  // nothing picked; failure
constexpr int RTCAN = -5002;    // cancelled, or the input is exhausted
constexpr int RTFAIL = -5004;   // the input failed
constexpr int RTKWORD = -5005;  // a keyword or other text: see kyedGetInput

// Flags of kyedInitGet.
constexpr int RSG_NONULL = 1;
constexpr int RSG_NOZERO = 2;
constexpr int RSG_NONEG = 4;
constexpr int RSG_2D = 64;
constexpr int RSG_OTHER = 128;  // any text is an answer

// A point as it is typed: "x,y" or "x,y,z".
std::optional<OdGePoint3d> parsePoint(std::wstring_view text);

// Sets the flags and keywords ("Local Words _Global Words") of the next question only.
int kyedInitGet(int flags, std::wstring_view keywords = {});

using BasePoint = std::optional<OdGePoint3d>;

int kyedGetPoint(const BasePoint& base, std::wstring_view prompt, OdGePoint3d& point);
int kyedGetCorner(const OdGePoint3d& base, std::wstring_view prompt, OdGePoint3d& corner);
// These two take a number, a point measured from the base, or without a base two points. A typed angle is in
// the drawing's angle units (AUNITS: degrees or radians), and keeps its whole turns.
int kyedGetDist(const BasePoint& base, std::wstring_view prompt, double& distance);
int kyedGetAngle(const BasePoint& base, std::wstring_view prompt, double& angle);
int kyedGetReal(std::wstring_view prompt, double& number);
int kyedGetInt(std::wstring_view prompt, int& number);
// Enter is RTNORM with an empty text.
int kyedGetString(std::wstring_view prompt, OdString& text);
// RTNORM with the global keyword, spelled as listed.
int kyedGetKword(std::wstring_view prompt, OdString& keyword);
// The global keyword or the text behind the last RTKWORD.
int kyedGetInput(OdString& text);
// RTERROR for a miss and for Enter; ERRNO tells them apart.
int kyedEntSel(std::wstring_view prompt, OdDbObjectId& picked);

// Shows a text as it stands.
void kyedPrompt(std::wstring_view text);

// Text from a user or a drawing is an argument, never the format.
template <class... Arguments>
void kyutPrintf(std::wstring_view format, const Arguments&... arguments) {
  kyedPrompt(formatText(format, arguments...));
}

// Whether a command may open dialogs.
bool kyedIsDialogInteractive();
