// A drawing: its objects, tables, header variables and undo history.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/ObserverList.h"
#include "base/Text.h"
#include "kit/db/OdDbObject.h"

class OdDbBlockReference;
class OdDbUndoLog;

// Told after the object's own reactors, under the same rules.
class OdDbDatabaseReactor {
 public:
  virtual ~OdDbDatabaseReactor() = default;

  // The object has its id, its owner and its fields. Redo tells of an unerase instead.
  virtual void objectAppended(OdDbDatabase& /*database*/, OdDbObject& /*object*/) {}
  virtual void objectModified(OdDbDatabase& /*database*/, OdDbObject& /*object*/) {}
  virtual void objectErased(OdDbDatabase& /*database*/, OdDbObject& /*object*/, bool /*erasing*/) {}
  // Also when undo or redo changes it.
  virtual void headerSysVarChanged(OdDbDatabase& /*database*/, const OdString& /*name*/) {}
  // Undo or redo has brought back all of a step, state outside the database included: the place for what
  // depends on both. What the reactor changes belongs to the step that redo or undo takes back next.
  virtual void stepTakenBack(OdDbDatabase& /*database*/) {}
};

class OdDbDatabase : public OdRxObject {
  KY_RX_CLASS(OdDbDatabase)

 public:
  // A new drawing, with model space, layer 0 and one viewport.
  OdDbDatabase();
  ~OdDbDatabase() override;

  // Both throw an OdError whose description is fit for the user. A failed write leaves the old file whole.
  static std::unique_ptr<OdDbDatabase> readFile(const OdString& path);
  void writeFile(const OdString& path, OdDb::SaveType type) const;

  // Gives the object an id. It is saved only while some owner lists it. Throws eAlreadyInDatabase.
  OdDbObjectId addOdDbObject(OdDbObject& object, OdDbObjectId ownerId = {});
  // Null when no object has the handle.
  OdDbObjectId getOdDbObjectId(OdDbHandle handle) const;

  // Appends copies of entities, with all that they own, to a block, and answers them in the order given.
  // References among the originals become references among the copies. Throws, before anything is changed,
  // when an original or the block cannot be opened.
  OdDbObjectIdArray deepCloneObjects(const OdDbObjectIdArray& ids, OdDbObjectId blockId,
                                     OdDbIdMapping* mapping = nullptr);

  OdDbObjectId getBlockTableId() const { return roots_.blockTable; }
  OdDbObjectId getLayerTableId() const { return roots_.layerTable; }
  OdDbObjectId getLinetypeTableId() const { return roots_.linetypeTable; }
  OdDbObjectId getViewportTableId() const { return roots_.viewportTable; }
  OdDbObjectId getModelSpaceId() const { return roots_.modelSpace; }
  OdDbObjectId currentSpaceId() const { return roots_.modelSpace; }
  OdDbObjectId getLayerZeroId() const { return roots_.layerZero; }
  OdDbObjectId getLinetypeContinuousId() const { return roots_.continuous; }
  OdDbObjectId textstyle() const { return roots_.textStyle; }
  // The first of the viewports on the screen.
  OdDbObjectId activeViewportId() const;

  // Null when there is no block of that name.
  OdDbObjectId findBlock(std::wstring_view name) const;
  // Adds an empty block, as OdDbSymbolTable::add does.
  OdDbObjectId addBlock(std::wstring_view name);
  // Registers the name of an application that attaches extended data, unless it is known.
  void newRegApp(std::wstring_view name);

  // Header variables (HeaderVariables.cpp lists them). Null for an unknown name.
  const OdResBuf* getSysVar(std::wstring_view name) const;
  // eKeyNotFound, eInvalidInput for another type, or eValueOutOfRange.
  OdResult setSysVar(std::wstring_view name, const OdResBuf& value);
  // For a name and type that are known to be right.
  template <class T>
  const T& sysVar(std::wstring_view name) const {
    return std::get<T>(getSysVar(name)->value);
  }

  bool getBLOCKEDITOR() const { return sysVar<std::int16_t>(L"BLOCKEDITOR") != 0; }
  OdDbObjectId getBEDITBLOCK() const { return sysVar<OdDbObjectId>(L"BEDITBLOCK"); }
  void setBEDITBLOCK(OdDbObjectId id) { setSysVar(L"BEDITBLOCK", OdResBuf::ofId(id)); }
  OdDbObjectId getBEDITANONYBLOCK() const { return sysVar<OdDbObjectId>(L"BEDITANONYBLOCK"); }
  void setBEDITANONYBLOCK(OdDbObjectId id) { setSysVar(L"BEDITANONYBLOCK", OdResBuf::ofId(id)); }
  OdDbObjectId getCLAYER() const;
  void setCLAYER(OdDbObjectId id) { setSysVar(L"CLAYER", OdResBuf::ofId(id)); }
  bool getFILLMODE() const { return sysVar<std::int16_t>(L"FILLMODE") != 0; }
  bool getTILEMODE() const { return sysVar<std::int16_t>(L"TILEMODE") != 0; }
  bool getMEASUREMENT() const { return sysVar<std::int16_t>(L"MEASUREMENT") != 0; }
  // From UCSORG, UCSXDIR and UCSYDIR.
  OdGeMatrix3d currentUCS() const;
  void setCurrentUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis, const OdGeVector3d& yAxis);

  void addReactor(OdDbDatabaseReactor* reactor) { reactors_.add(reactor); }
  void removeReactor(OdDbDatabaseReactor* reactor) { reactors_.remove(reactor); }

  OdDbUndoLog& undoLog() const { return *undoLog_; }

  // Answers a mark and moves on, so that every object that is added or changed afterwards, undo, redo and
  // rollback included, answers true to isWrittenSince(mark), and every other one false.
  std::uint32_t takeWriteMark() { return writeMark_++; }

 private:
  friend class OdDbBlockReference;
  friend class OdDbBlockTableRecord;
  friend class OdDbLayerLockOverride;
  friend class OdDbObject;
  friend class OdDbObjectId;
  friend class OdDbUndoLog;
  friend class DrawingReader;
  friend class DrawingWriter;
  friend OdDbObjectIdArray liveIds(OdDbObjectIdArray ids);

  struct Roots {
    OdDbObjectId blockTable, layerTable, linetypeTable, textStyleTable, viewportTable, regAppTable;
    OdDbObjectId modelSpace, layerZero, continuous, textStyle;

    void dwgOut(OdDbDwgFiler& filer) const;
    void dwgIn(OdDbDwgFiler& filer);
  };
  struct Slot {
    OdDbObjectPtr object;  // null once discarded
    OdDbHandle handle;     // ascending with the slots
    // The object's class, which walks over many ids ask without touching each object.
    OdRxClass* rxClass = nullptr;
  };
  struct Empty {};

  explicit OdDbDatabase(Empty);
  // The database of the id and the index of its slot; null when it names no object.
  static std::pair<OdDbDatabase*, std::uint64_t> locate(OdDbObjectId id);
  static Slot* slotOf(OdDbObjectId id);
  // Null for an id that names no object.
  static std::optional<bool> isErasedSlot(OdDbObjectId id);
  static void setErasedSlot(OdDbObjectId id, bool erased);
  // The write mark at the last change of the object of the slot; null for an id that names no object.
  static std::optional<std::uint32_t> slotStamp(OdDbObjectId id);
  static void stampSlot(OdDbObjectId id);
  // Exchanges the objects of two slots of one database, each with its state.
  static void exchangeSlots(OdDbObjectId first, OdDbObjectId second);
  // Drops the ids that name no object, or an erased one; the database of a run of ids is found once.
  static void dropIdsNotLive(OdDbObjectIdArray& ids);
  // Adds an object without telling anybody.
  OdDbObjectId adopt(OdDbObject& object, OdDbObjectId ownerId, OdDbHandle handle = 0);
  // Lets go of the erased objects from that slot on, which nothing may name any more, without telling
  // anybody. Their ids then name no object, and are never given again.
  void discardErasedFrom(std::size_t firstSlot);
  void announce(OdDbObject& appended);
  // Runs reactors: layer locks do not bind them, and an exception is kept for the transaction. It takes no
  // memory of its own, so that undo can tell of what it does.
  template <class Tell>
  void notify(Tell&& tell);
  void keepHandlerError() noexcept;
  void storeSysVar(int index, const OdResBuf& value);

  std::uint32_t serial_;
  OdArray<Slot> slots_;
  // Whether the object of each slot is erased, which nothing else records: kept apart, a bit a slot, so that
  // a walk over many ids need not visit each object.
  std::vector<bool> erasedSlots_;
  // The write mark at the last change of the object of each slot, kept apart likewise.
  std::vector<std::uint32_t> slotStamps_;
  // By the block that they show. The references, erased or not, keep it current.
  std::unordered_map<OdDbObjectId, std::unordered_set<const OdDbBlockReference*>> blockReferences_;
  Roots roots_;
  OdResBufList header_;  // in the order of headerVariables()
  ObserverList<OdDbDatabaseReactor> reactors_;
  std::unique_ptr<OdDbUndoLog> undoLog_;
  int lockOverrides_ = 0;
  // The mark that a change stamps an object with.
  std::uint32_t writeMark_ = 0;
};

// While it lives, entities on locked layers can be opened for write. For bookkeeping, not for a user's edits.
class [[nodiscard]] OdDbLayerLockOverride {
 public:
  explicit OdDbLayerLockOverride(OdDbDatabase& database) : database_(database) { ++database_.lockOverrides_; }
  OdDbLayerLockOverride(const OdDbLayerLockOverride&) = delete;
  OdDbLayerLockOverride& operator=(const OdDbLayerLockOverride&) = delete;
  ~OdDbLayerLockOverride() { --database_.lockOverrides_; }

 private:
  OdDbDatabase& database_;
};

template <class Tell>
void OdDbDatabase::notify(Tell&& tell) {
  const OdDbLayerLockOverride unlocked(*this);
  try {
    tell();
  } catch (...) {
    keepHandlerError();
  }
}
