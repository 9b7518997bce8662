// The commands that change entities, and those that take changes back.
#include <algorithm>

#include "Host.h"
#include "commands/Questions.h"
#include "kit/db/OdDbEntity.h"
#include "kit/dynblock/OdDbVariPartReference.h"

namespace host {
namespace {

// In the order of the current space, so that an object comes before those that were made to follow it. That
// is the order of creation but where the block editor laid out its block's objects again, in the block's
// order.
SelectionSet askEditable(Host& host) {
  SelectionSet selected = askSelection(L":L");
  std::ranges::sort(selected);
  // One object has no order, and a command on one of many must not cost a walk of them all.
  if (selected.size() < 2) return selected;
  const OdDbObjectId spaceId = host.database().currentSpaceId();
  SelectionSet ids;
  ids.reserve(selected.size());
  for (const OdDbObjectId id : spaceId.safeOpenObject<OdDbBlockTableRecord>()->entityList()) {
    if (std::ranges::binary_search(selected, id)) ids.push_back(id);
    if (ids.size() == selected.size()) return ids;
  }
  std::erase_if(selected, [&](OdDbObjectId id) { return id.ownerId() == spaceId; });
  ids.insert(ids.end(), selected.begin(), selected.end());
  return ids;
}

OdGeVector3d askDisplacement() {
  const OdGePoint3d from = askPoint(L"Base point");
  return askPoint(L"Second point") - from;
}

OdGePoint3dArray gripPointsOf(OdDbObjectId id) {
  OdGePoint3dArray points;
  if (const auto entity = id.openObject<OdDbEntity>()) entity->getGripPoints(points);
  return points;
}

// Applies a change to an entity, and fails the command, naming the entity, when that refuses it, whether by
// its answer or by throwing, or ends up out of range.
template <class Change>
void edit(Host& host, OdDbObjectId id, Change change) {
  try {
    OdDbEntityPtr entity;
    throwIfFailed(id.open(entity, OdDb::kForWrite));
    throwIfFailed(change(*entity));
    if (!std::ranges::all_of(gripPointsOf(id), &OdGePoint3d::isFinite)) throw OdError(eValueOutOfRange);
  } catch (const OdError& error) {
    fail(formatText(L"cannot change %s: %s", host.names().nameOf(id), error.description()));
  }
}

void transform(Host& host, const SelectionSet& ids, const OdGeMatrix3d& matrix) {
  OdArray<OdGePoint3dArray> before;
  for (const OdDbObjectId id : ids) before.push_back(gripPointsOf(id));
  for (std::size_t i = 0; i < ids.size(); ++i) {
    // What has already followed another object is not moved a second time.
    if (!ids[i].isLive() || gripPointsOf(ids[i]) != before[i]) continue;
    edit(host, ids[i], [&](OdDbEntity& entity) { return entity.transformBy(matrix); });
  }
}

void erase(Host& host) {
  const SelectionSet ids = askEditable(host);
  for (const OdDbObjectId id : ids) {
    // It may have gone with an earlier one.
    if (id.isLive()) id.safeOpenObject(OdDb::kForWrite)->erase();
  }
  eraseRepresentationsOf(ids);
}

void move(Host& host) {
  const SelectionSet ids = askEditable(host);
  transform(host, ids, OdGeMatrix3d::translation(askDisplacement()));
}

void copy(Host& host) {
  const SelectionSet ids = askEditable(host);
  const OdGeVector3d displacement = askDisplacement();
  if (ids.empty()) return;
  const SelectionSet copies = host.database().deepCloneObjects(ids, host.database().currentSpaceId());
  transform(host, copies, OdGeMatrix3d::translation(displacement));
}

void rotate(Host& host) {
  const SelectionSet ids = askEditable(host);
  const OdGePoint3d base = askPoint(L"Base point");
  transform(host, ids, OdGeMatrix3d::rotation(askAngle(L"Angle", base), base));
}

void scale(Host& host) {
  const SelectionSet ids = askEditable(host);
  const OdGePoint3d base = askPoint(L"Base point");
  transform(host, ids, OdGeMatrix3d::scaling(askReal(L"Factor", RSG_NOZERO | RSG_NONEG), base));
}

void mirror(Host& host) {
  const SelectionSet ids = askEditable(host);
  const OdGePoint3d from = askPoint(L"First point of the mirror line");
  const OdGePoint3d to = askPoint(L"Second point of the mirror line");
  if (to3d(to2d(from)).isEqualTo(to3d(to2d(to)))) fail(L"the mirror line needs two different points");
  transform(host, ids, OdGeMatrix3d::mirroring(from, to));
}

void grip(Host& host) {
  const OdDbObjectId id = askObject();
  const OdGePoint3dArray points = gripPointsOf(id);
  const int index = askInteger(L"Grip index");
  if (!isIndexOf(points, index)) fail(formatText(L"%s has no grip %d", host.names().nameOf(id), index));
  const OdGeVector3d offset = askPoint(L"New position") - points[index];
  edit(host, id, [&](OdDbEntity& entity) { return entity.moveGripPointsAt({index}, offset); });
}

// Says which command was taken back or brought back, so that the user sees where the history stands.
void tellStep(Host& host, const OdString* name, std::wstring_view done, std::wstring_view nothing) {
  if (!name) return host.console().printLine(nothing);
  host.console().printLine(name->empty() ? OdString(done) + L"." : formatText(L"%s: %s", done, *name));
}

void undo(Host& host) { tellStep(host, host.database().undoLog().undo(), L"Undone", L"Nothing to undo."); }

void redo(Host& host) { tellStep(host, host.database().undoLog().redo(), L"Redone", L"Nothing to redo."); }

constexpr HostCommand kCommands[] = {
    {L"ERASE", L"sel", L"erases objects", erase},
    {L"MOVE", L"sel p q", L"moves objects from p to q", move},
    {L"COPY", L"sel p q", L"copies objects from p to q", copy},
    {L"ROTATE", L"sel base angle", L"turns objects", rotate},
    {L"SCALE", L"sel base factor", L"enlarges or reduces objects", scale},
    {L"MIRROR", L"sel p q", L"mirrors objects in place", mirror},
    {L"GRIP", L"object index p", L"drags a grip point, counted from 0", grip},
    {L"U", L"", L"undoes one command", undo, CommandKind::kSession},
    {L"REDO", L"", L"redoes one command", redo, CommandKind::kSession},
};

}  // namespace

CommandTable editingCommands() { return kCommands; }

}  // namespace host
