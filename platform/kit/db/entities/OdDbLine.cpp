/*
 * Stores, edits, draws and lists a line, all from its two end points. Length, angle and midpoint
 * are derived on demand, so moving an end needs no other update. Reading and writing must keep the
 * same order: the base fields, then start and end.
 */
#include "kit/db/entities/OdDbLine.h"

#include <algorithm>

#include "kit/db/entities/EntitySupport.h"

OdResult OdDbLine::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(ends_[0], ends_[1]);
  return filer.filerStatus();
}

void OdDbLine::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(ends_[0], ends_[1]);
}

void OdDbLine::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  // The cast is unchecked: `original` has to be an OdDbLine.
  const auto& line = static_cast<const OdDbLine&>(original);
  copyEntityFields(line, copies);
  std::ranges::copy(line.ends_, ends_);
}

bool OdDbLine::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  return worldDraw.geometry().polyline(readField(ends_));
}

OdResult OdDbLine::subTransformBy(const OdGeMatrix3d& matrix) {
  return transformPoints(*this, ends_, matrix);
}

OdResult OdDbLine::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {startPoint(), endPoint(), midpoint(startPoint(), endPoint())});
  return eOk;
}

OdResult OdDbLine::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  constexpr int kMidpointGrip = 2;
  // The midpoint grip moves the whole line and overrides the others, so indices {0, 2} shift both
  // ends once, not the start twice. Without it, grips 0 and 1 have the same indices as the stretch
  // points.
  if (contains(indices, kMidpointGrip)) return subTransformBy(OdGeMatrix3d::translation(offset));
  return subMoveStretchPointsAt(indices, offset);
}

OdResult OdDbLine::subGetStretchPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {startPoint(), endPoint()});
  return eOk;
}

OdResult OdDbLine::subMoveStretchPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return movePoints(*this, ends_, indices, offset);
}

void OdDbLine::subList() const {
  OdDbEntity::subList();
  listPoint(L"From", startPoint());
  listPoint(L"To", endPoint());
  listDistance(L"Length", startPoint().distanceTo(endPoint()));
  listAngle(L"Angle", (endPoint() - startPoint()).angle());
}
