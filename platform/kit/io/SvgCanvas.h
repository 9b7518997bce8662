// A world draw that writes what it is given as SVG elements, dark on white.
#pragma once

#include <string>

#include "kit/gi/OdGiCollector.h"
#include "kit/gi/Screen.h"

class SvgCanvas final : public OdGiCollector {
 public:
  // In pixels: the whole screen.
  static constexpr int kWidth = kScreenWidth;
  static constexpr int kHeight = kScreenHeight;

  // Shows `viewHeight` drawing units about `centre`, as seen from above.
  SvgCanvas(OdDbDatabase* database, const OdGePoint2d& centre, double viewHeight)
      : OdGiCollector(database), centre_(centre), viewHeight_(viewHeight) {}

  // The whole file.
  std::string document() const;

  bool polyline(std::span<const OdGePoint3d> points) override;
  bool polygon(std::span<const OdGePoint3d> points) override;
  bool circle(const OdGePoint3d& centre, double radius) override;
  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override;
  bool ray(const OdGePoint3d& start, const OdGePoint3d& through) override;
  bool text(const OdGiText& text) override;

 private:
  double toPixels(double length) const { return length / viewHeight_ * kHeight; }
  OdGePoint2d toPixels(const OdGePoint3d& point) const;
  std::string coordinates(std::span<const OdGePoint3d> points) const;
  // Adds "<element …" with the paint that the traits ask for.
  bool addShape(const std::string& element, bool filled);
  // Elements that follow each other in the same paint share a group.
  void usePaint(bool filled);

  OdGePoint2d centre_;
  double viewHeight_;
  std::string body_;
  std::optional<std::pair<OdGiSubEntityTraits, bool>> paint_;
};
