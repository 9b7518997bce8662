// One question to the user, which is put again until it gets an answer that it can take. The input functions,
// selections and jigs are all made of these.
#pragma once

#include <functional>

#include "sdk/Input.h"
#include "sdk/KeywordList.h"
#include "sdk/Units.h"

// Reports to the user that the last answer is of no use.
void refuseAnswer(std::wstring_view reason);

// The functions that ask give the results of the input functions, and set their argument only with RTNORM.
class Question {
 public:
  explicit Question(std::wstring_view prompt, int flags = 0, std::wstring_view keywords = {})
      : prompt_(prompt), flags_(flags), keywords_(keywords) {}
  // With what kyedInitGet has set, which is then used up.
  static Question prepared(std::wstring_view prompt);

  int askPoint(OdGePoint3d& point);
  int askReal(double& number);
  int askInteger(int& number);
  int askDistance(const BasePoint& base, double& distance);
  // A typed number is in the given angle units: by default the drawing's (AUNITS).
  int askAngle(const BasePoint& base, double& angle) { return askAngle(base, angle, kCurrentUnits); }
  int askAngle(const BasePoint& base, double& angle, int unit);
  // RTKWORD in place of RTNORM.
  int askKeyword();
  // Any text that is no keyword is RTNORM.
  int askText(OdString& text);

  const OdString& typed() const { return typed_; }
  // After RTKWORD: the keyword's place in the list, or -1 for other text.
  int keywordIndex() const { return keywordIndex_; }
  // After RTKWORD: the global keyword, or the other text.
  const OdString& keyword() const { return keywordIndex_ < 0 ? typed_ : keywords_.global(keywordIndex_); }

 private:
  using Measure = std::function<double(const OdGeVector3d&)>;
  using Reading = std::function<std::optional<double>(std::wstring_view)>;

  int ask(std::wstring_view expected, const std::function<bool()>& takeTyped);
  int askMeasure(std::wstring_view expected, BasePoint base, const Reading& read, const Measure& measure,
                 double& value);
  // False for a number beyond the bound of a typed one, which is noted for the refusal.
  bool allows(double number);
  OdString describe(std::wstring_view expected) const;

  std::wstring_view prompt_;
  int flags_;
  KeywordList keywords_;
  OdString typed_;
  int keywordIndex_ = -1;
  bool beyondBound_ = false;
};
