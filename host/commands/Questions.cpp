#include "commands/Questions.h"

#include "sdk/Question.h"
#include "sdk/View.h"

namespace host {
namespace {

OdString asPrompt(std::wstring_view question) { return OdString(L"\n").append(question).append(L": "); }

void insistOn(int result) {
  if (result != RTNORM) throw Cancelled();
}

OdGePoint3d inUcs(const OdGePoint3d& point) { return tztfUcs2Wcs().inverse() * point; }

}  // namespace

void fail(std::wstring_view what) { throw OdError(eInvalidInput, what); }

OdString askText(std::wstring_view prompt) {
  OdString text;
  insistOn(kyedGetString(asPrompt(prompt), text));
  return text;
}

OdString askName(std::wstring_view prompt) {
  kyedInitGet(RSG_NONULL);
  return askText(prompt);
}

OdString askKeyword(std::wstring_view prompt, std::wstring_view keywords) {
  OdString keyword;
  kyedInitGet(RSG_NONULL, keywords);
  insistOn(
      kyedGetKword(asPrompt(formatText(L"%s [%s]", prompt, join(split(keywords, L' '), L"/"))), keyword));
  return keyword;
}

OdGePoint3d askPoint(std::wstring_view prompt) {
  OdGePoint3d point;
  kyedInitGet(RSG_NONULL);
  insistOn(kyedGetPoint({}, asPrompt(prompt), point));
  return kydbUcs2Wcs(point);
}

double askDistance(std::wstring_view prompt, const OdGePoint3d& base) {
  double distance = 0;
  kyedInitGet(RSG_NONULL | RSG_NOZERO | RSG_NONEG);
  insistOn(kyedGetDist(inUcs(base), asPrompt(prompt), distance));
  return distance;
}

double askAngle(std::wstring_view prompt, const OdGePoint3d& base) {
  double angle = 0;
  insistOn(Question(asPrompt(prompt), RSG_NONULL).askAngle(inUcs(base), angle, kDegreeUnits));
  return angle;
}

double askReal(std::wstring_view prompt, int flags) {
  double number = 0;
  kyedInitGet(flags | RSG_NONULL);
  insistOn(kyedGetReal(asPrompt(prompt), number));
  return number;
}

int askInteger(std::wstring_view prompt, int flags) {
  int number = 0;
  kyedInitGet(flags | RSG_NONULL);
  insistOn(kyedGetInt(asPrompt(prompt), number));
  return number;
}

OdDbObjectId askObject(std::wstring_view prompt) {
  OdDbObjectId id;
  int result = RTERROR;
  while (result == RTERROR) {
    kyedInitGet(RSG_NONULL);
    result = kyedEntSel(asPrompt(prompt), id);
  }
  insistOn(result);
  return id;
}

SelectionSet askSelection(std::wstring_view mode) {
  SelectionSet selection;
  if (kyedSSGet(mode, selection) == RTCAN) throw Cancelled();
  return selection;
}

}  // namespace host
