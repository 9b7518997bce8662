/*
 * Works out which objects are tied to the selected parameters, actions and grips, and draws them
 * highlighted, along with the frames of selected stretch actions. Each drawable has a collect
 * method that replaces its ids, and its drawing methods then read those ids and open the objects
 * anew. Collecting therefore has to come before drawing, and again after the selection changes.
 * The ties are followed from the selected elements themselves, not onwards from the objects found.
 */
#include "bedit/SelectionDrawables.h"

#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/gi/Traversal.h"

namespace {

// Gathers what belongs to the selected elements: live objects, each once, and none of the selected ones.
class Associates {
 public:
  // The selection goes into seen_ first, so add() turns down selected elements in the same way as
  // repeated ones.
  explicit Associates(const OdDbObjectIdArray& selection) : seen_(toSet(selection)) {
    for (const OdDbObjectId id : selection) {
      if (const auto parameter = id.openObject<KyDbBlockGripParameterEntity>()) addOf(*parameter);
      if (const auto action = id.openObject<KyDbBlockActionEntity>()) addOf(*action);
      if (const auto grip = id.openObject<KyDbBlockGripEntity>()) addOf(*grip);
    }
  }

  const OdDbObjectIdArray& ids() const { return ids_; }

 private:
  void add(OdDbObjectId id) {
    if (id.isLive() && seen_.insert(id).second) ids_.push_back(id);
  }

  void add(const OdDbObjectIdArray& ids) {
    for (const OdDbObjectId id : ids) add(id);
  }

  void addOf(const KyDbBlockGripParameterEntity& parameter) {
    add(parameter.getGripObjectIds());
    add(parameter.getActionObjIds());
  }

  void addOf(const KyDbBlockActionEntity& action) {
    // With this host setting at 0, the objects the action works on are left out, but its
    // parameters and their grips are still gathered below.
    if (oddbHostApplicationServices().dependencyHighlight != 0) {
      add(action.getActionObjectIds());
      // A polar stretch action has a further list of objects to rotate, which getActionObjectIds()
      // is not relied on to include.
      if (const auto* polar = KyDbBlockPolarStretchActionEntity::cast(&action)) {
        add(polar->getRotateObjectIds());
      }
    }
    for (const OdDbObjectId id : action.getParameterIdArray()) {
      add(id);
      // The grips of a lookup table's inputs do not drive it.
      if (action.kind() == ActionKind::kLookup && !id.isKindOf<KyDbBlockLookupParameterEntity>()) continue;
      const auto parameter = id.openObject<KyDbBlockGripParameterEntity>();
      // A grip's serial is its index in the parameter's grip list. The grip whose serial equals
      // getUnconGripNo() is passed over, and a parameter that did not open ends the loop at once.
      for (int serial = 0; parameter && serial < countOf(parameter->getGripObjectIds()); ++serial) {
        if (serial != action.getUnconGripNo()) add(parameter->getGripObjectId(serial));
      }
    }
  }

  // Applies the rule for actions from the grip's side: an action whose getUnconGripNo() is this
  // grip's serial is left out. Of two actions with the numbers 0 and 1, the grip with serial 1
  // adds just the first. A grip without a parameter adds nothing.
  void addOf(const KyDbBlockGripEntity& grip) {
    const auto parameter = grip.getParameterEntity();
    if (!parameter) return;
    add(parameter->objectId());
    for (const OdDbObjectId id : parameter->getActionObjIds()) {
      const auto action = id.openObject<KyDbBlockActionEntity>();
      if (action && action->getUnconGripNo() != grip.getSerialInParam()) add(id);
    }
  }

  OdDbObjectIdSet seen_;
  OdDbObjectIdArray ids_;
};

// Gives the corners in drawing order. A frame of two points holds opposite corners of a rectangle:
// (0,0) and (4,3) become (0,0), (0,3), (4,3), (4,0). Another number of points is taken as a
// polygon as it stands.
OdGePoint3dArray cornersOf(const KyDbBlockStretchActionEntity& action) {
  const OdArray<OdGePoint2d> frame = action.copyStretchFrame();
  if (frame.size() == 2) {
    return {to3d(frame[0]), {frame[0].x, frame[1].y}, to3d(frame[1]), {frame[1].x, frame[0].y}};
  }
  OdGePoint3dArray corners;
  for (const OdGePoint2d& corner : frame) corners.push_back(to3d(corner));
  return corners;
}

}  // namespace

void CTzGiHighlightDrawable::collectHighlightedObjects(const OdDbObjectIdArray& selection) {
  // ids() refers into the temporary Associates, so the result has to be copied within this
  // statement.
  ids = Associates(selection).ids();
}

bool CTzGiHighlightDrawable::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGiTraitsGuard guard(worldDraw);
  worldDraw.subEntityTraits().setHighlighted(true);
  for (const OdDbObjectId id : ids) {
    if (const auto entity = id.openObject<OdDbEntity>()) drawEntity(*entity, worldDraw);
  }
  return true;
}

OdResult CTzGiHighlightDrawable::subGetGeomExtents(OdGeExtents3d& extents) const {
  for (const OdDbObjectId id : ids) {
    if (const auto entity = id.openObject<OdDbEntity>()) entity->getGeomExtents(extents);
  }
  return eOk;
}

void CTzGiStretchFrameDrawable::collectStretchFrames(const OdDbObjectIdArray& selection) {
  ids = selection;
  std::erase_if(ids, [](OdDbObjectId id) { return !id.isKindOf<KyDbBlockStretchActionEntity>(); });
}

bool CTzGiStretchFrameDrawable::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGiTraitsGuard guard(worldDraw);
  worldDraw.subEntityTraits().setColor(kColorForeground);
  for (const OdDbObjectId id : ids) {
    const auto action = id.openObject<KyDbBlockStretchActionEntity>();
    const OdGePoint3dArray corners = action ? cornersOf(*action) : OdGePoint3dArray();
    // Also passes over an action that could not be opened, as it has an empty corner list.
    if (corners.size() < 2) continue;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      // The remainder closes the frame: with four corners, the last line runs from corner 3 back
      // to corner 0.
      worldDraw.geometry().worldLine(corners[i], corners[(i + 1) % corners.size()]);
    }
  }
  return true;
}
