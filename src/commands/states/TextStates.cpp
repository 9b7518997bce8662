#include "commands/states/TextStates.h"

#include <algorithm>

#include "commands/ValueListText.h"
#include "common/Prompts.h"
#include "common/Tolerance.h"
#include "entities/KyDbBlockElementEntity.h"

namespace {

constexpr CTzResString kNameTaken{4230, L"已经存在同样的名称"};
constexpr CTzResString kLabelTaken{4231, L"已经存在同样的标签"};

OdArray<double> readValueList(const OdString& text, bool inDegrees) {
  OdArray<double> values;
  std::size_t position = 0;
  while (const std::optional<double> number = readListNumber(text, position)) {
    values.push_back(inDegrees ? reducedAngle(toRadians(*number)) : *number);
  }
  // Angles that are whole turns apart come out equal only up to rounding.
  std::sort(values.begin(), values.end());
  const auto same = [](double a, double b) { return equalWithTol(a, b); };
  values.erase(std::unique(values.begin(), values.end(), same), values.end());
  return values;
}

}  // namespace

StepResult CTzCmdBStInputString::execute() {
  const auto text = askText(setup_.get ? promptLine(setup_.prompt, setup_.get()) : promptLine(setup_.prompt));
  if (!text) return StepResult::kCancelled;
  if (text->empty() && setup_.get) return gotoState(setup_.next);
  if (const auto objection = validate(*text)) return refuse(*objection);
  setup_.set(*text);
  if (const auto objection = notKept(); objection && setup_.get && setup_.get() != *text) {
    return refuse(*objection);
  }
  return gotoState(setup_.next);
}

std::optional<CTzResString> CTzCmdBStInputName::validate(const OdString& text) const {
  return KyDbBlockElementEntity::IsNameExist(text) ? std::optional(kNameTaken) : std::nullopt;
}

std::optional<CTzResString> CTzCmdBStInputLabel::validate(const OdString& text) const {
  return KyDbBlockElementEntity::IsLabelExist(text) ? std::optional(kLabelTaken) : std::nullopt;
}

// A parameter that is being made is in no space yet, so only it knows its other labels.
std::optional<CTzResString> CTzCmdBStInputLabel::notKept() const { return kLabelTaken; }

StepResult CTzCmdBStInputDoubleList::execute() {
  const auto text = askText(promptLine(setup_.prompt));
  if (!text) return StepResult::kCancelled;
  if (!text->empty()) setup_.set(readValueList(*text, setup_.inDegrees));
  return gotoState(setup_.next);
}
