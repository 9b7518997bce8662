// The block editor's state for one document. The first BEDIT makes it, and it lives as long as the document.
#pragma once

#include <memory>
#include <optional>

#include "bedit/CTzBeditActionMaps.h"
#include "bedit/PaletteToolPreset.h"
#include "bedit/SelectionDrawables.h"
#include "entities/ElementTexts.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/SymbolTables.h"

class KyApDocument;

// What holds from an opening of the editor to its closing. Undo takes it back together with the drawing.
struct BeditSession {
  // The block has at most one of each; null when it has none.
  OdDbObjectId basePointParamId;
  OdDbObjectId visibilityParamId;
  OdDbObjectIdArray visibilityParams;

  // The references of the edited block, when it is dynamic, and those of its anonymous representations.
  OdDbObjectIdArray blockRefs;
  OdDbObjectIdArray anonBlockRefs;
  // The block whose graph the elements' node ids belong to. After BSAVEAS has switched, it is not the edited
  // one.
  OdDbObjectId loadedBlockId;
  // The block's geometry that each of the editor's copies was made from. A save leaves in place those
  // copies that still hold what copying gave them, and changes the record in place, which undo changes back.
  std::shared_ptr<OdDbIdMapping> geometrySources;
  // The database's write mark taken as the last save ended, and the block that then held the geometry. Each
  // copy that the save left in place held what its source holds and named no geometry, and each entity of
  // the block held the tag of its place: so do those that neither they, their sources nor the block's list
  // have been written since. An opening takes one too, as its copies are made, which holds only that each
  // copy holds what its source holds.
  struct SavedGeometry {
    std::uint32_t mark = 0;
    OdDbObjectId blockId;
    // Whether the save tagged the geometry, as it does that of a dynamic block.
    bool tagged = false;
    // Whether a save took the mark, which saw that each copy left in place owned nothing and named no
    // geometry.
    bool saved = true;
  };
  std::optional<SavedGeometry> lastSaved;

  bool modified = false;        // since it was opened or last saved
  bool saved = false;           // at least once
  bool createdByBedit = false;  // and never saved
  // No element has been added, changed or erased since loading the graph made them, or a save kept them as
  // they were. Undo and redo count as changes; an action that loses one of its objects to an erasure, which
  // the graph drops as it does every erased object, and a state that hides new geometry do not.
  bool elementsAsLoaded = false;

  // What closing puts back.
  VisualStyle savedVisualStyle = VisualStyle::k2dWireframe;
  bool savedTilemode = true;
  std::int16_t savedCvport = 2;
  bool viewportConfigSaved = false;
  OdDbObjectId savedClayer;
  OdDbObjectIdArray layersTurnedOn;
  OdDbObjectIdArray layersThawed;
  OdGePoint3d savedUcsOrigin;
  OdGeVector3d savedUcsXAxis = OdGeVector3d::kXAxis;
  OdGeVector3d savedUcsYAxis = OdGeVector3d::kYAxis;
  std::optional<OdDbView> savedView;
};

class CTzBeditData : public BeditSession, private OdDbDatabaseReactor {
 public:
  explicit CTzBeditData(KyApDocument& owner) : document(owner) {}
  CTzBeditData(const CTzBeditData&) = delete;
  CTzBeditData& operator=(const CTzBeditData&) = delete;
  ~CTzBeditData() override { detachFromDocument(); }

  OdDbDatabase& database() const;

  // Starts a new session. The tool preset stays.
  void reset();
  // For when all elements are about to go.
  void forgetElements();
  // Does nothing for one that is listed.
  void addVisibilityParameter(OdDbObjectId id);

  // While attached it follows the changes of the drawing, and its drawables are shown.
  void attachToDocument();
  void detachFromDocument();

  // Lets undo, redo and rollback of the current step bring back the session as it is now, with the tables,
  // the attachment and the user interface that go with it.
  void recordSession();

  KyApDocument& document;
  bool attached = false;
  CTzGiHighlightDrawable highlightDrawable;
  CTzGiStretchFrameDrawable stretchFrameDrawable;
  PaletteToolPreset toolPreset;
  CTzBeditActionMaps actionMaps;
  ElementTexts elementTexts;

 private:
  void objectAppended(OdDbDatabase& database, OdDbObject& object) override;
  void objectModified(OdDbDatabase& database, OdDbObject& object) override;
  void objectErased(OdDbDatabase& database, OdDbObject& object, bool erasing) override;
  void stepTakenBack(OdDbDatabase& database) override;

  void noteElementChange(const OdDbObject& object);
  void markModified();
  void restoreModified(bool former);
  void restoreSession(const BeditSession& session);

  // The elements that follow a change of geometry alone as loading the saved graph would: the actions that
  // hold an erased entity, which is no element, while they are told of it, and the visibility parameters
  // while they hide new geometry in the other states. Null at other times.
  const OdRxClass* followedBy_ = nullptr;
};

// The state of the document that owns the database, else of the current one; null when that has none.
CTzBeditData* getBeditData(const OdDbDatabase* database = nullptr);
// Makes it when it is missing.
CTzBeditData& makeBeditData(KyApDocument& document);
void deleteBeditData(KyApDocument& document);
