/*
 * Files the fields of the action classes and counts array copies. Each fileFields() lets its base
 * class go first and then hands over its own fields, so they run from the most general class to
 * the most specific; a change in that sequence changes how data is laid out.
 */
#include "kit/dynblock/OdDbBlockAction.h"

#include <algorithm>
#include <cmath>

namespace {

// The share of an offset by which rounding errors may leave a distance short of it.
constexpr double kFitTolerance = 1e-9;

}  // namespace

void OdDbBlockAction::fileFields(const FieldFiler& file) {
  OdDbBlockElement::fileFields(file);
  file(position, objectIds, elementIds, connections);
}

void OdDbBlockDisplacementAction::fileFields(const FieldFiler& file) {
  OdDbBlockAction::fileFields(file);
  file(angleOffset, distanceMultiplier, distanceType);
}

void OdDbBlockFramedAction::fileFields(const FieldFiler& file) {
  OdDbBlockDisplacementAction::fileFields(file);
  file(frame, geometryPoints, elementPoints);
}

void OdDbBlockBasePointAction::fileFields(const FieldFiler& file) {
  OdDbBlockAction::fileFields(file);
  file(independentBase, basePoint, baseOffset);
}

void OdDbBlockPolarStretchAction::fileFields(const FieldFiler& file) {
  OdDbBlockFramedAction::fileFields(file);
  file(rotatedIds);
}

void OdDbBlockScaleAction::fileFields(const FieldFiler& file) {
  OdDbBlockBasePointAction::fileFields(file);
  file(distanceType);
}

void OdDbBlockArrayAction::fileFields(const FieldFiler& file) {
  OdDbBlockAction::fileFields(file);
  file(rowOffset, columnOffset);
}

double OdDbBlockArrayAction::timesThatFit(double offset, double distance) {
  // Also covers zero and negative offsets, which would break the division below.
  if (offset <= OdGeContext::gTol) return 1;
  // In floating point 0.3 / 0.1 falls just short of 3, and the tolerance saves the third copy. A
  // distance of 4 with an offset of 10 gives 0, raised to 1 for the original.
  return std::max(1.0, std::floor(std::abs(distance) / offset + kFitTolerance));
}
