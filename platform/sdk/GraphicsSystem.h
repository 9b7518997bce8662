// Showing drawables in a control of a dialog: a device paints its view, as seen from above, on the control.
#pragma once

#include <memory>

#include "kit/gi/OdGiDrawable.h"
#include "ui/OwnerDrawn.h"

// What to show, and which part of it.
class KyGsView {
 public:
  // The drawable is not owned, and must stay until eraseAll or the view's end.
  void add(const OdGiDrawable& drawable) { drawables_.push_back(&drawable); }
  void eraseAll() { drawables_.clear(); }
  const OdArray<const OdGiDrawable*>& drawables() const { return drawables_; }

  // A box that is not valid, or has no size, changes nothing and gives false.
  bool zoomExtents(const OdGeExtents3d& box);
  // Below 1, things look smaller.
  void zoom(double factor) { field_ = field_ / factor; }

  // From drawing coordinates to the pixels of a window of that size, which holds the whole field.
  OdGeMatrix3d worldToDevice(int width, int height) const;

 private:
  OdArray<const OdGiDrawable*> drawables_;
  OdGePoint3d centre_;
  OdGeVector3d field_{1, 1};
};

class KyGsDevice {
 public:
  KyGsDevice(const CKyUiOwnerDrawn& window, OdDbDatabase* database) : window_(window), database_(database) {}

  // The view belongs to the device.
  KyGsView& view() { return view_; }
  // Paints outlines; a text is too small to be read, and shows as its box.
  void update(CKyUiCanvas& canvas) const;

 private:
  const CKyUiOwnerDrawn& window_;
  OdDbDatabase* database_;
  KyGsView view_;
};

class KyGsManager {
 public:
  // For a window that outlives the device, and the drawing that the drawables belong to.
  std::unique_ptr<KyGsDevice> createDevice(const CKyUiOwnerDrawn& window, OdDbDatabase* database) const {
    return std::make_unique<KyGsDevice>(window, database);
  }
};

const KyGsManager& kygsGetGsManager();
