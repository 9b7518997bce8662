#include "commands/states/NumberStates.h"

#include "common/Tolerance.h"
#include "sdk/Units.h"

namespace {

constexpr CTzResString kAskRowSpacing{4325, L"\n输入行间距或指定单位单元 (---): "};
constexpr CTzResString kAskCellCorner{4326, L"\n指定对角点: "};
constexpr CTzResString kNeedNonZero{4327, L"\n需要非零数值。"};

}  // namespace

StepResult CTzCmdBStInputDouble::execute() {
  const OdString prompt = setup_.get
                              ? formatText(L"\n%s <%s>: ", setup_.prompt.load(), formatValue(setup_.get()))
                              : promptLine(setup_.prompt);
  double value = 0;
  const int result = acquireValue(prompt, value);
  if (result != RTNORM && result != RTNONE) return StepResult::kCancelled;
  if (result == RTNORM) setup_.set(value);
  return gotoState(setup_.next);
}

OdString CTzCmdBStInputDouble::formatValue(double value) const { return kydbRToS(value); }

int CTzCmdBStInputDouble::acquireValue(const OdString& prompt, double& value) const {
  return kyedGetReal(prompt, value);
}

OdString CTzCmdBStInputAngle::formatValue(double value) const { return kydbAngToS(value); }

int CTzCmdBStInputAngle::acquireValue(const OdString& prompt, double& value) const {
  return kyedGetAngle({}, prompt, value);
}

int CTzCmdBStInputDis::acquireValue(const OdString& prompt, double& value) const {
  kyedInitGet(RSG_NOZERO);
  return kyedGetDist({}, prompt, value);
}

StepResult CTzCmdBStInputValSet::execute() {
  double value = 0;
  switch (acquireValue(promptLine(setup_.prompt), value)) {
    case RTNORM:
      setup_.set(value);
      return gotoState(setup_.next);
    case RTNONE:
      return setup_.mayBeEmpty ? gotoState(setup_.next) : refuse(setup_.message);
    default:
      return StepResult::kCancelled;
  }
}

StepResult CTzCmdBStInputRowDis::execute() {
  if (kyedInitGet(RSG_OTHER) != RTNORM) return StepResult::kCancelled;
  OdGePoint3d corner;
  switch (kyedGetPoint({}, kAskRowSpacing.load(), corner)) {
    case RTNORM:
      return takeCell(corner);
    case RTKWORD:
      return takeTypedSpacing();
    case RTNONE:
      return kAskAgain;
    default:
      return StepResult::kCancelled;
  }
}

StepResult CTzCmdBStInputRowDis::takeCell(const OdGePoint3d& firstCorner) const {
  OdGePoint3d corner;
  if (kyedGetCorner(firstCorner, kAskCellCorner.load(), corner) != RTNORM) return StepResult::kCancelled;
  const OdGeVector3d cell = corner - firstCorner;
  // A cell of no width or no height would repeat nothing in that direction.
  if (equalWithTol(cell.x, 0) || equalWithTol(cell.y, 0)) return refuseZero();
  setup_.setColumn(cell.x);
  setup_.setRow(cell.y);
  return gotoState(setup_.afterCell);
}

StepResult CTzCmdBStInputRowDis::takeTypedSpacing() const {
  OdString typed;
  const double spacing = kyedGetInput(typed) == RTNORM ? kydbDisToF(typed).value_or(0) : 0;
  if (equalWithTol(spacing, 0)) return refuseZero();
  setup_.setRow(spacing);
  return gotoState(setup_.afterRow);
}

StepResult CTzCmdBStInputRowDis::refuseZero() {
  kyedPrompt(kNeedNonZero.load());
  return kAskAgain;
}
