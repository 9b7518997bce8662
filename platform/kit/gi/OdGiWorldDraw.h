// What a drawable draws into: primitives, and the traits that they are drawn with.
#pragma once

#include <optional>
#include <span>

#include "kit/db/OdDbObjectId.h"
#include "kit/ge/Geometry.h"

enum OdGiFillType { kOdGiFillAlways = 1, kOdGiFillNever = 2 };

struct RgbColor {
  std::uint8_t red = 0, green = 0, blue = 0;

  bool operator==(const RgbColor&) const = default;
};

class OdGiSubEntityTraits {
 public:
  ColorIndex color() const { return color_; }
  void setColor(ColorIndex color) {
    color_ = color;
    trueColor_.reset();
  }
  // Holds over the index until that is set again.
  std::optional<RgbColor> trueColor() const { return trueColor_; }
  void setTrueColor(RgbColor color) { trueColor_ = color; }

  OdGiFillType fillType() const { return fillType_; }
  void setFillType(OdGiFillType fillType) { fillType_ = fillType; }
  void setLineType(OdDbObjectId lineType) { lineType_ = lineType; }
  void setLineWeight(OdDb::LineWeight lineWeight) { lineWeight_ = lineWeight; }
  bool isFaded() const { return faded_; }
  void setFaded(bool faded) { faded_ = faded; }
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; }

  bool operator==(const OdGiSubEntityTraits&) const = default;

 private:
  ColorIndex color_ = kColorForeground;
  std::optional<RgbColor> trueColor_;
  OdGiFillType fillType_ = kOdGiFillNever;
  OdDbObjectId lineType_;
  OdDb::LineWeight lineWeight_ = OdDb::kLnWt000;
  bool faded_ = false;
  bool highlighted_ = false;
};

// One line of plain text.
struct OdGiText {
  OdString text;
  OdGePoint3d position;
  double height = 1;
  double rotation = 0;
  OdDb::TextHorzMode horizontalMode = OdDb::kTextLeft;
  OdDb::TextVertMode verticalMode = OdDb::kTextBase;
  OdString font;
  bool bold = false;
  bool italic = false;

  bool isFinite() const { return areFinite(position, height, rotation); }
};

// Every primitive answers true for success. Curves lie parallel to the XY plane; polygons and circles are
// filled as the traits say.
class OdGiWorldGeometry {
 public:
  // Two equal points make a dot.
  virtual bool polyline(std::span<const OdGePoint3d> points) = 0;
  virtual bool polygon(std::span<const OdGePoint3d> points) = 0;
  virtual bool circle(const OdGePoint3d& centre, double radius) = 0;
  // Counter-clockwise.
  virtual bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) = 0;
  virtual bool ray(const OdGePoint3d& start, const OdGePoint3d& through) = 0;
  virtual bool text(const OdGiText& text) = 0;

  bool worldLine(const OdGePoint3d& from, const OdGePoint3d& to) {
    const OdGePoint3d ends[] = {from, to};
    return polyline(ends);
  }

 protected:
  ~OdGiWorldGeometry() = default;
};

class OdGiWorldDraw {
 public:
  virtual ~OdGiWorldDraw() = default;

  virtual OdGiWorldGeometry& geometry() = 0;
  OdGiSubEntityTraits& subEntityTraits() { return traits_; }
  // The drawing being shown; null when there is none.
  virtual OdDbDatabase* database() const = 0;

 private:
  OdGiSubEntityTraits traits_;
};

// Puts back every trait that is changed while it lives.
class [[nodiscard]] OdGiTraitsGuard {
 public:
  explicit OdGiTraitsGuard(OdGiWorldDraw& worldDraw)
      : traits_(worldDraw.subEntityTraits()), saved_(traits_) {}
  OdGiTraitsGuard(const OdGiTraitsGuard&) = delete;
  OdGiTraitsGuard& operator=(const OdGiTraitsGuard&) = delete;
  ~OdGiTraitsGuard() { traits_ = saved_; }

 private:
  OdGiSubEntityTraits& traits_;
  OdGiSubEntityTraits saved_;
};
