#include "sdk/View.h"

#include "kit/db/OdDbHostAppServices.h"
#include "sdk/SdkState.h"

OdDbObjectId kydbGetCurVportTableRecordId(const OdDbDatabase& database) {
  return database.activeViewportId();
}

OdSmartPtr<OdDbViewportTableRecord> openWorkingViewport(OdDb::OpenMode mode) {
  const OdDbDatabase* database = workingDatabase();
  return database ? database->activeViewportId().openObject<OdDbViewportTableRecord>(mode) : nullptr;
}

std::optional<VisualStyle> kydbGetViewportVisualStyle(const OdDbDatabase& database) {
  const auto viewport = database.activeViewportId().openObject<OdDbViewportTableRecord>();
  return viewport ? std::optional(viewport->visualStyle()) : std::nullopt;
}

void tzdbSetViewStyle(OdDbDatabase& database, VisualStyle style) {
  const auto viewport = database.activeViewportId().openObject<OdDbViewportTableRecord>(OdDb::kForWrite);
  if (viewport) viewport->setVisualStyle(style);
}

OdGeMatrix3d tztfUcs2Wcs() {
  const OdDbDatabase* database = workingDatabase();
  return database ? database->currentUCS() : OdGeMatrix3d();
}

OdGeMatrix3d tztfWcs2Dcs() {
  const auto viewport = openWorkingViewport();
  if (!viewport) return {};
  const OdDbView& view = viewport->view();
  const OdGeVector3d toViewer = view.direction.normal();
  const OdGeVector3d level = OdGeVector3d::kZAxis.crossProduct(toViewer);
  const OdGeVector3d right = level.isZeroLength() ? OdGeVector3d::kXAxis : level.normal();
  const OdGeMatrix3d displayToWorld{{}, right, toViewer.crossProduct(right), toViewer};
  return OdGeMatrix3d::rotation(view.twist, {}) * displayToWorld.inverse();
}

void kyedUpdateDisplay() {
  if (UserConsole* console = sdkState().console) console->flush();
}
