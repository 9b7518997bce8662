#include "bedit/BlockEditor.h"

#include "bedit/BlockDefinition.h"
#include "bedit/CTzBeditData.h"
#include "bedit/CTzBeditStatusData.h"
#include "bedit/EditorContent.h"
#include "bedit/EditorDisplay.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/dynblock/DynamicBlockNames.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/Input.h"
#include "ui/KyUiMessageBox.h"

namespace {

constexpr const wchar_t* kCannotOpen = L"无法打开块编辑器: ";
constexpr const wchar_t* kCannotSave = L"无法保存块: ";
constexpr const wchar_t* kCannotClose = L"无法关闭块编辑器: ";

void reportFailure(const OdString& message) {
  if (kyedIsDialogInteractive()) {
    KyUiMessageBox(message);
  } else {
    kyutPrintf(L"\n%s", message);
  }
}

void refreshDocumentView(const CTzBeditData& data) { data.document.documentView().refresh(); }

// Runs the steps in a transaction that undo, redo and rollback take back with the editor's session. The
// editor is detached meanwhile, so that it does not take its own work for the user's.
class EditorWork {
 public:
  explicit EditorWork(CTzBeditData& data) : transaction_(data.database()), unlocked_(data.database()) {
    data.recordSession();
    data.detachFromDocument();
  }

  void commit() { transaction_.commit(); }

 private:
  OdDbTransaction transaction_;
  const OdDbLayerLockOverride unlocked_;
};

bool allOrNothing(CTzBeditData& data, const wchar_t* failureText, const std::function<void()>& steps) {
  OdDbDatabase& database = data.database();
  try {
    EditorWork work(data);
    steps();
    work.commit();
  } catch (const OdError& error) {
    reportFailure(failureText + error.description());
    return false;
  }
  if (database.getBLOCKEDITOR()) data.attachToDocument();
  syncBlockEditorUi();
  refreshDocumentView(data);
  return true;
}

OdDbObjectId addBlock(OdDbDatabase& database, const OdString& name) {
  const OdDbObjectId id = database.addBlock(name);
  id.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
      ->setBlockInsertUnits(database.getMEASUREMENT() ? OdDb::kUnitsMillimeters : OdDb::kUnitsInches);
  return id;
}

// Answers whether the block had to be made.
bool setEditedBlock(const OdString& name, CTzBeditData& data) {
  OdDbDatabase& database = data.database();
  const OdDbObjectId existing = database.findBlock(name);
  database.setBEDITBLOCK(existing.isNull() ? addBlock(database, name) : existing);

  const auto block = database.getBEDITBLOCK().safeOpenObject<OdDbBlockTableRecord>();
  data.blockRefs = block->hasXData(kTrueNameApp) ? block->getBlockReferenceIds() : OdDbObjectIdArray();
  data.anonBlockRefs.clear();
  for (const OdDbObjectId id : representationsOf(block->objectId())) {
    const OdDbObjectIdArray references = id.safeOpenObject<OdDbBlockTableRecord>()->getBlockReferenceIds();
    data.anonBlockRefs.insert(data.anonBlockRefs.end(), references.begin(), references.end());
  }
  return existing.isNull();
}

// What is due when the editor closes or turns to another block.
void leaveEditedBlock(CTzBeditData& data) {
  updateDynamicReferences(data);
  if (data.createdByBedit) {
    const auto block = data.database().getBEDITBLOCK().openObject<OdDbBlockTableRecord>(OdDb::kForWrite);
    if (block && !block->hasBlockReferences()) block->erase();
  }
  data.saved = data.createdByBedit = false;
}

// What closing does to the drawing; BLOCKEDITOR and the user interface are the caller's.
void leaveEditor(CTzBeditData& data, Changes changes) {
  if (changes == Changes::kSave && !isSavedAsItIs(data)) saveBlockDefinition(data);
  restoreModelSpace(data);
  restoreEditorLayers(data);
  restoreEditorView(data);
  restoreEditorViewports(data);
  leaveEditedBlock(data);
  // Dynamic references that were changed inside the editor leave some behind.
  eraseUnusedRepresentations(data.database());
  data.reset();
}

void saveAndReload(CTzBeditData& data) {
  if (isSavedAsItIs(data)) return;
  SavedBlock saved = saveBlockDefinition(data);
  if (!saved.contentKept) {
    loadEditedBlockGraph(data, copyEditedBlockGeometry(data, std::move(saved.copiesLeftInPlace)),
                         saved.currentState);
  }
  showCurrentVisibilityState();
}

}  // namespace

bool openBlockEditor(const OdString& blockName, CTzBeditData& data) {
  return allOrNothing(data, kCannotOpen, [&] {
    data.reset();
    data.createdByBedit = setEditedBlock(blockName, data);
    prepareEditorViewports(data);
    parkModelSpace(data);
    OdDbIdMapping idMap = copyEditedBlockGeometry(data);
    // Copies made where they stand are what their sources are.
    if (computeBaseMatrix(data, BaseSource::kGraph).isIdentity()) {
      data.lastSaved = {
          .mark = data.database().takeWriteMark(), .blockId = geometryBlockId(data), .saved = false};
    }
    prepareEditorLayers(data);
    loadEditedBlockGraph(data, std::move(idMap), 0);
    setEditorView(data);
    showCurrentVisibilityState();
    setBlockEditorMode(true);
  });
}

bool saveEditedBlock(CTzBeditData& data) {
  return allOrNothing(data, kCannotSave, [&] { saveAndReload(data); });
}

bool saveEditedBlockAs(const OdString& blockName, CTzBeditData& data, const std::function<bool()>& confirm) {
  return allOrNothing(data, kCannotSave, [&] {
    if (data.database().findBlock(blockName) != data.database().getBEDITBLOCK()) {
      leaveEditedBlock(data);
      setEditedBlock(blockName, data);
    }
    if (confirm()) saveAndReload(data);
  });
}

bool closeBlockEditor(CTzBeditData& data, Changes changes) {
  return allOrNothing(data, kCannotClose, [&] {
    leaveEditor(data, changes);
    setBlockEditorMode(false);
  });
}

void withEditorContentAsTheDrawing(CTzBeditData& data, const std::function<void()>& use) {
  // Never committed: the rollback brings back the drawing, the session and the attachment as they were.
  const EditorWork work(data);
  OdDbDatabase& database = data.database();
  // As a save of the content as the drawing itself and a closing would leave it, its graph on model space,
  // but for the user's own model space, which goes, and for a new block that was never saved.
  leaveEditedBlock(data);
  dropParkedModelSpace(data);
  database.setBEDITANONYBLOCK(database.addBlock(kAnonymousBlockName));
  setEditedBlock(OdString(kModelSpaceName), data);
  saveBlockDefinition(data);
  restoreModelSpace(data);
  restoreEditorLayers(data);
  dropSavedViewportConfig(data);
  use();
}
