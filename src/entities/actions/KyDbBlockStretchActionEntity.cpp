#include "entities/actions/KyDbBlockStretchActionEntity.h"

OdArray<OdGePoint2d> KyDbBlockStretchActionEntity::copyStretchFrame() const {
  OdArray<OdGePoint2d> corners;
  for (const OdGePoint3d& corner : getStretchFrame()) corners.push_back(to2d(corner));
  return corners;
}

void KyDbBlockStretchActionEntity::setStretchFrame(const OdArray<OdGePoint2d>& corners) {
  OdGePoint3dArray frame;
  for (const OdGePoint2d& corner : corners) frame.push_back(to3d(corner));
  writeField(frame_, std::move(frame));
}

void KyDbBlockStretchActionEntity::addStretchFrame(const OdGePoint3d& corner) {
  if (!corner.isFinite()) throw OdError(eValueOutOfRange);
  assertWriteEnabled();
  frame_.push_back(corner);
}

OdResult KyDbBlockStretchActionEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(getPosition());
  points.insert(points.end(), frame_.begin(), frame_.end());
  return eOk;
}

OdResult KyDbBlockStretchActionEntity::subMoveGripPointsAt(const OdArray<int>& indices,
                                                           const OdGeVector3d& offset) {
  assertWriteEnabled();
  for (const int index : indices) {
    if (index < 0 || index > countOf(frame_)) return eInvalidInput;
    OdGePoint3d& point = index == 0 ? position_ : frame_[index - 1];
    writeField(point, point + offset);
  }
  return eOk;
}

OdResult KyDbBlockStretchActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  DisplacementActionEntity::dwgInFields(filer);
  filer.read(frame_);
  return filer.filerStatus();
}

void KyDbBlockStretchActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  DisplacementActionEntity::dwgOutFields(filer);
  filer.write(frame_);
}
