#include "ui/OwnerDrawn.h"

void CKyUiCanvas::polygon(OdArray<Pixel> points, COLORREF pen, COLORREF brush) {
  if (points.empty()) return;
  points.push_back(points.front());
  shapes_.push_back({std::move(points), pen, brush});
}
