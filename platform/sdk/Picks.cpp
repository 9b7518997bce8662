/*
 * Finds the objects that a typed pick or a window means. Picker::pick() reads an answer as a point
 * if it can and as a name otherwise; a point goes to nearestObject(), which rejects candidates by
 * their boxes before it opens them. The boxes and the size of the drawing are worked out on first
 * need and kept in the Picker. Window and whole-drawing selections filter the current space
 * through objectsThat(), which throws without a working database.
 */
#include "sdk/Picks.h"

#include <algorithm>

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/gi/Extents.h"
#include "kit/gi/Picking.h"
#include "sdk/Question.h"
#include "sdk/SdkState.h"
#include "sdk/SystemVariables.h"
#include "sdk/View.h"

namespace {

// Distances that differ by less than this count as the same.
constexpr double kPickTolerance = 1e-9;
// How far the pick box reaches, as a share of what is in view.
constexpr double kPickBoxShare = 0.02;

OdDbBlockTableRecordPtr openCurrentSpace() {
  const OdDbDatabase* database = workingDatabase();
  if (!database) throw OdError(eNoDatabase);
  return database->currentSpaceId().safeOpenObject<OdDbBlockTableRecord>();
}

template <class Test>
SelectionSet objectsThat(Test passes) {
  SelectionSet ids = openCurrentSpace()->entityIds();
  std::erase_if(ids, [&](OdDbObjectId id) { return !passes(id); });
  return ids;
}

OdSmartPtr<OdDbLayerTableRecord> openLayerOf(OdDbObjectId id) {
  const auto entity = id.openObject<OdDbEntity>();
  // Null for an id that does not open as an entity; the callers then take the object as neither
  // frozen nor locked.
  return entity ? entity->layerId().openObject<OdDbLayerTableRecord>() : nullptr;
}

// As seen from above.
bool isNear(const OdGeExtents3d& box, const OdGePoint3d& point, double reach) {
  return point.x >= box.minPoint().x - reach && point.x <= box.maxPoint().x + reach &&
         point.y >= box.minPoint().y - reach && point.y <= box.maxPoint().y + reach;
}

}  // namespace

OdDbObjectId Picker::pick(const OdString& answer) {
  const std::optional<OdGePoint3d> point = parsePoint(answer);
  const OdDbObjectId id =
      point ? nearestObject(kydbUcs2Wcs(*point)) : sdkState().console->objectNamed(answer);
  if (id.isNull()) {
    refuseAnswer(formatText(point ? L"there is no object at %s" : L"\"%s\" names no object", answer));
  }
  return id;
}

const OdArray<Picker::Candidate>& Picker::candidates() {
  if (!candidates_) {
    // The draw order matters, since nearestObject() lets a later candidate win a tie.
    const OdDbObjectIdArray ids = openCurrentSpace()->entityIdsInDrawOrder();
    candidates_.emplace().reserve(ids.size());
    for (const OdDbObjectId id : ids) {
      const OdGeExtents3d bounds = pickBounds(*id.safeOpenObject<OdDbEntity>());
      // An object without valid bounds is left out, and so cannot be picked by a point.
      if (bounds.isValid()) candidates_->push_back({id, bounds});
    }
  }
  return *candidates_;
}

double Picker::drawingSize() {
  if (!drawingSize_) {
    OdDbExtents drawn;
    drawn.addBlockExt(workingDatabase()->currentSpaceId());
    // An empty space has the size 0, which leaves only picks within kPickTolerance as hits.
    drawingSize_ = drawn.isValid() ? drawn.minPoint().distanceTo(drawn.maxPoint()) : 0;
  }
  return *drawingSize_;
}

// Among objects equally near, plain geometry goes before what an application draws over it, and then the
// uppermost wins.
OdDbObjectId Picker::nearestObject(const OdGePoint3d& point) {
  // In a view 100 high the box reaches 2. Without a value for VIEWSIZE it shrinks to nothing.
  const double pickBox = kPickBoxShare * readSysVar<double>(L"VIEWSIZE").value_or(0);
  OdDbObjectId nearest;
  double nearestDistance = HUGE_VAL;
  bool nearestIsPlain = false;
  for (const auto& [id, bounds] : candidates()) {
    // Once something is found, an object whose box is farther away than that cannot win, so it is
    // not opened.
    if (!isNear(bounds, point, std::min(pickBox, nearestDistance) + kPickTolerance)) continue;
    const auto entity = id.safeOpenObject<OdDbEntity>();
    const double distance = pickDistance(*entity, point);
    const bool plain = entity->isA()->info().appName.empty();
    // An application's object must be nearer by more than the tolerance to displace plain
    // geometry. With both at 0, the test 0 < -1e-9 fails and the plain one stays; with two plain
    // ones, 0 < 1e-9 holds and the upper one wins.
    const double margin = nearestIsPlain && !plain ? -kPickTolerance : kPickTolerance;
    if (!(distance < nearestDistance + margin)) continue;
    nearest = id;
    nearestDistance = distance;
    nearestIsPlain = plain;
  }
  // Nobody zooms a console, so a drawing that is smaller than the view counts as filling it.
  const bool hit = nearestDistance <= kPickTolerance ||
                   (nearestDistance <= pickBox && nearestDistance <= kPickBoxShare * drawingSize());
  // In a view 100 high with a drawing 50 across, a distance of 1.5 is inside the pick box of 2 but
  // beyond the drawing's share of 1, and misses.
  return hit ? nearest : OdDbObjectId();
}

SelectionSet allObjects() {
  return objectsThat([](OdDbObjectId id) {
    const auto layer = openLayerOf(id);
    return !layer || !layer->isFrozen();
  });
}

SelectionSet objectsInWindow(const OdGePoint3d& corner, const OdGePoint3d& opposite, WindowKind kind) {
  const auto test = kind == WindowKind::kCrossing ? &crossesWindow : &liesInWindow;
  return objectsThat(
      [&](OdDbObjectId id) { return test(*id.safeOpenObject<OdDbEntity>(), corner, opposite); });
}

bool isOnLockedLayer(OdDbObjectId id) {
  const auto layer = openLayerOf(id);
  return layer && layer->isLocked();
}
