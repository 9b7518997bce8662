// Dimensions. They draw straight from their defining points, which are also their grips, and need no
// database.
#pragma once

#include "kit/db/OdDbEntity.h"

// The dimension variables that shape the drawing, with the overall scale applied.
struct DimensionStyle {
  double arrowSize = 2.5;
  double textHeight = 2.5;
  double textGap = 0.625;
  double extensionOffset = 0.625;
  double extensionBeyond = 1.25;
  bool textHorizontal = false;
  bool textBesideLine = true;
  bool hideLine[2] = {};
  bool hideExtension[2] = {};
  ColorIndex lineColor = kColorByBlock;
  ColorIndex extensionColor = kColorByBlock;
  ColorIndex textColor = kColorByBlock;

  bool isFinite() const {
    return areFinite(arrowSize, textHeight, textGap, extensionOffset, extensionBeyond);
  }
};

class OdDbDimension : public OdDbEntity {
  KY_RX_CLASS(OdDbDimension)

 public:
  // Also copies the dimension variables.
  void setDatabaseDefaults(const OdDbDatabase* source = nullptr) override;

  // Where the two extension lines start.
  void setXLine1Point(const OdGePoint3d& point) { setPoint(kFirst, point); }
  void setXLine2Point(const OdGePoint3d& point) { setPoint(kSecond, point); }
  // With the format codes of an OdDbMText. An empty text shows the measurement.
  void setDimensionText(OdString text) { writeField(text_, std::move(text)); }
  // 0 leaves the direction of the text to the style. The text is never drawn upside down.
  void setTextRotation(double rotation) { writeField(textRotation_, rotation); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 protected:
  enum DefiningPoint { kFirst, kSecond, kOnLine, kCentre };
  class Painter;

  explicit OdDbDimension(int pointCount) : points_(pointCount) {}

  const OdGePoint3d& point(DefiningPoint which) const { return readField(points_[which]); }
  void setPoint(DefiningPoint which, const OdGePoint3d& point) { writeField(points_[which], point); }
  virtual OdString measurementText() const = 0;

  OdResult subTransformBy(const OdGeMatrix3d& matrix) override;
  OdResult subGetGripPoints(OdGePoint3dArray& points) const override;
  OdResult subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) override;
  void subList() const override;

 private:
  OdGePoint3dArray points_;
  OdString text_;
  double textRotation_ = 0;
  DimensionStyle style_;
};

// The distance between two points.
class OdDbAlignedDimension : public OdDbDimension {
  KY_RX_CLASS(OdDbAlignedDimension)

 public:
  OdDbAlignedDimension() : OdDbDimension(kOnLine + 1) {}

  void setDimLinePoint(const OdGePoint3d& point) { setPoint(kOnLine, point); }

 protected:
  OdString measurementText() const override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;
};

// The angle between two points about a centre, on the side where the arc point lies.
class OdDb3PointAngularDimension : public OdDbDimension {
  KY_RX_CLASS(OdDb3PointAngularDimension)

 public:
  OdDb3PointAngularDimension() : OdDbDimension(kCentre + 1) {}

  void setCenterPoint(const OdGePoint3d& point) { setPoint(kCentre, point); }
  void setArcPoint(const OdGePoint3d& point) { setPoint(kOnLine, point); }

 protected:
  OdString measurementText() const override;
  bool subWorldDraw(OdGiWorldDraw& worldDraw) const override;

 private:
  // From the first point to the second; negative when clockwise.
  double sweep() const;
};
