#include "commands/states/ChoiceStates.h"

#include "common/Texts.h"

namespace {

constexpr CTzResString kYesKeyword{46070, L"Yes"};
constexpr CTzResString kNoKeyword{46071, L"No"};

}  // namespace

StepResult CTzCmdBStInputBool::execute() {
  const OdString yes = kYesKeyword.loadKeyword();
  const OdString keywords = yes + L" " + kNoKeyword.loadKeyword();
  if (kyedInitGet(0, keywords + L" _" + keywords) != RTNORM) return StepResult::kCancelled;

  const OdString prompt =
      formatText(L"\n%s[%s/%s]<%s>: ", setup_.prompt.load(), texts::kYesOption.load(),
                 texts::kNoOption.load(), (setup_.get() ? texts::kYes : texts::kNo).load());
  OdString answer;
  const int result = kyedGetKword(prompt, answer);
  if (result != RTNORM && result != RTNONE && result != RTCAN) return StepResult::kCancelled;
  if (result == RTNORM) setup_.set(answer == yes);
  return gotoState(setup_.next);
}

StepResult CTzCmdBStInputKeyword::execute() {
  const int current = defaultIndex();
  const OdString prompt = setup_.get && current >= 0
                              ? promptLine(setup_.prompt, setup_.choices[current].label.load())
                              : promptLine(setup_.prompt);
  if (kyedInitGet(0, keywordLine()) != RTNORM) return StepResult::kCancelled;
  OdString answer;
  switch (kyedGetKword(prompt, answer)) {
    case RTNORM:
      return choose(keywordIndex(answer));
    case RTNONE:
      return choose(current);
    default:
      return StepResult::kCancelled;
  }
}

KeywordBranches CTzCmdBStInputKeyword::branches() const {
  KeywordBranches branches;
  for (const Setup::Choice& choice : setup_.choices) branches.push_back({choice.keyword, choice.target});
  return branches;
}

int CTzCmdBStInputKeyword::defaultIndex() const {
  const ChoiceValue current = setup_.get ? setup_.get() : ChoiceValue();
  for (int index = 0; index < countOf(setup_.choices); ++index) {
    if (setup_.choices[index].value == current) return index;
  }
  return -1;
}

StepResult CTzCmdBStInputKeyword::choose(int index) const {
  if (index < 0) return kAskAgain;
  setup_.set(setup_.choices[index].value);
  return followKeyword(index);
}
