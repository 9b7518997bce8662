#include "kit/db/entities/OdDbArc.h"

#include "kit/db/entities/EntitySupport.h"

namespace {

enum ArcGrip { kFirstEndGrip, kSecondEndGrip, kMidpointGrip, kCentreGrip, kGripCount };

}  // namespace

OdDbArc::OdDbArc(const OdGePoint3d& center, double radius, double startAngle, double endAngle)
    : arc_{center, radius, withinOneTurn(startAngle), kTwoPi - withinOneTurn(startAngle - endAngle)} {}

OdResult OdDbArc::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(arc_.centre, arc_.radius, arc_.startAngle, arc_.sweep, endsSwapped_);
  if (arc_.radius <= 0 || arc_.sweep <= 0 || arc_.sweep > kTwoPi) filer.fail();
  return filer.filerStatus();
}

void OdDbArc::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(arc_.centre, arc_.radius, arc_.startAngle, arc_.sweep, endsSwapped_);
}

void OdDbArc::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  const auto& arc = static_cast<const OdDbArc&>(original);
  copyEntityFields(arc, copies);
  arc_ = arc.arc_;
  endsSwapped_ = arc.endsSwapped_;
}

bool OdDbArc::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  return worldDraw.geometry().circularArc(center(), radius(), startAngle(), arc_.sweep);
}

OdResult OdDbArc::subTransformBy(const OdGeMatrix3d& matrix) {
  const OdResult result = reshape(arc_.transformedBy(matrix));
  if (result == eOk && mirrorsPlane(matrix)) endsSwapped_ = !endsSwapped_;
  return result;
}

OdResult OdDbArc::subGetGripPoints(OdGePoint3dArray& points) const {
  subGetStretchPoints(points);
  points.insert(points.end(), {arc_.pointAt(0.5), arc_.centre});
  return eOk;
}

OdResult OdDbArc::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  if (!areIndicesBelow(indices, kGripCount)) return eInvalidInput;
  if (contains(indices, kCentreGrip)) return subTransformBy(OdGeMatrix3d::translation(offset));
  if (!contains(indices, kMidpointGrip)) return subMoveStretchPointsAt(indices, offset);
  const double rise = offset.dotProduct((arc_.pointAt(0.5) - arc_.centre).normal());
  return reshape(OdGeCircArc::overChord(startPoint(), endPoint(), arc_.heightOverChord() + rise));
}

OdResult OdDbArc::subGetStretchPoints(OdGePoint3dArray& points) const {
  points.push_back(endsSwapped_ ? endPoint() : startPoint());
  points.push_back(endsSwapped_ ? startPoint() : endPoint());
  return eOk;
}

OdResult OdDbArc::subMoveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  if (!areIndicesBelow(indices, kMidpointGrip)) return eInvalidInput;
  const bool movesStart = contains(indices, endsSwapped_ ? kSecondEndGrip : kFirstEndGrip);
  const bool movesEnd = contains(indices, endsSwapped_ ? kFirstEndGrip : kSecondEndGrip);
  if (indices.empty() || offset.isZeroLength()) return eOk;
  if (movesStart && movesEnd) return subTransformBy(OdGeMatrix3d::translation(offset));
  return reshape(OdGeCircArc::overChord(movesStart ? startPoint() + offset : startPoint(),
                                        movesEnd ? endPoint() + offset : endPoint(), arc_.heightOverChord()));
}

void OdDbArc::subList() const {
  OdDbEntity::subList();
  listPoint(L"Centre", center());
  listDistance(L"Radius", radius());
  listAngle(L"Start angle", startAngle());
  listAngle(L"End angle", endAngle());
}

OdResult OdDbArc::reshape(const std::optional<OdGeCircArc>& arc) {
  if (!arc) return eNotApplicable;
  writeField(arc_, *arc);
  return eOk;
}
