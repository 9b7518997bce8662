#include "commands/states/NumberDragStates.h"

#include "base/Text.h"
#include "commands/CommandTexts.h"
#include "commands/states/CTzCmdBBase.h"
#include "common/Tolerance.h"
#include "sdk/Units.h"

namespace {

constexpr CTzResString kMustBePositive{4407, L"\n值必须为 正且非零。"};

}  // namespace

StepResult CTzCmdBStInputDoubleDrag::execute() {
  switch (const KyEdJig::DragStatus status = drag(promptLine(setup_.prompt))) {
    case KyEdJig::kNormal:
      return take(lastValue_);
    case KyEdJig::kNull:
      return setup_.onEnter ? take(*setup_.onEnter) : refuse(setup_.message);
    default:
      return followKeyword(status - KyEdJig::kKW1);
  }
}

KyEdJig::DragStatus CTzCmdBStInputDoubleDrag::sampler() {
  owner().setUserInputControls(owner().userInputControls() |
                               (setup_.onEnter ? KyEdJig::kNullResponseAccepted : 0U));
  const KyEdJig::DragStatus status = acquireValue(lastValue_);
  if (status == KyEdJig::kNormal && !validate(lastValue_)) setup_.set(lastValue_);
  return status;
}

OdString CTzCmdBStInputDoubleDrag::typedText() const {
  OdString text;
  owner().acquireString(text);
  return trimmed(text);
}

StepResult CTzCmdBStInputDoubleDrag::take(double value) const {
  if (const auto objection = validate(value)) {
    kyedPrompt(objection->load());
    return kAskAgain;
  }
  setup_.set(value);
  return gotoState(setup_.next);
}

KyEdJig::DragStatus CTzCmdBStInputDisDrag::acquireValue(double& value) const {
  const KyEdJig::DragStatus status = owner().acquireDist(value, basePoint(setup_.from));
  if (status == KyEdJig::kNormal) value = kydbDisToF(typedText()).value_or(value);
  return status;
}

std::optional<CTzResString> CTzCmdBStInputDisDrag::validate(double value) const {
  if (equalWithTol(value, 0)) return texts::kInvalid2dPoint;
  if (value < 0) return kMustBePositive;
  return std::nullopt;
}

KyEdJig::DragStatus CTzCmdBStInputAngleDrag::acquireValue(double& value) const {
  const KyEdJig::DragStatus status = owner().acquireAngle(value, basePoint(setup_.from));
  if (status != KyEdJig::kNormal) return status;
  if (const std::optional<double> degrees = parseDouble(typedText())) value = toRadians(*degrees);
  return status;
}
