/*
 * Runs a jig as one round of questions at the console. drag() shows the entity as a transient,
 * calls sampler() once, and calls update() only if that answers kNormal. Inside the sampler, the
 * acquire methods put a Question each, and noteResult() turns its result into lastStatus_, which
 * drag() returns. The text typed for a distance or an angle waits in typedNumber_ for an
 * acquireString() that follows.
 */
#include "sdk/KyEdJig.h"

#include <utility>

#include "base/Scope.h"
#include "sdk/Documents.h"
#include "sdk/Question.h"
#include "sdk/View.h"

KyEdJig::DragStatus KyEdJig::drag() {
  KyApDocument* const document = currentDocument();
  const OdDbEntity* const dragged = document ? entity() : nullptr;
  if (dragged) document->documentView().addTransientDrawable(*dragged, 0);
  const ScopeExit hide([&] {
    if (dragged) document->documentView().removeTransientDrawable(*dragged);
  });

  // Without a cursor, the final answer is the only sample.
  lastStatus_ = kCancel;
  // A text left by the last drag would otherwise answer this one's first acquireString().
  typedNumber_.reset();
  if (sampler() == kNormal) update();
  return lastStatus_;
}

KyEdJig::DragStatus KyEdJig::acquirePoint(OdGePoint3d& point, const BasePoint&) {
  Question question(prompt_, 0, keywords_);
  if (noteResult(question.askPoint(point), question) == kNormal) point = kydbUcs2Wcs(point);
  return lastStatus_;
}

KyEdJig::DragStatus KyEdJig::acquireDist(double& distance, const BasePoint& base) {
  return acquireNumber(&Question::askDistance, distance, base);
}

KyEdJig::DragStatus KyEdJig::acquireAngle(double& angle, const BasePoint& base) {
  // A point as the last answer means that the angle was measured in the UCS, so it is turned into
  // a world direction; a typed number stays as it is.
  if (acquireNumber(&Question::askAngle, angle, base) == kNormal && parsePoint(*typedNumber_)) {
    angle = (tztfUcs2Wcs() * OdGeVector3d{std::cos(angle), std::sin(angle)}).angle();
  }
  return lastStatus_;
}

KyEdJig::DragStatus KyEdJig::acquireString(OdString& text) {
  if (typedNumber_) {
    text = *std::exchange(typedNumber_, std::nullopt);
    return lastStatus_;
  }
  Question question(prompt_, 0, keywords_);
  return noteResult(question.askText(text), question);
}

KyEdJig::DragStatus KyEdJig::acquireNumber(Measure measure, double& number, const BasePoint& base) {
  Question question(prompt_, 0, keywords_);
  // The base comes in world coordinates, but Question measures from points in the UCS.
  const BasePoint inUcs = base ? BasePoint(tztfUcs2Wcs().inverse() * *base) : std::nullopt;
  noteResult((question.*measure)(inUcs, number), question);
  // Other results leave an empty text, so that acquireString() repeats the status without asking
  // again.
  typedNumber_ = lastStatus_ == kNormal ? question.typed() : OdString();
  return lastStatus_;
}

KyEdJig::DragStatus KyEdJig::noteResult(int result, const Question& question) {
  switch (result) {
    case RTNORM:
      return lastStatus_ = kNormal;
    case RTNONE:
      return lastStatus_ = kNull;
    case RTKWORD:
      return lastStatus_ = static_cast<DragStatus>(kKW1 + question.keywordIndex());
    default:
      return lastStatus_ = kCancel;
  }
}
