#include "kit/db/entities/OdDbCircle.h"

#include "kit/db/entities/EntitySupport.h"
#include "kit/ge/OdGeCircArc.h"

OdResult OdDbCircle::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(center_, radius_);
  if (radius_ <= 0) filer.fail();
  return filer.filerStatus();
}

void OdDbCircle::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(center_, radius_);
}

void OdDbCircle::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  const auto& circle = static_cast<const OdDbCircle&>(original);
  copyEntityFields(circle, copies);
  center_ = circle.center_;
  radius_ = circle.radius_;
}

bool OdDbCircle::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  return worldDraw.geometry().circle(center(), radius());
}

OdResult OdDbCircle::subTransformBy(const OdGeMatrix3d& matrix) {
  const auto image = OdGeCircArc{center_, radius_}.transformedBy(matrix);
  if (!image) return eNotApplicable;
  assertWriteEnabled();
  center_ = image->centre;
  radius_ = image->radius;
  return eOk;
}

OdResult OdDbCircle::subGetGripPoints(OdGePoint3dArray& points) const {
  const OdGeVector3d right{radius()};
  const OdGeVector3d up = right.perpVector();
  points.insert(points.end(), {center_, center_ + right, center_ + up, center_ - right, center_ - up});
  return eOk;
}

OdResult OdDbCircle::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  OdGePoint3dArray grips;
  subGetGripPoints(grips);
  if (!areIndicesBelow(indices, countOf(grips))) return eInvalidInput;
  if (indices.empty()) return eOk;
  if (contains(indices, 0)) return subTransformBy(OdGeMatrix3d::translation(offset));
  const double radius = center_.distanceTo(grips[indices.front()] + offset);
  if (radius <= OdGeContext::gTol || !std::isfinite(radius)) return eInvalidInput;
  writeField(radius_, radius);
  return eOk;
}

OdResult OdDbCircle::subGetStretchPoints(OdGePoint3dArray& points) const {
  points.push_back(center());
  return eOk;
}

OdResult OdDbCircle::subMoveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return moveBySoleGrip(*this, indices, offset);
}

void OdDbCircle::subList() const {
  OdDbEntity::subList();
  listPoint(L"Centre", center());
  listDistance(L"Radius", radius());
}
