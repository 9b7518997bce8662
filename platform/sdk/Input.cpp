#include "sdk/Input.h"

#include "kit/db/OdDbHostAppServices.h"
#include "sdk/Question.h"
#include "sdk/SdkState.h"

std::optional<OdGePoint3d> parsePoint(std::wstring_view text) {
  OdGePoint3d point;
  for (double* coordinate : {&point.x, &point.y, &point.z}) {
    const std::size_t comma = text.find(L',');
    const std::optional<double> number = parseDouble(text.substr(0, comma));
    if (!number || std::abs(*number) > kLargestCoordinate) break;
    *coordinate = *number;
    if (comma == text.npos) return coordinate == &point.x ? std::nullopt : std::optional(point);
    text.remove_prefix(comma + 1);
  }
  return std::nullopt;
}

int kyedInitGet(int flags, std::wstring_view keywords) {
  sdkState().inputFlags = flags;
  sdkState().inputKeywords = keywords;
  return RTNORM;
}

// The base of these two is only the anchor of a rubber band.
int kyedGetPoint(const BasePoint&, std::wstring_view prompt, OdGePoint3d& point) {
  return Question::prepared(prompt).askPoint(point);
}

int kyedGetCorner(const OdGePoint3d& base, std::wstring_view prompt, OdGePoint3d& corner) {
  return kyedGetPoint(base, prompt, corner);
}

int kyedGetDist(const BasePoint& base, std::wstring_view prompt, double& distance) {
  return Question::prepared(prompt).askDistance(base, distance);
}

int kyedGetAngle(const BasePoint& base, std::wstring_view prompt, double& angle) {
  return Question::prepared(prompt).askAngle(base, angle);
}

int kyedGetReal(std::wstring_view prompt, double& number) {
  return Question::prepared(prompt).askReal(number);
}

int kyedGetInt(std::wstring_view prompt, int& number) {
  return Question::prepared(prompt).askInteger(number);
}

int kyedGetString(std::wstring_view prompt, OdString& text) {
  const int result = Question::prepared(prompt).askText(text);
  if (result != RTNONE) return result;
  text.clear();
  return RTNORM;
}

int kyedGetKword(std::wstring_view prompt, OdString& keyword) {
  const int result = Question::prepared(prompt).askKeyword();
  return result == RTKWORD ? kyedGetInput(keyword) : result;
}

int kyedGetInput(OdString& text) {
  if (!sdkState().lastKeyword) return RTERROR;
  text = *sdkState().lastKeyword;
  return RTNORM;
}

void kyedPrompt(std::wstring_view text) { oddbHostApplicationServices().print(text); }

bool kyedIsDialogInteractive() { return sdkState().console && sdkState().console->allowsDialogs(); }
