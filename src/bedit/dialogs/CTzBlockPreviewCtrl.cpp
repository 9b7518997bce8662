/*
 * Shows a block by building a reference to it in memory and handing that to a graphics device.
 * initPreview() makes the device, setBlock() replaces the reference and fits the view to it, and
 * DrawItem() paints the result with the mark of a dynamic block on top. The device and the
 * reference are kept until the control is destroyed.
 */
#include "bedit/dialogs/CTzBlockPreviewCtrl.h"

#include "base/Format.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/Units.h"

namespace {

OdDbBlockReferencePtr makeReference(OdDbObjectId blockId) {
  auto reference = makeObject<OdDbBlockReference>();
  if (const OdDbDatabase* database = workingDatabase()) reference->setLayer(database->getLayerZeroId());
  reference->setBlockTableRecord(blockId);
  // A new reference has no attributes of its own, so they are made here from the block's variable
  // definitions.
  for (const auto& definition : variableAttributeDefinitions(blockId)) {
    const auto attribute = makeObject<OdDbAttribute>();
    attribute->setAttributeFromBlock(*definition, reference->blockTransform());
    if (definition->isPreset()) attribute->setTextString(definition->textStringConst());
    reference->appendAttribute(attribute);
  }
  return reference;
}

OdString summary(const OdGeExtents3d& extents, bool isDynamic) {
  const OdString kind = isDynamic ? L"动态块" : L"块";
  // Extents stay invalid when nothing has been added to them, so there is no size to tell.
  if (!extents.isValid()) return kind + L"，无可见对象";
  const OdGeVector3d size = extents.maxPoint() - extents.minPoint();
  return formatText(L"%s，%s × %s", kind, kydbRToS(size.x), kydbRToS(size.y));
}

// Centres the mark 20 units in from the right and bottom edges. In a control of 200 by 150 the
// centre is (180, 130), and the first point, 179.56 and 132, is cut to (179, 132).
void paintDynamicMark(CKyUiCanvas& canvas, int right, int bottom) {
  constexpr double kInset = 20;
  constexpr OdGePoint2d kLightning[] = {{-0.44, 2}, {-6.6, 2}, {2.2, -10}, {0.44, -2}, {6.6, -2}, {-2.2, 10}};
  // A COLORREF holds blue, green and red from high byte to low, so 0x00BFFF is full red with green
  // 0xBF and no blue.
  constexpr COLORREF kAmber = 0x00BFFF;
  constexpr COLORREF kYellow = 0x00FFFF;
  OdArray<Pixel> points;
  for (const auto& [x, y] : kLightning) {
    points.push_back({static_cast<int>(right - kInset + x), static_cast<int>(bottom - kInset + y)});
  }
  canvas.polygon(std::move(points), kAmber, kYellow);
}

}  // namespace

void CTzBlockPreviewCtrl::initPreview() {
  // A second call keeps the existing device.
  if (!device_) device_ = kygsGetGsManager().createDevice(*this, workingDatabase());
}

void CTzBlockPreviewCtrl::setBlock(OdDbObjectId blockId) {
  constexpr double kZoomForMargin = 0.9;
  KyGsView& view = device_->view();
  // The old reference leaves the view before the assignment below lets go of it.
  view.eraseAll();
  previewRef_ = makeReference(blockId);
  view.add(*previewRef_);
  isDynamic_ = OdDbVariPartReference::isDynamicBlock(blockId);

  OdGeExtents3d extents;
  previewRef_->getGeomExtents(extents);
  // The factor 0.9 shrinks the fitted picture to leave a margin. It is applied only if there was
  // something to fit.
  if (view.zoomExtents(extents)) view.zoom(kZoomForMargin);
  setText(blockId.isLive() ? summary(extents, isDynamic_) : OdString());
}

void CTzBlockPreviewCtrl::DrawItem(CKyUiCanvas& canvas) {
  if (device_) device_->update(canvas);
  if (isDynamic_) paintDynamicMark(canvas, width(), height());
}

void CTzBlockPreviewCtrl::releaseGraphics() {
  // The device goes before the reference that its view shows. Without a device, DrawItem() has no
  // picture to update.
  device_.reset();
  previewRef_.reset();
  isDynamic_ = false;
}
