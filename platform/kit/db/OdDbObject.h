// The root of everything that a drawing database holds.
//
// A reader of a field first calls assertReadEnabled, a writer assertWriteEnabled. An object in no database
// passes both; once added, it is open for write for as long as its maker holds on to it.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "base/CompactBytes.h"
#include "base/Guid.h"
#include "kit/db/OdDbDwgFiler.h"
#include "kit/db/OdResBuf.h"

class OdDbDictionary;

// Notifications are synchronous and may nest. While they run, layer locks do not bind.
class OdDbObjectReactor {
 public:
  // After the state is set, also during undo and redo.
  virtual void erased(OdDbObject& /*object*/, bool /*erasing*/) {}
  // Once, at the last close after a change. What the object does to itself here is not told again.
  virtual void modified(OdDbObject& /*object*/) {}

 protected:
  ~OdDbObjectReactor() = default;
};

// One application's section of extended data, packed once for writing it to many objects where only some
// numbers or ids differ from one to the next: each new value is written into the packed items in place.
class OdDbXDataSection {
 public:
  // Throws as OdDbObject::setXData does; the name alone stands for no section.
  explicit OdDbXDataSection(const OdResBufList& section);

  // The item at `index`, the name being item 0, must already hold a value of the same type; throws
  // eInvalidInput otherwise.
  void setValue(std::size_t index, std::int32_t value);
  void setValue(std::size_t index, OdDbObjectId value);

 private:
  friend class OdDbObject;
  void patch(std::size_t index, std::size_t alternative, const void* value, std::size_t size);

  OdString appName_;
  // With its count of items in front, as a packed list; empty for no section.
  CompactBytes packed_;
  // For each item, where its value lies in `packed_` and the index of its alternative.
  std::vector<std::pair<std::size_t, std::size_t>> items_;
};

class OdDbObject : public OdRxObject {
  KY_RX_CLASS(OdDbObject)

 public:
  // These need no open.
  OdDbObjectId objectId() const { return id_; }
  OdDbObjectId ownerId() const { return ownerId_; }
  OdDbDatabase* database() const;
  bool isDBResident() const { return !id_.isNull(); }
  // Only an object in a database can be erased.
  bool isErased() const;
  bool isWriteEnabled() const { return id_.isNull() || openForWrite_; }
  // Whether a writer, undo, redo or a rollback has changed the object since its database gave the mark
  // (OdDbDatabase::takeWriteMark), or it was added since.
  bool isWrittenSince(std::uint32_t mark) const;

  // They throw eNotOpenForRead and eNotOpenForWrite. The second also saves the fields for undo and counts
  // as a change.
  void assertReadEnabled() const;
  void assertWriteEnabled();
  OdResult upgradeOpen();

  // Needs write access; setting the state that the object has already does nothing.
  void erase(bool erasing = true);
  void setOwnerId(OdDbObjectId owner);
  // Exchanges id, handle and owner with the other object. Everything else stays with each instance.
  void swapIdWith(OdDbObjectId otherId);

  // Reactors are not owned, filed or copied.
  void addReactor(OdDbObjectReactor* reactor);
  void removeReactor(OdDbObjectReactor* reactor);

  // One application's items, its name first; those of all applications for an empty name.
  OdResBufList xData(std::wstring_view appName = {}) const;
  bool hasXData(std::wstring_view appName) const;
  // Whether the section that the first item names holds just these items, in this order.
  bool holdsXData(const OdResBufList& section) const;
  // Replaces the section of the application that the first item names; the name alone removes it. Throws
  // eInvalidInput for a section without a name, and eValueOutOfRange for a number that is not finite.
  void setXData(OdResBufList section);
  // The same for a section packed beforehand, with the same undo record and notification.
  bool holdsXData(const OdDbXDataSection& section) const;
  void setXData(const OdDbXDataSection& section);

  // Null when there is none.
  OdDbObjectId extensionDictionary() const;
  // Answers the one that exists, if any.
  OdDbObjectId createExtensionDictionary();

  // An override files its base first, and its reader ends with `return filer.filerStatus()`.
  virtual OdResult dwgInFields(OdDbDwgFiler& filer);
  virtual void dwgOutFields(OdDbDwgFiler& filer) const;
  // The objects that are saved and cloned with this one. An override adds its own to those of its base.
  virtual void appendOwnedIds(OdDbObjectIdArray& ids) const;

  // Takes the fields of an object of the same class, which must own nothing, and keeps its own extension
  // dictionary, and its own section of the extended data of the application named, if it has one.
  void copyFrom(const OdDbObject& source, std::wstring_view keptApp = {});

  // Whether the object holds what copying the original would give it: the same class and fields, the ids of
  // copied objects being those of their copies. Objects that own others never count as copies. The visitor,
  // if any, is shown each id that the original's fields hold. The extended data of the application named
  // last, if any, are left out of the comparison.
  using IdVisitor = std::function<void(OdDbObjectId)>;
  bool isCopyOf(const OdDbObject& original, const OdDbIdMapping& copies,
                const IdVisitor& visitOriginalId = {}, std::wstring_view omittedApp = {}) const;
  // Shows the visitor each id that the object's fields hold.
  void visitIds(const IdVisitor& visit) const;
  // Whether appendOwnedIds names any.
  bool ownsObjects() const;

  // The class of the object's automation wrapper, when it has one of its own.
  OdResult getClassID(CLSID& classId) const { return subGetClassID(classId); }

  void release() override;

 protected:
  OdDbObject();
  ~OdDbObject() override;

  virtual OdResult subGetClassID(CLSID& /*classId*/) const { return eNotApplicable; }
  // Why the object refuses a write open just now.
  virtual OdResult writeProtection() const { return eOk; }
  // Called as the object gets its id, before any reactor is told.
  virtual void addedToDatabase() {}
  // Called as an erased object leaves its database for good, while it still has its id.
  virtual void removedFromDatabase() {}
  // A list that keeps erased objects lets go of those that leave the database for good.
  virtual void forgetOwned(const OdDbObjectIdSet& /*gone*/) {}

  // The bodies of plain accessors.
  template <class Field>
  const Field& readField(const Field& field) const {
    assertReadEnabled();
    return field;
  }
  // A number that is not finite is refused with eValueOutOfRange, so that the object can always be saved.
  template <class Field, class Value>
  void writeField(Field& field, Value&& value) {
    if (!isFiniteValue(value)) throw OdError(eValueOutOfRange);
    assertWriteEnabled();
    field = std::forward<Value>(value);
  }

  // For a change that undo takes back by a record of its own instead of through the fields.
  void assertWriteEnabledWithoutSnapshot();

  // Takes the fields of an original of the same class as a copy filer would carry them: ids of objects that
  // are copied too become those of their copies, and marks of the display stay behind. The default files the
  // original out and reads it back. A class whose fields are plain values copies them instead, after those of
  // its base (copyObjectFields or copyEntityFields), and is final, so that no class derived from it can be
  // copied without its own fields.
  virtual void copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies);
  // The extension dictionary, and the extended data in their stored form, with their ids changed in place.
  void copyObjectFields(const OdDbObject& original, const OdDbIdMapping& copies);

 private:
  friend class DrawingReader;
  friend class OdDbBlockTableRecord;
  friend class OdDbDatabase;
  friend class OdDbObjectId;
  friend class OdDbUndoLog;
  friend void oddbAssumeOwnershipOfExtDict(OdDbObject& newOwner, OdDbObjectId dictionaryId);

  // What few objects have, kept aside.
  struct SideRecord;

  void close();
  template <class Tell>
  void notifyReactors(Tell&& tell);
  OdDbObjectId storedDictionary() const;
  void storeDictionary(OdDbObjectId id);
  // Files the extended data as the list of their items.
  void writeXData(OdDbDwgFiler& filer) const;
  // Open for write, whether it is erased or protected.
  OdSmartPtr<OdDbObject> forceOpen();
  void changeOwner(OdDbObjectId owner);
  // Undo takes it back by a record of its own rather than a snapshot of the fields, for a save tags every
  // entity of a block.
  void changeXData(CompactBytes packed);
  void exchangeIds(OdDbObject& other);
  // Stamps the object with its database's write mark, at a change of the fields, the extended data, the
  // extension dictionary, the erased state, the owner or the id.
  void noteWrite();

  bool openForWrite_ = false;
  bool changed_ = false;
  // Whether the undo history keeps only a part of some former fields, which it makes from the present ones.
  bool fieldsKeptInPart_ = false;
  // The undo log's serial numbers at the last snapshot of the fields, and at the append while it stands.
  std::uint32_t snapshotStep_ = 0;
  std::uint32_t appendStep_ = 0;
  // Null, or names the database too.
  OdDbObjectId id_;
  OdDbObjectId ownerId_;
  // In its filed form, which takes a fifth of the room: every entity of a dynamic block has some.
  CompactBytes packedXData_;
  // Made when the object first gets an extension dictionary or a reactor.
  std::unique_ptr<SideRecord> side_;
};

using OdDbObjectPtr = OdSmartPtr<OdDbObject>;

// Takes an extension dictionary from its owner. When the new owner has one already the two are merged, and
// the entries handed over replace those of the same key.
void oddbAssumeOwnershipOfExtDict(OdDbObject& newOwner, OdDbObjectId dictionaryId);
