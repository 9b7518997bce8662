/*
 * Files the element's own fields after those of OdDbEvalExpr.
 */
#include "kit/dynblock/OdDbBlockElement.h"

void OdDbBlockElement::fileFields(const FieldFiler& file) {
  OdDbEvalExpr::fileFields(file);
  file(name, alert);
}
