// Text entities. Each hangs on one point, its grip and stretch point, and stays readable when mirrored.
#pragma once

#include "kit/db/OdDbEntity.h"

// What single-line and formatted text share.
class AnchoredText : public OdDbEntity {
 public:
  OdGePoint3d position() const { return readField(text_.position); }
  void setPosition(const OdGePoint3d& position) { writeField(text_.position, position); }
  double height() const { return readField(text_.height); }
  void setHeight(double height) { writeField(text_.height, height); }
  double rotation() const { return readField(text_.rotation); }
  void setRotation(double rotation) { writeField(text_.rotation, rotation); }
  void setHorizontalMode(OdDb::TextHorzMode mode) { writeField(text_.horizontalMode, mode); }
  void setVerticalMode(OdDb::TextVertMode mode) { writeField(text_.verticalMode, mode); }
  OdDbObjectId textStyle() const { return readField(textStyle_); }
  void setTextStyle(OdDbObjectId styleId) { writeField(textStyle_, styleId); }
  // The text as it is stored, with its place, size and alignment.
  const OdGiText& layout() const { return readField(text_); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  AnchoredText() = default;

  void setLayout(OdGiText layout) { writeField(text_, std::move(layout)); }
  void setText(OdString text) { writeField(text_.text, std::move(text)); }

  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  void subList() const override;

 private:
  OdGiText text_;
  OdDbObjectId textStyle_;
};

// One line of plain text.
class OdDbText : public AnchoredText {
  KY_RX_CLASS(OdDbText)

 public:
  const OdString& textStringConst() const { return layout().text; }
  void setTextString(OdString text) { setText(std::move(text)); }

 protected:
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
};
