// A control that paints itself, such as a preview.
#pragma once

#include <optional>

#include "ui/Controls.h"

// From the control's top left corner, y downwards.
struct Pixel {
  int x = 0;
  int y = 0;

  bool operator==(const Pixel&) const = default;
};

// Red in the lowest byte, then green and blue.
using COLORREF = std::uint32_t;

// What has been painted, from back to front.
class CKyUiCanvas {
 public:
  struct Shape {
    OdArray<Pixel> points;  // a polygon repeats its first point at the end
    COLORREF pen = 0;
    std::optional<COLORREF> brush;
  };

  void polyline(OdArray<Pixel> points, COLORREF pen = 0) { shapes_.push_back({std::move(points), pen}); }
  void polygon(OdArray<Pixel> points, COLORREF pen, COLORREF brush);
  const OdArray<Shape>& shapes() const { return shapes_; }

 private:
  OdArray<Shape> shapes_;
};

// Painted afresh whenever the host shows it, so nothing needs invalidating. Override OnDestroy to let go of
// what the painting needs.
class CKyUiOwnerDrawn : public CKyUiControl {
 public:
  CKyUiOwnerDrawn(CKyUiDialog& dialog, int id) : CKyUiControl(dialog, id, ControlKind::kOwnerDrawn) {}

  // The template's, known from OnInitDialog on.
  int width() const { return style().width; }
  int height() const { return style().height; }

  virtual void DrawItem(CKyUiCanvas& canvas) = 0;
};
