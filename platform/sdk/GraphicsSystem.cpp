#include "sdk/GraphicsSystem.h"

#include <algorithm>

#include "kit/ge/OdGeCircArc.h"
#include "kit/gi/OdGiCollector.h"
#include "kit/gi/Palette.h"
#include "kit/gi/TextLayout.h"

namespace {

// Whatever lies further off the window than this many pixels is drawn as if it lay there.
constexpr double kFarOff = 10000;

int toPixel(double coordinate) {
  return static_cast<int>(std::isnan(coordinate) ? kFarOff
                                                 : std::round(std::clamp(coordinate, -kFarOff, kFarOff)));
}

class CanvasDraw final : public OdGiCollector {
 public:
  CanvasDraw(OdDbDatabase* database, CKyUiCanvas& canvas, const OdGeMatrix3d& toDevice)
      : OdGiCollector(database), canvas_(canvas), toDevice_(toDevice) {}

  bool polyline(std::span<const OdGePoint3d> points) override {
    canvas_.polyline(pixelsOf(points), pen());
    return true;
  }
  bool polygon(std::span<const OdGePoint3d> points) override {
    OdArray<OdGePoint3d> closed(points.begin(), points.end());
    if (!points.empty()) closed.push_back(points.front());
    return polyline(closed);
  }
  bool circle(const OdGePoint3d& centre, double radius) override {
    return circularArc(centre, radius, 0, kTwoPi);
  }
  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override {
    return polyline(OdGeCircArc{centre, radius, startAngle, sweep}.samplePoints());
  }
  bool ray(const OdGePoint3d& start, const OdGePoint3d& through) override {
    return worldLine(start, start + (through - start).normal() * (kFarOff / toDevice_.xAxis.length()));
  }
  bool text(const OdGiText& text) override { return polygon(textCorners(text)); }

 private:
  OdArray<Pixel> pixelsOf(std::span<const OdGePoint3d> points) const {
    OdArray<Pixel> pixels;
    for (const OdGePoint3d& point : points) {
      const OdGePoint3d onDevice = toDevice_ * point;
      pixels.push_back({toPixel(onDevice.x), toPixel(onDevice.y)});
    }
    return pixels;
  }

  COLORREF pen() {
    const RgbColor color = drawingColor(subEntityTraits(), {});
    return color.red | color.green << 8 | color.blue << 16;
  }

  CKyUiCanvas& canvas_;
  OdGeMatrix3d toDevice_;
};

}  // namespace

bool KyGsView::zoomExtents(const OdGeExtents3d& box) {
  const OdGeVector3d size{box.maxPoint().x - box.minPoint().x, box.maxPoint().y - box.minPoint().y};
  if (!box.isValid() || size.isZeroLength() || !std::isfinite(size.length())) return false;
  centre_ = midpoint(box.minPoint(), box.maxPoint());
  field_ = size;
  return true;
}

OdGeMatrix3d KyGsView::worldToDevice(int width, int height) const {
  const double scale = 1 / std::max(field_.x / std::max(width, 1), field_.y / std::max(height, 1));
  return {{width / 2.0 - centre_.x * scale, height / 2.0 + centre_.y * scale}, {scale, 0}, {0, -scale}};
}

void KyGsDevice::update(CKyUiCanvas& canvas) const {
  CanvasDraw draw(database_, canvas, view_.worldToDevice(window_.width(), window_.height()));
  for (const OdGiDrawable* drawable : view_.drawables()) drawable->worldDraw(draw);
}

const KyGsManager& kygsGetGsManager() {
  static constexpr KyGsManager kManager;
  return kManager;
}
