// What the states that ask a question share: prompts, refusals, and keywords that lead to other states.
#pragma once

#include "commands/states/CTzCmdBStatus.h"
#include "common/CTzResString.h"

struct KeywordBranch {
  CTzResString keyword;
  StateId target = kNoState;
};
using KeywordBranches = OdArray<KeywordBranch>;

// "\ntext: "
OdString promptLine(const CTzResString& text);
// "\ntext<current>: "
OdString promptLine(const CTzResString& text, const OdString& current);

// Prints the message, if there is one, on a line of its own, and has the question repeated.
StepResult refuse(const CTzResString& message);

inline BasePoint basePoint(const Getter<OdGePoint3d>& from) { return from ? BasePoint(from()) : BasePoint(); }

class CTzCmdBStInput : public CTzCmdBStatus {
 public:
  using CTzCmdBStatus::CTzCmdBStatus;

  StepResult enter() override;

 protected:
  // The keywords on offer.
  virtual KeywordBranches branches() const = 0;

  // For kyedInitGet and the jig; " _" when there are no keywords.
  OdString keywordLine() const;
  // -1 unless the text is a keyword, letter for letter.
  int keywordIndex(const OdString& text) const { return indexOf(keywords_, text); }
  // An index without a keyword cancels the command.
  StepResult followKeyword(int index) const;
  // For any result of an input but a value: Enter is refused with the message, and a keyword is followed.
  StepResult handleResult(int result, const CTzResString& message) const;
  // Runs the command's jig with this state's keywords and no others.
  KyEdJig::DragStatus drag(OdString prompt) const;

 private:
  OdArray<OdString> keywords_;
};
