#include "commands/states/CTzCmdBStInput.h"

#include "base/Text.h"
#include "commands/states/CTzCmdBBase.h"

OdString promptLine(const CTzResString& text) { return formatText(L"\n%s: ", text.load()); }

OdString promptLine(const CTzResString& text, const OdString& current) {
  return formatText(L"\n%s<%s>: ", text.load(), current);
}

StepResult refuse(const CTzResString& message) {
  if (const OdString text = message.load(); !text.empty()) kyutPrintf(L"\n%s", text);
  return kAskAgain;
}

StepResult CTzCmdBStInput::enter() {
  keywords_.clear();
  for (const KeywordBranch& branch : branches()) keywords_.push_back(branch.keyword.loadKeyword());
  return StepResult::kGoOn;
}

OdString CTzCmdBStInput::keywordLine() const {
  const OdString keywords = join(keywords_, L" ");
  return keywords + L" _" + keywords;
}

StepResult CTzCmdBStInput::followKeyword(int index) const {
  return isIndexOf(keywords_, index) ? gotoState(branches()[index].target) : StepResult::kCancelled;
}

StepResult CTzCmdBStInput::handleResult(int result, const CTzResString& message) const {
  if (result == RTNONE) return refuse(message);
  OdString typed;
  if (result != RTKWORD || kyedGetInput(typed) != RTNORM) return StepResult::kCancelled;
  return followKeyword(keywordIndex(typed));
}

KyEdJig::DragStatus CTzCmdBStInput::drag(OdString prompt) const {
  owner().setKeywordList(keywordLine());
  owner().setDispPrompt(std::move(prompt));
  return owner().drag();
}
