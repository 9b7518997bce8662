/*
 * Lets the user reorder the attribute definitions of the edited block. The command lists the
 * definitions in model space, hands them to a dialog, and gives effect to the new order by
 * swapping object ids. Since an id then names another definition, every action and visibility
 * parameter has its stored ids rewritten through the resulting map.
 */
#include "bedit/BattorderCommand.h"

#include "bedit/Guards.h"
#include "bedit/dialogs/CTzBattorderDialog.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockPolarStretchActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/entities/OdDbAttribute.h"

namespace {

OdArray<AttDefEntry> attributeDefinitionsAmong(const OdDbObjectIdArray& ids) {
  OdArray<AttDefEntry> entries;
  for (const OdDbObjectId id : ids) {
    if (const auto definition = id.openObject<OdDbAttributeDefinition>()) {
      entries.push_back({definition->tagConst(), id});
    }
  }
  return entries;
}

// Model space keeps its order of ids, so each definition takes the id of the one whose place it gets. The
// answer leads from the old ids to the new ones.
OdDbIdMapping exchangeIds(const OdArray<AttDefEntry>& oldOrder, const OdArray<AttDefEntry>& newOrder) {
  OdArray<OdDbObjectPtr> definitions;
  // All are opened before the first swap, because afterwards an id may lead to another definition.
  // Both lists must hold the same definitions.
  for (const AttDefEntry& entry : newOrder) definitions.push_back(entry.id.safeOpenObject(OdDb::kForWrite));
  OdDbIdMapping newIds;
  for (std::size_t place = 0; place < definitions.size(); ++place) {
    if (newOrder[place].id == oldOrder[place].id) continue;
    // From A, B, C to B, C, A: B takes id A, C takes id B, which A held meanwhile, and A ends with
    // id C. The map is B to A, C to B, A to C.
    definitions[place]->swapIdWith(oldOrder[place].id);
    newIds.emplace(newOrder[place].id, oldOrder[place].id);
  }
  return newIds;
}

OdDbObjectIdArray mapped(OdDbObjectIdArray ids, const OdDbIdMapping& newIds) {
  for (OdDbObjectId& id : ids) {
    // Each id is looked up once, in the old ids only; following the map further would run round
    // such a cycle.
    if (const auto found = newIds.find(id); found != newIds.end()) id = found->second;
  }
  return ids;
}

// Actions and visibility states keep the attributes that they had.
void followIds(OdDbObjectId elementId, const OdDbIdMapping& newIds) {
  if (const auto action = elementId.openObject<KyDbBlockActionEntity>(OdDb::kForWrite)) {
    action->setActionObjectIds(mapped(action->getActionObjectIds(), newIds));
    if (const auto polar = KyDbBlockPolarStretchActionEntity::cast(action)) {
      polar->setRotateObjectIds(mapped(polar->getRotateObjectIds(), newIds));
    }
    action->updateObjectIds(true);
  } else if (const auto parameter =
                 elementId.openObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite)) {
    OdArray<KyVisState> states = parameter->getVisStates();
    for (KyVisState& state : states) state.hiddenIds = mapped(std::move(state.hiddenIds), newIds);
    parameter->setVisStates(std::move(states));
  }
}

}  // namespace

void cmdBattorder() {
  if (!checkInBlockEditor(L"BATTORDER")) return;
  const OdDbObjectIdArray content = openModelSpace(workingDatabase())->entityIds();
  const OdArray<AttDefEntry> oldOrder = attributeDefinitionsAmong(content);
  CTzBattorderDialog dialog(oldOrder);
  if (dialog.DoModal() != IDOK) return;

  const OdDbLayerLockOverride unlocked(*workingDatabase());
  const OdDbIdMapping newIds = exchangeIds(oldOrder, dialog.entries());
  // Definitions that keep their place are not in the map, so an unchanged order ends here.
  if (newIds.empty()) return;
  for (const OdDbObjectId id : content) followIds(id, newIds);
}
