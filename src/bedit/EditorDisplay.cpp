/*
 * Puts the drawing's viewports, layers, UCS and view aside in CTzBeditData, changes them for the
 * block editor and puts them back later. A restore step reads what its partner stored, so it makes
 * sense only after that partner has run. The layer and view steps look at what model space holds
 * at that moment, so the block's content has to be there first. Tiled viewports wait as records in
 * the drawing's own viewport table, and the session keeps just a flag for them.
 */
#include "bedit/EditorDisplay.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "common/OpenHelpers.h"
#include "kit/gi/Extents.h"
#include "sdk/SystemVariables.h"
#include "sdk/View.h"

namespace {

using Viewport = OdDbViewportTableRecord;

// The name of the viewports that wait for the editor to close.
constexpr std::wstring_view kTempConfig = L"*TempConfig";

OdSmartPtr<Viewport> openCurrentViewport(const OdDbDatabase& database, OdDb::OpenMode mode) {
  return kydbGetCurVportTableRecordId(database).openObject<Viewport>(mode);
}

// The viewports of one tiled configuration are separate records that share a name, so this may
// give several ids.
OdDbObjectIdArray viewportsNamed(const OdDbSymbolTable& table, std::wstring_view name) {
  OdDbObjectIdArray ids = table.recordIds();
  std::erase_if(ids, [&](OdDbObjectId id) {
    return !equalsIgnoreCase(id.safeOpenObject<Viewport>()->getName(), name);
  });
  return ids;
}

void copyViewport(const Viewport& source, Viewport& target, std::wstring_view name) {
  target.copyFrom(source);
  target.setName(OdString(name));
}

void addViewportCopy(OdDbSymbolTable& table, const Viewport& source, std::wstring_view name) {
  const auto copy = makeObject<Viewport>();
  copyViewport(source, *copy, name);
  table.add(*copy);
}

void saveViewportConfig(CTzBeditData& data) {
  const auto table = data.database().getViewportTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite);
  const OdDbObjectIdArray active = viewportsNamed(*table, viewportActiveNameStr);
  // A lone viewport has no others to make way for it, so no copy is made and the flag is not set.
  if (active.size() < 2) return;

  for (const OdDbObjectId id : active) {
    const auto viewport = id.safeOpenObject<Viewport>(OdDb::kForWrite);
    // Copied before the corners change, so that the waiting record keeps its place on the screen.
    // Of three tiled viewports, three copies wait, the first original grows to the full screen and
    // the other two are erased.
    addViewportCopy(*table, *viewport, kTempConfig);
    if (id == active.front()) {
      viewport->setLowerLeftCorner({0, 0});
      viewport->setUpperRightCorner({1, 1});
    } else {
      viewport->erase();
    }
  }
  data.viewportConfigSaved = true;
}

void restoreViewportConfig(CTzBeditData& data) {
  if (!std::exchange(data.viewportConfigSaved, false)) return;

  const auto table = data.database().getViewportTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite);
  auto survivor = openCurrentViewport(data.database(), OdDb::kForWrite);
  // The first waiting record is written into the viewport that is current now, and the others
  // become new active records: of three, one is copied over and two are added.
  for (const OdDbObjectId id : viewportsNamed(*table, kTempConfig)) {
    const auto waiting = id.safeOpenObject<Viewport>(OdDb::kForWrite);
    if (survivor) {
      copyViewport(*waiting, *survivor, viewportActiveNameStr);
      survivor.reset();
    } else {
      addViewportCopy(*table, *waiting, viewportActiveNameStr);
    }
    waiting->erase();
  }
}

OdSmartPtr<OdDbLayerTableRecord> openLayer(OdDbObjectId id) {
  return id.openObject<OdDbLayerTableRecord>(OdDb::kForWrite);
}

void growExtentsByOffset(OdGeExtents3d& extents, const OdGeVector3d& offset) {
  // Kept apart because the first addPoint may move the corner that the second one starts from.
  const OdGeExtents3d before = extents;
  extents.addPoint(before.minPoint() + offset);
  extents.addPoint(before.maxPoint() + offset);
}

// A box that has no extent in the plan leaves the view as it is.
void zoomCurrentViewport(const OdDbDatabase& database, const OdGeExtents3d& box) {
  constexpr double kMarginPixels = 6;
  const OdGePoint3d screen = readSysVar<OdGePoint3d>(L"SCREENSIZE").value_or(OdGePoint3d());
  const auto viewport = openCurrentViewport(database, OdDb::kForWrite);
  if (!viewport || screen.x <= 0 || screen.y <= 0) return;

  const OdGeVector3d size = box.maxPoint() - box.minPoint();
  const double aspect = screen.x / screen.y;
  // The tighter side decides. On a screen of 1200 by 600, a box of 150 by 50 needs max(50, 150 /
  // 2) = 75, which the margin makes 75.75, with a width of 151.5.
  const double height = std::max(size.y, size.x / aspect) * (1 + kMarginPixels / screen.y);
  if (height <= OdGeContext::gTol || !std::isfinite(height * aspect)) return;
  viewport->setView(
      {.center = to2d(midpoint(box.minPoint(), box.maxPoint())), .height = height, .width = height * aspect});
  kyedVportTableRecords2Vports();
}

}  // namespace

void prepareEditorViewports(CTzBeditData& data) {
  constexpr VisualStyle kEditorStyle = VisualStyle::k2dWireframe;
  data.savedVisualStyle = kydbGetViewportVisualStyle(data.database()).value_or(kEditorStyle);
  tzdbSetViewStyle(data.database(), kEditorStyle);

  if (!data.database().getTILEMODE()) {
    data.savedTilemode = false;
    // Read before TILEMODE changes, since the number belongs to the layout that is being left.
    data.savedCvport = readSysVar<std::int16_t>(L"CVPORT").value_or(data.savedCvport);
    kyedSetVar(L"TILEMODE", OdResBuf::ofShort(1));
  }
  saveViewportConfig(data);
}

// TILEMODE goes back before CVPORT, because the saved number means a viewport of the layout.
void restoreEditorViewports(CTzBeditData& data) {
  restoreViewportConfig(data);
  if (!data.savedTilemode) {
    kyedSetVar(L"TILEMODE", OdResBuf::ofShort(0));
    kyedSetVar(L"CVPORT", OdResBuf::ofShort(data.savedCvport));
  }
  tzdbSetViewStyle(data.database(), data.savedVisualStyle);
}

void dropSavedViewportConfig(CTzBeditData& data) {
  const auto table = data.database().getViewportTableId().safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite);
  for (const OdDbObjectId id : viewportsNamed(*table, kTempConfig))
    id.safeOpenObject(OdDb::kForWrite)->erase();
}

void prepareEditorLayers(CTzBeditData& data) {
  OdDbDatabase& database = data.database();
  data.savedClayer = database.getCLAYER();
  if (data.savedClayer != database.getLayerZeroId()) database.setCLAYER(database.getLayerZeroId());

  OdDbObjectIdSet seen;
  for (const OdDbObjectId entityId : openModelSpace(&database)->entityIds()) {
    const OdDbObjectId layerId = entityId.safeOpenObject<OdDbEntity>()->layerId();
    // A layer is opened for the first entity found on it; later entities on the same layer get
    // null and skip both tests.
    const auto layer = seen.insert(layerId).second ? openLayer(layerId) : nullptr;
    // Off and frozen are noted apart: a layer that was both enters both lists, and one that was
    // neither is not touched on restoring.
    if (layer && layer->isOff()) {
      layer->setIsOff(false);
      data.layersTurnedOn.push_back(layerId);
    }
    if (layer && layer->isFrozen()) {
      layer->setIsFrozen(false);
      data.layersThawed.push_back(layerId);
    }
  }
}

void restoreEditorLayers(CTzBeditData& data) {
  // The exchange empties the list, so a second call finds nothing to turn off. A layer that can no
  // longer be opened is passed over.
  for (const OdDbObjectId id : std::exchange(data.layersTurnedOn, {})) {
    if (const auto layer = openLayer(id)) layer->setIsOff(true);
  }
  for (const OdDbObjectId id : std::exchange(data.layersThawed, {})) {
    if (const auto layer = openLayer(id)) layer->setIsFrozen(true);
  }
  const OdDbObjectId clayer = std::exchange(data.savedClayer, {});
  // The layer may have been erased while the editor was open; the current one then stays.
  if (clayer.isLive() && clayer != data.database().getCLAYER()) data.database().setCLAYER(clayer);
}

void setEditorView(CTzBeditData& data) {
  constexpr double kMargin = 0.25;
  OdDbDatabase& database = data.database();
  data.savedUcsOrigin = database.sysVar<OdGePoint3d>(L"UCSORG");
  data.savedUcsXAxis = database.sysVar<OdGePoint3d>(L"UCSXDIR").asVector();
  data.savedUcsYAxis = database.sysVar<OdGePoint3d>(L"UCSYDIR").asVector();
  if (const auto viewport = openCurrentViewport(database, OdDb::kForRead)) data.savedView = viewport->view();
  database.setCurrentUCS(OdGePoint3d::kOrigin, OdGeVector3d::kXAxis, OdGeVector3d::kYAxis);

  OdDbExtents extents;
  extents.addBlockExt(database.getModelSpaceId());
  if (!extents.isValid()) return;
  // Measured once, before the box grows. A width from 0 to 100 gives a margin of 25: the first
  // call reaches 125, the second -25, so each side gains a quarter.
  const OdGeVector3d margin = (extents.maxPoint() - extents.minPoint()) * kMargin;
  growExtentsByOffset(extents, margin);
  growExtentsByOffset(extents, -margin);
  zoomCurrentViewport(database, extents);
}

void restoreEditorView(CTzBeditData& data) {
  const auto viewport = openCurrentViewport(data.database(), OdDb::kForWrite);
  if (viewport && data.savedView) viewport->setView(*data.savedView);
  kyedVportTableRecords2Vports();
  data.database().setCurrentUCS(data.savedUcsOrigin, data.savedUcsXAxis, data.savedUcsYAxis);
}
