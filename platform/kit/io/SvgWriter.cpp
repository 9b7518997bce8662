#include "kit/io/SvgWriter.h"

#include <algorithm>

#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/SymbolTables.h"
#include "kit/gi/Extents.h"
#include "kit/gi/Traversal.h"
#include "kit/io/SvgCanvas.h"

namespace {

constexpr double kAspect = static_cast<double>(SvgCanvas::kWidth) / SvgCanvas::kHeight;

// Measures what must not be cut off. Rays and rows of single strokes may run on to the edge of whichever view
// there is, so they do not count; a stroke that is geometry is in its entity's extents anyway.
class GlyphExtents final : public ExtentsCollector {
 public:
  using ExtentsCollector::ExtentsCollector;

  bool polyline(std::span<const OdGePoint3d> points) override {
    const bool isSingleStroke = points.size() == 2 && points[0] != points[1];
    return isSingleStroke || ExtentsCollector::polyline(points);
  }
};

// The height of the smallest view that holds the box; 0 when there is none.
double heightToHold(const OdGeExtents3d& box) {
  if (!box.isValid()) return 0;
  const OdGeVector3d size = box.maxPoint() - box.minPoint();
  return std::max(size.y, size.x / kAspect);
}

class Picture {
 public:
  Picture(OdDbDatabase& database, const OdArray<const OdGiDrawable*>& transients)
      : database_(database), transients_(transients) {
    const OdDbView current = viewport(OdDb::kForRead)->view();
    view_ = {.center = current.center, .height = current.height > 0 ? current.height : 1};
  }

  std::string render() {
    const OdDbTransaction neverCommitted(database_);
    zoomToExtents();
    SvgCanvas canvas(&database_, view_.center, view_.height);
    draw(canvas);
    return canvas.document();
  }

 private:
  OdSmartPtr<OdDbViewportTableRecord> viewport(OdDb::OpenMode mode) const {
    return database_.activeViewportId().safeOpenObject<OdDbViewportTableRecord>(mode);
  }

  void draw(OdGiWorldDraw& worldDraw) const {
    drawBlock(database_.getModelSpaceId(), worldDraw);
    for (const OdGiDrawable* transient : transients_) {
      const OdGiTraitsGuard guard(worldDraw);
      transient->worldDraw(worldDraw);
    }
  }

  // Glyphs and labels grow with the view that is widened to hold them, so it takes a few rounds to settle.
  void zoomToExtents() {
    constexpr int kMostRounds = 8;
    constexpr double kFullest = 0.95;
    OdDbExtents box;
    box.addBlockExt(database_.getModelSpaceId());
    for (const OdGiDrawable* transient : transients_) transient->getGeomExtents(box);
    frame(box);
    for (int round = 0; round < kMostRounds; ++round) {
      GlyphExtents glyphs(&database_);
      draw(glyphs);
      box.addExt(glyphs.extents());
      if (heightToHold(mirroredAboutCentre(box)) <= view_.height * kFullest) return;
      frame(box);
    }
  }

  OdGeExtents3d mirroredAboutCentre(OdGeExtents3d box) const {
    if (!box.isValid()) return box;
    const OdGePoint3d centre = to3d(view_.center);
    for (const OdGePoint3d corner : {box.minPoint(), box.maxPoint()}) {
      box.addPoint(centre - (corner - centre));
    }
    return box;
  }

  // A box without a size moves the view but does not zoom it.
  void frame(const OdGeExtents3d& box) {
    constexpr double kRoom = 1.15;
    const double height = heightToHold(box) * kRoom;
    if (box.isValid() && std::isfinite(height * kAspect)) {
      view_.center = to2d(midpoint(box.minPoint(), box.maxPoint()));
      if (height > OdGeContext::gTol) view_.height = height;
    }
    view_.width = view_.height * kAspect;
    viewport(OdDb::kForWrite)->setView(view_);
  }

  OdDbDatabase& database_;
  const OdArray<const OdGiDrawable*>& transients_;
  OdDbView view_;
};

}  // namespace

std::string toSvg(OdDbDatabase& database, const OdArray<const OdGiDrawable*>& transients) {
  return Picture(database, transients).render();
}
