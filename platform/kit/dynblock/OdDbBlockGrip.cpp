/*
 * Files the fields of the grips and their expressions, base class first at each level, so the flip
 * grip's expression id comes after position and orientation.
 */
#include "kit/dynblock/OdDbBlockGrip.h"

void OdDbBlockGripExpr::fileFields(const FieldFiler& file) {
  OdDbEvalExpr::fileFields(file);
  file(connection);
}

void OdDbBlockGrip::fileFields(const FieldFiler& file) {
  OdDbBlockElement::fileFields(file);
  file(position, loop, xExpressionId, yExpressionId);
}

void OdDbBlockOrientedGrip::fileFields(const FieldFiler& file) {
  OdDbBlockGrip::fileFields(file);
  file(orientation);
}

void OdDbBlockFlipGrip::fileFields(const FieldFiler& file) {
  OdDbBlockOrientedGrip::fileFields(file);
  file(flipExpressionId);
}
