/*
 * Puts one question to the console until the answer fits, and gives the result code. The ask
 * functions hand ask() a description for refusals and a function that tries to read typed_; ask()
 * tests for Enter and keywords before it calls that. describe() and allows() apply the same flags,
 * one to the words of a refusal and one to the number. askMeasure() serves distances and angles,
 * and asks for a second point when it has no base.
 */
#include "sdk/Question.h"

#include <utility>

#include "sdk/SdkState.h"

void refuseAnswer(std::wstring_view reason) {
  if (UserConsole* console = sdkState().console) console->refuse(reason);
}

Question Question::prepared(std::wstring_view prompt) {
  SdkState& state = sdkState();
  // The exchange clears the state, so the flags and keywords reach this question and not the next.
  return Question(prompt, std::exchange(state.inputFlags, 0), std::exchange(state.inputKeywords, {}));
}

int Question::ask(std::wstring_view expected, const std::function<bool()>& takeTyped) {
  SdkState& state = sdkState();
  state.lastKeyword.reset();
  // Without a console the loop ends at once, as it does when the console gives no answer.
  while (std::optional<OdString> answer = state.console ? state.console->ask(prompt_) : std::nullopt) {
    typed_ = std::move(*answer);
    if (typed_.empty()) {
      if (!(flags_ & RSG_NONULL)) return RTNONE;
      refuseAnswer(formatText(L"expected %s, not Enter", describe(expected)));
      continue;
    }
    // Keywords go first, so a text that would also read as a value is taken as the keyword.
    // RSG_OTHER accepts only what takeTyped() has refused.
    keywordIndex_ = keywords_.find(typed_);
    beyondBound_ = false;
    if (keywordIndex_ < 0 && takeTyped()) return RTNORM;
    if (keywordIndex_ >= 0 || (flags_ & RSG_OTHER)) {
      state.lastKeyword = keyword();
      return RTKWORD;
    }
    OdString described = describe(expected);
    if (beyondBound_) described += flags_ & RSG_NONEG ? L" and at most 1e99" : L" between -1e99 and 1e99";
    refuseAnswer(formatText(L"expected %s, not \"%s\"", described, typed_));
  }
  return RTCAN;
}

OdString Question::describe(std::wstring_view expected) const {
  OdString text(expected);
  if (flags_ & RSG_NONEG) {
    text += flags_ & RSG_NOZERO ? L" above zero" : L" of zero or more";
  } else if (flags_ & RSG_NOZERO) {
    text += L" other than zero";
  }
  // With the keywords "Yes No" and both flags, "a distance" becomes "a distance above zero or
  // Yes/No".
  if (!keywords_.empty()) text += (text.empty() ? L"one of " : L" or ") + join(keywords_.globals(), L"/");
  return text;
}

bool Question::allows(double number) {
  if (std::abs(number) > kLargestCoordinate) {
    beyondBound_ = true;
    return false;
  }
  return !(number == 0 && (flags_ & RSG_NOZERO)) && !(number < 0 && (flags_ & RSG_NONEG));
}

int Question::askPoint(OdGePoint3d& point) {
  // Zero and sign mean nothing for a point, but would show in the text of a refusal.
  flags_ &= ~(RSG_NOZERO | RSG_NONEG);
  return ask(L"a point", [&] {
    const std::optional<OdGePoint3d> given = parsePoint(typed_);
    if (given) point = *given;
    return given.has_value();
  });
}

int Question::askReal(double& number) {
  return ask(L"a number", [&] {
    const std::optional<double> given = parseDouble(typed_);
    if (!given || !allows(*given)) return false;
    number = *given;
    return true;
  });
}

int Question::askInteger(int& number) {
  return ask(L"a whole number", [&] {
    const std::optional<std::int64_t> given = parseInteger(typed_);
    // The range is tested before the cast, which would change a number too large for int.
    if (!given || !std::in_range<int>(*given) || !allows(static_cast<int>(*given))) return false;
    number = static_cast<int>(*given);
    return true;
  });
}

int Question::askMeasure(std::wstring_view expected, BasePoint base, const Reading& read,
                         const Measure& measure, double& value) {
  BasePoint firstPoint;
  const int result = ask(expected, [&] {
    const std::optional<OdGePoint3d> point = parsePoint(typed_);
    if (point && !base) {
      firstPoint = point;
      return true;
    }
    // From the base 0,0 the answer "3,4" measures as the distance 5, while a typed number is read
    // as it stands.
    const std::optional<double> given = point ? measure(*point - *base) : read(typed_);
    if (!given || !allows(*given)) return false;
    value = *given;
    return true;
  });
  if (!firstPoint) return result;
  // The first point becomes the base, so this question cannot ask for a third. It refuses Enter
  // and has no keywords, which leaves RTNORM and RTCAN as its results.
  Question second(L"\nSecond point: ", (flags_ & ~RSG_OTHER) | RSG_NONULL);
  const int secondResult = second.askMeasure(expected, firstPoint, read, measure, value);
  // typed() has to give the answer that decided the value: KyEdJig::acquireAngle() looks there for
  // a point.
  typed_ = second.typed_;
  return secondResult;
}

int Question::askDistance(const BasePoint& base, double& distance) {
  const auto length = [&](const OdGeVector3d& v) {
    return flags_ & RSG_2D ? std::hypot(v.x, v.y) : v.length();
  };
  const auto typed = [](std::wstring_view text) { return kydbDisToF(text); };
  return askMeasure(L"a distance", base, typed, length, distance);
}

int Question::askAngle(const BasePoint& base, double& angle, int unit) {
  const auto typed = [unit](std::wstring_view text) { return kydbRawAngToF(text, unit); };
  const auto direction = [](const OdGeVector3d& v) { return OdGeVector3d{v.x, v.y}.angle(); };
  return askMeasure(L"an angle", base, typed, direction, angle);
}

int Question::askKeyword() {
  // The reader refuses every text, so RTNORM cannot occur.
  return ask(keywords_.empty() ? L"Enter" : L"", [] { return false; });
}

int Question::askText(OdString& text) {
  return ask(L"a text", [&] {
    text = typed_;
    return true;
  });
}
