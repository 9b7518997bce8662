// How a parameter stands at some moment of an evaluation.
#pragma once

#include "kit/dynblock/ParameterProperty.h"

namespace dynblock {

struct ParameterPose {
  OdGePoint3d base;
  // Means nothing for a parameter that has only one point.
  OdGePoint3d end;
  // All that actions have turned, scaled and mirrored the parameter by. Its own axes and its sense of
  // rotation go along, so a mirrored door opens the other way whichever action runs first.
  OdGeMatrix3d frame;
  bool flipped = false;
  OdString visibilityState;

  static ParameterPose definitionOf(const OdDbBlockParameter& parameter);

  OdGeVector3d span() const { return end - base; }
  // Between the block's axes and the parameter's own. Lengths stay as they are.
  OdGeVector3d toOwnAxes(const OdGeVector3d& vector) const;
  OdGeVector3d fromOwnAxes(const OdGeVector3d& vector) const;

  void transformBy(const OdGeMatrix3d& matrix);
  // Index 0 is the base point and 1 the end point.
  void stretch(const OdArray<int>& indices, const OdGeVector3d& offset);

  // Empty for a lookup property, which is read from its table.
  OdDbEvalVariant read(const ParameterProperty& property) const;
  // The value is one that the property has accepted.
  void take(const ParameterProperty& property, const OdDbEvalVariant& value);
};

}  // namespace dynblock
