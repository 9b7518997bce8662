#include "commands/actions/CTzAssPtJig.h"

#include "common/CTzResString.h"
#include "entities/parameters/KyDbBlockLinearParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

constexpr CTzResString kAskEnd{4311, L"\n指定要与动作关联的参数点或输入 [起点(T)/第二点(S)] <第二点>:"};
constexpr CTzResString kAskCorner{
    4312, L"\n指定要与动作关联的参数点或输入 [基点(B)/第二个点(S)/X 角点(X)/Y 角点(Y)] <第二点>: "};
constexpr CTzResString kEndKeywords{46060, L"sTart Second _ sTart Second"};
constexpr CTzResString kCornerKeywords{46061, L"Base Second Xcorner Ycorner _ Base Second Xcorner Ycorner"};

constexpr int kMarkerUnits = 8;

OdGePoint3dArray candidatePoints(OdDbObjectId parameterId) {
  if (const auto linear = parameterId.openObject<KyDbBlockLinearParameterEntity>()) {
    return {linear->getPosition(), linear->getEndPosition()};
  }
  if (const auto xy = parameterId.openObject<KyDbBlockXYParameterEntity>()) {
    const OdGePoint3d base = xy->getPosition(), end = xy->getEndPosition();
    return {base, end, {end.x, base.y, base.z}, {base.x, end.y, base.z}};
  }
  return {};
}

}  // namespace

std::optional<int> pickParameterPoint(OdDbObjectId parameterId) {
  OdGePoint3dArray candidates = candidatePoints(parameterId);
  return candidates.empty() ? std::nullopt : CTzAssPtJig(std::move(candidates)).pick();
}

bool CTzAssPtEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const double size = KyDbBlockElementEntity::getElementSize(kMarkerUnits);
  const OdGeVector3d falling{size, -size}, rising{size, size};
  const OdGiTraitsGuard traits(worldDraw);
  worldDraw.subEntityTraits().setColor(kColorRed);
  OdGiWorldGeometry& geometry = worldDraw.geometry();
  geometry.circle(position_, size);
  geometry.worldLine(position_ - falling, position_ + falling);
  geometry.worldLine(position_ - rising, position_ + rising);
  return true;
}

CTzAssPtJig::CTzAssPtJig(OdGePoint3dArray candidates) : candidates_(std::move(candidates)) {
  const bool twoEnds = candidates_.size() == 2;
  setDispPrompt((twoEnds ? kAskEnd : kAskCorner).load());
  setKeywordList((twoEnds ? kEndKeywords : kCornerKeywords).loadKeyword());
  setUserInputControls(kNullResponseAccepted | kAccept3dCoordinates);
}

std::optional<int> CTzAssPtJig::pick() {
  const DragStatus status = drag();
  if (status == kNormal) return nearestCandidate();
  if (status == kNull) return kSecondPointIndex;
  const int named = status - kKW1;
  return isIndexOf(candidates_, named) ? std::optional(named) : std::nullopt;
}

KyEdJig::DragStatus CTzAssPtJig::sampler() {
  OdGePoint3d point;
  if (const DragStatus status = acquirePoint(point); status != kNormal) return status;
  if (point.isEqualTo(cursor_)) return kNoChange;
  cursor_ = point;
  return kNormal;
}

bool CTzAssPtJig::update() {
  marker_->setPosition(candidates_[nearestCandidate()]);
  return true;
}

int CTzAssPtJig::nearestCandidate() const {
  int nearest = 0;
  for (int index = 1; index < countOf(candidates_); ++index) {
    if (candidates_[index].distanceTo(cursor_) < candidates_[nearest].distanceTo(cursor_)) nearest = index;
  }
  return nearest;
}
