/*
 * Stores, edits and lists text that hangs on one point, and draws the plain kind. Both kinds of
 * text share the stored layout; only the drawing differs. Reading and writing must name the fields
 * in the same order.
 */
#include "kit/db/entities/OdDbText.h"

#include "kit/db/entities/EntitySupport.h"
#include "kit/gi/TextLayout.h"

OdResult AnchoredText::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(text_.text, text_.position, text_.height, text_.rotation, text_.horizontalMode,
             text_.verticalMode, textStyle_);
  return filer.filerStatus();
}

void AnchoredText::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(text_.text, text_.position, text_.height, text_.rotation, text_.horizontalMode,
              text_.verticalMode, textStyle_);
}

OdResult AnchoredText::subTransformBy(const OdGeMatrix3d& matrix) {
  OdGiText image = transformedText(text_, matrix);
  // Checks the image before it is stored, so a refused transformation leaves the text as it was.
  // The sum stops being finite if either the height or the rotation is infinite or not a number.
  if (!image.position.isFinite() || !std::isfinite(image.height + image.rotation)) return eValueOutOfRange;
  setLayout(std::move(image));
  return eOk;
}

OdResult AnchoredText::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(position());
  return eOk;
}

OdResult AnchoredText::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  return moveBySoleGrip(*this, indices, offset);
}

void AnchoredText::subList() const {
  OdDbEntity::subList();
  listPoint(L"Position", position());
  listDistance(L"Height", height());
  listAngle(L"Rotation", rotation());
  listText(L"Text", text_.text);
}

bool OdDbText::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  // Empty text draws nothing and still answers true.
  return textStringConst().empty() || worldDraw.geometry().text(layout());
}
