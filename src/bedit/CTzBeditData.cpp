#include "bedit/CTzBeditData.h"

#include "base/Scope.h"
#include "bedit/CTzBeditStatusData.h"
#include "bedit/visibility/VisibilityDisplay.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/Documents.h"

namespace {

constexpr std::wstring_view kDataKey = L"BeditData";

// Whether the change is one that the editor must follow. Undo restores all that followed from it by itself.
bool isEdit(const OdDbDatabase& database) {
  return database.getBLOCKEDITOR() && !database.undoLog().isUndoing();
}

bool isEntity(const OdDbObject& object) { return object.isKindOf(OdDbEntity::desc()); }

bool isElement(const OdDbObject& object) { return isElementClass(object.isA()); }

void noteVisibilityListChange(const OdDbObject& object) {
  if (KyDbBlockVisibilityParameterEntity::cast(&object)) beditStatus().visibilityListChanged = true;
}

}  // namespace

OdDbDatabase& CTzBeditData::database() const { return document.database(); }

void CTzBeditData::reset() {
  static_cast<BeditSession&>(*this) = {};
  database().setBEDITBLOCK({});
  database().setBEDITANONYBLOCK({});
}

void CTzBeditData::forgetElements() {
  basePointParamId = visibilityParamId = {};
  visibilityParams.clear();
  actionMaps.clear();
}

void CTzBeditData::addVisibilityParameter(OdDbObjectId id) {
  if (!contains(visibilityParams, id)) visibilityParams.push_back(id);
}

void CTzBeditData::attachToDocument() {
  constexpr int kHighlightFlags = 260;
  constexpr int kFrameFlags = 4;
  if (std::exchange(attached, true)) return;
  database().addReactor(this);
  document.documentView().addTransientDrawable(highlightDrawable, kHighlightFlags);
  document.documentView().addTransientDrawable(stretchFrameDrawable, kFrameFlags);
}

void CTzBeditData::detachFromDocument() {
  if (!std::exchange(attached, false)) return;
  database().removeReactor(this);
  document.documentView().removeTransientDrawable(stretchFrameDrawable);
  document.documentView().removeTransientDrawable(highlightDrawable);
  // They may name geometry that is about to leave model space.
  highlightDrawable.ids.clear();
  stretchFrameDrawable.ids.clear();
}

void CTzBeditData::recordSession() {
  database().undoLog().recordState([this]() -> OdDbUndoLog::Action {
    return [this, session = static_cast<const BeditSession&>(*this)] { restoreSession(session); };
  });
}

// An opening, save or closing that is taken back or brought back puts the editor's content and the blocks
// back together, so the flag is as it was then: a save of the block as it was, taken back, leaves no unsaved
// change.
void CTzBeditData::restoreSession(const BeditSession& session) {
  static_cast<BeditSession&>(*this) = session;
  detachFromDocument();
  actionMaps.clear();
  if (database().getBLOCKEDITOR()) {
    for (const OdDbObjectId id : openModelSpace(&database())->entityIds()) {
      if (const auto action = id.openObject<KyDbBlockActionEntity>()) action->setObjsActMap();
    }
    attachToDocument();
  }
  syncBlockEditorUi();
}

// Undo and redo count too. Only those of a whole opening or save put back the session, and this flag with it.
void CTzBeditData::noteElementChange(const OdDbObject& object) {
  if (elementsAsLoaded && isElement(object)) elementsAsLoaded = false;
}

void CTzBeditData::markModified() {
  if (modified) return;
  database().undoLog().recordState(
      [this]() -> OdDbUndoLog::Action { return [this, was = modified] { restoreModified(was); }; });
  modified = true;
}

// A rollback leaves no trace, but the user's undo or redo is one more change of what the editor holds,
// unless it is the opening that is redone.
void CTzBeditData::restoreModified(bool former) {
  const OdString command = document.activeCommandName();
  const bool undone = command == L"U" || command == L"UNDO";
  const bool redone = command == L"REDO" || command == L"MREDO";
  modified = former || (database().getBLOCKEDITOR() && (undone || (redone && attached)));
}

void CTzBeditData::objectAppended(OdDbDatabase& database, OdDbObject& object) {
  noteVisibilityListChange(object);
  noteElementChange(object);
  if (!isEdit(database) || !isEntity(object)) return;
  markModified();

  // What the user adds belongs to the current visibility state alone.
  if (object.ownerId() != database.getModelSpaceId() || !canBeHidden(object.objectId())) return;
  const ScopedValue<const OdRxClass*> following(
      followedBy_, isElement(object) ? nullptr : KyDbBlockVisibilityParameterEntity::desc());
  for (const OdDbObjectId id : visibilityParams) {
    if (const auto parameter = id.openObject<KyDbBlockVisibilityParameterEntity>(OdDb::kForWrite)) {
      parameter->hideInOtherStates(object.objectId());
      // It may be the copy of a hidden object.
      setEntityVisibleInState(object.objectId(), Appearance::kShown);
    }
  }
}

void CTzBeditData::objectModified(OdDbDatabase& database, OdDbObject& object) {
  noteVisibilityListChange(object);
  if (!followedBy_ || !object.isKindOf(followedBy_)) noteElementChange(object);
  if (modified || !isEdit(database)) return;
  if (isEntity(object) || OdDbSortentsTable::cast(&object) || object.objectId() == database.getBEDITBLOCK()) {
    markModified();
  }
}

void CTzBeditData::objectErased(OdDbDatabase& database, OdDbObject& object, bool erasing) {
  noteVisibilityListChange(object);
  noteElementChange(object);
  if (!isEdit(database) || !isEntity(object)) return;
  markModified();

  if (const auto* parameter = KyDbBlockVisibilityParameterEntity::cast(&object)) {
    liftVisibilityState(*parameter, parameter->getCurrentState());
  }
  const ScopedValue<const OdRxClass*> following(
      followedBy_, erasing && !isElement(object) ? KyDbBlockActionEntity::desc() : nullptr);
  actionMaps.objectErased(object.objectId());
}

void CTzBeditData::stepTakenBack(OdDbDatabase& database) {
  if (database.getBLOCKEDITOR()) redrawHiddenObjectsAsBvmodeSays(*this);
}

CTzBeditData* getBeditData(const OdDbDatabase* database) {
  KyApDocument* document = kyDocManagerPtr()->documentOf(database);
  if (!document) document = currentDocument();
  return document ? document->dataStore().getData<CTzBeditData>(kDataKey) : nullptr;
}

CTzBeditData& makeBeditData(KyApDocument& document) {
  KyApDataStore& store = document.dataStore();
  if (!store.getData<CTzBeditData>(kDataKey)) {
    store.setData(kDataKey, std::make_shared<CTzBeditData>(document));
  }
  return *store.getData<CTzBeditData>(kDataKey);
}

void deleteBeditData(KyApDocument& document) { document.dataStore().clearData(kDataKey); }
