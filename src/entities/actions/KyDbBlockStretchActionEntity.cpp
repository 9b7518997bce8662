#include "entities/actions/KyDbBlockStretchActionEntity.h"

OdArray<OdGePoint2d> KyDbBlockStretchActionEntity::copyStretchFrame() const {
  OdArray<OdGePoint2d> corners;
  for (const OdGePoint3d& corner : getStretchFrame()) corners.push_back(to2d(corner));
  return corners;
}

void KyDbBlockStretchActionEntity::setStretchFrame(const OdArray<OdGePoint2d>& corners) {
  assertWriteEnabled();
  frame_.clear();
  for (const OdGePoint2d& corner : corners) addStretchFrame(to3d(corner));
}

void KyDbBlockStretchActionEntity::addStretchFrame(const OdGePoint3d& corner) {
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
    (index == 0 ? position_ : frame_[index - 1]) += offset;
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
