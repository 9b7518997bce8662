#include "commands/states/PointStates.h"

#include "commands/CommandTexts.h"
#include "commands/states/CTzCmdBBase.h"
#include "common/Tolerance.h"
#include "sdk/Units.h"
#include "sdk/View.h"

namespace {

bool readsBack(const Getter<OdGePoint3d>& check, const OdGePoint3d& point) {
  return !check || check().isEqualTo(point);
}

}  // namespace

StepResult CTzCmdBStInputPoint::execute() {
  if (!setup_.keywords.empty() && kyedInitGet(RSG_2D, keywordLine()) != RTNORM) return StepResult::kCancelled;
  OdGePoint3d point;
  const int result = kyedGetPoint({}, prompt(), point);
  if (result == RTNORM) return take(point);
  if (result != RTNONE || !setup_.get) return handleResult(result, setup_.message);
  setup_.set(setup_.get());
  return gotoState(setup_.next);
}

OdString CTzCmdBStInputPoint::prompt() const {
  if (!setup_.get) return promptLine(setup_.prompt);
  const OdGePoint3d current = setup_.get();
  return formatText(L"\n%s <%s,%s>: ", setup_.prompt.load(), kydbRToS(current.x), kydbRToS(current.y));
}

StepResult CTzCmdBStInputPoint::take(const OdGePoint3d& pointInUcs) const {
  const OdGePoint3d point = to3d(to2d(kydbUcs2Wcs(pointInUcs)));
  setup_.set(point);
  if (!equalWithTol(pointInUcs.z, 0)) {
    if (!setup_.message.load().empty()) kyedPrompt(texts::kInvalid2dPoint.load());
    return kAskAgain;
  }
  return readsBack(setup_.check, point) ? gotoState(setup_.next) : refuse(setup_.message);
}

StepResult CTzCmdBStInputPointDrag::execute() {
  switch (const KyEdJig::DragStatus status = drag(promptLine(setup_.prompt))) {
    case KyEdJig::kNormal:
      setup_.set(lastPoint_);
      return readsBack(setup_.check, lastPoint_) ? gotoState(setup_.next) : refuse(setup_.message);
    case KyEdJig::kNull:
      return setup_.onEnter != kNoState ? gotoState(setup_.onEnter) : refuse(setup_.message);
    default:
      return followKeyword(status - KyEdJig::kKW1);
  }
}

KyEdJig::DragStatus CTzCmdBStInputPointDrag::sampler() {
  const unsigned enter = setup_.onEnter != kNoState ? KyEdJig::kNullResponseAccepted : 0U;
  owner().setUserInputControls(KyEdJig::kAccept3dCoordinates | enter);
  OdGePoint3d point;
  const KyEdJig::DragStatus status = owner().acquirePoint(point, basePoint(setup_.from));
  if (status != KyEdJig::kNormal) return status;

  point.z = 0;
  setup_.set(point);
  if (point.isEqualTo(lastPoint_)) return KyEdJig::kNoChange;
  lastPoint_ = point;
  return KyEdJig::kNormal;
}
