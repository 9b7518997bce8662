// A block: a named, ordered list of entities, with the table that changes the order they are drawn in.
#pragma once

#include "kit/db/OdDbEntity.h"
#include "kit/db/SymbolTables.h"

inline constexpr std::wstring_view kModelSpaceName = L"*Model_Space";
inline constexpr std::wstring_view kAnonymousBlockName = L"*U";

class OdDbSortentsTable : public OdDbObject {
  KY_RX_CLASS(OdDbSortentsTable)

 public:
  // Sorts the ids, back to front. Those that the table does not know come last, in the order given.
  void getRelativeDrawOrder(OdDbObjectIdArray& ids) const;
  // The given entities share out the places that they have among the block's, in this order.
  void setRelativeDrawOrder(const OdDbObjectIdArray& ids);

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;

 private:
  OdDbObjectIdArray order_;
};

class OdDbBlockTableRecord : public OdDbSymbolTableRecord {
  KY_RX_CLASS(OdDbBlockTableRecord)

 public:
  // The entity stays open for write while its maker holds it. Throws eAlreadyInDatabase.
  OdDbObjectId appendOdDbEntity(OdDbEntity& entity);
  // A copy of the list, so it is safe to walk while entities come and go.
  OdDbObjectIdArray entityIds(OdDb::ErasedObjects erased = OdDb::kSkipErased) const;
  // The list itself, erased entities included, and a number that changes with it except by an append.
  const OdDbObjectIdArray& entityList() const { return readField(entityIds_); }
  std::uint32_t listRevision() const { return readField(listRevision_); }
  // The live entities, back to front.
  OdDbObjectIdArray entityIdsInDrawOrder() const;

  // Takes entities over from other blocks and lists them last, in the order given. They keep their ids and
  // handles, may be erased or on locked layers, and nobody is told of an append.
  void assumeOwnershipOf(const OdDbObjectIdArray& ids);
  // Lists these entities alone, in the order given: takes the others over as assumeOwnershipOf does, and
  // erases the live ones that it lists no longer. Undo keeps nothing when the list stays as it was.
  void setEntities(const OdDbObjectIdArray& ids);

  // The live references to this block that lie in a live block.
  OdDbObjectIdArray getBlockReferenceIds() const;
  bool hasBlockReferences() const;

  // Null when the block has none.
  OdDbObjectId sortentsTableId() const;
  // Open for write, and made when missing.
  OdSmartPtr<OdDbSortentsTable> getSortentsTable();

  bool isAnonymous() const;
  const OdString& comments() const { return readField(comments_); }
  void setComments(OdString comments) { writeField(comments_, std::move(comments)); }
  // The drawing that an external reference stands for.
  const OdString& pathName() const { return readField(pathName_); }
  void setPathName(OdString path) { writeField(pathName_, std::move(path)); }
  bool isFromExternalReference() const { return !pathName().empty(); }
  OdDb::UnitsValue blockInsertUnits() const { return readField(insertUnits_); }
  void setBlockInsertUnits(OdDb::UnitsValue units) { writeField(insertUnits_, units); }

  OdResult dwgInFields(OdDbDwgFiler& filer) override;
  void dwgOutFields(OdDbDwgFiler& filer) const override;
  void appendOwnedIds(OdDbObjectIdArray& ids) const override;

 protected:
  void forgetOwned(const OdDbObjectIdSet& gone) override;

 private:
  friend class OdDbDatabase;
  friend void oddbClearBTREntityList(OdDbBlockTableRecord& record);

  void replaceEntityIds(OdDbObjectIdArray ids);
  // Lists the entities in this order and takes over those of other blocks.
  void listEntities(const OdDbObjectIdArray& ids);

  OdDbObjectIdArray entityIds_;
  std::uint32_t listRevision_ = 0;
  OdString comments_;
  OdString pathName_;
  OdDb::UnitsValue insertUnits_ = OdDb::kUnitsUndefined;
};

using OdDbBlockTableRecordPtr = OdSmartPtr<OdDbBlockTableRecord>;

// Forgets the block's entities without erasing them.
void oddbClearBTREntityList(OdDbBlockTableRecord& record);
// Erases every entity of the block, whatever its layer, and forgets them.
void eraseAllEntities(OdDbBlockTableRecord& record);
void oddbEraseSortentsTable(OdDbBlockTableRecord& record);

// Whether one of the entities, which lie in live blocks, is a reference that shows one of the blocks,
// directly or through nested blocks.
bool showsAnyBlock(const OdDbObjectIdArray& entityIds, const OdDbObjectIdSet& blockIds);
inline bool showsBlock(const OdDbObjectIdArray& entityIds, OdDbObjectId blockId) {
  return showsAnyBlock(entityIds, {blockId});
}
