/*
 * Stores, edits, draws and lists a chain of vertices with a closed flag. The closing segment is
 * not stored as a repeated vertex but comes from drawing a polygon instead of a polyline.
 */
#include "kit/db/entities/OdDbPolyline.h"

#include "kit/db/entities/EntitySupport.h"

OdResult OdDbPolyline::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(vertices_, closed_);
  return filer.filerStatus();
}

void OdDbPolyline::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(vertices_, closed_);
}

void OdDbPolyline::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  const auto& polyline = static_cast<const OdDbPolyline&>(original);
  copyEntityFields(polyline, copies);
  vertices_ = polyline.vertices_;
  closed_ = polyline.closed_;
}

bool OdDbPolyline::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  // No vertices means nothing to draw, which counts as success.
  if (vertices().empty()) return true;
  const OdGiTraitsGuard guard(worldDraw);
  // A closed chain is drawn as a polygon, which could otherwise be filled; only its outline is
  // wanted.
  worldDraw.subEntityTraits().setFillType(kOdGiFillNever);
  return closed_ ? worldDraw.geometry().polygon(vertices_) : worldDraw.geometry().polyline(vertices_);
}

OdResult OdDbPolyline::subTransformBy(const OdGeMatrix3d& matrix) {
  return transformPoints(*this, vertices_, matrix);
}

// Grips are appended in vertex order, so a grip's index is the index of the vertex that
// subMoveGripPointsAt moves.
OdResult OdDbPolyline::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), vertices().begin(), vertices().end());
  return eOk;
}

OdResult OdDbPolyline::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return movePoints(*this, vertices_, indices, offset);
}

void OdDbPolyline::subList() const {
  OdDbEntity::subList();
  listText(L"Closed", isClosed() ? L"yes" : L"no");
  for (const OdGePoint3d& vertex : vertices_) listPoint(L"Vertex", vertex);
}
