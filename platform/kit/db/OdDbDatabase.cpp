/*
 * Keeps a drawing's objects in numbered slots and its settings in a list parallel to
 * headerVariables(). An id leads through a process-wide list of databases to one database and then
 * to a slot, so the static functions need nothing but the id. Objects enter through adopt and are
 * made known to reactors by announce; discardErasedFrom and the destructor empty their slots
 * again. The slots, erased flags and stamps share one index and must grow together.
 */
#include "kit/db/OdDbDatabase.h"

#include <algorithm>

#include "base/UserBreak.h"
#include "kit/db/HeaderVariables.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/OdDbUndoLog.h"

namespace {

// An id is its database's serial number above its object's slot. Serials start at 1 and are never reused.
constexpr int kSlotBits = 40;
// Slot 5 of the database with serial 2 has the id value (2 << 40) | 5.
constexpr std::uint64_t kSlotMask = (1ULL << kSlotBits) - 1;
// Serial s stands at index s - 1. The entry of a destroyed database becomes null and keeps its
// place.
constinit OdArray<OdDbDatabase*> databases;

constexpr OdDbView kInitialView{.center = {80, 50}, .height = 100, .width = 160};

template <class Record>
OdDbObjectId addRecord(OdDbObjectId tableId, std::wstring_view name) {
  const auto record = makeObject<Record>();
  record->setName(OdString(name));
  return tableId.safeOpenObject<OdDbSymbolTable>(OdDb::kForWrite)->add(*record);
}

}  // namespace

// A local static is made on the first call, so code that runs during static initialisation can use
// it too.
OdDbHostAppServices& oddbHostApplicationServices() {
  static OdDbHostAppServices services;
  return services;
}

// Gives the database its serial and initial settings, but no tables. The serial is the length of
// the list after the push, so the first database gets 1. The settings must follow the order of
// headerVariables(), because they are looked up by the index there.
OdDbDatabase::OdDbDatabase(Empty) : undoLog_(std::make_unique<OdDbUndoLog>(*this)) {
  databases.push_back(this);
  serial_ = countOf(databases);
  for (const HeaderVariable& variable : headerVariables()) header_.push_back(variable.initial);
}

OdDbDatabase::OdDbDatabase() : OdDbDatabase(Empty{}) {
  for (OdDbObjectId* table : {&roots_.blockTable, &roots_.layerTable, &roots_.linetypeTable,
                              &roots_.textStyleTable, &roots_.viewportTable, &roots_.regAppTable}) {
    *table = addOdDbObject(*makeObject<OdDbSymbolTable>());
  }
  // Each record is added through its table's id, so the tables come first, and the current layer
  // can be set only once layer zero has an id.
  roots_.modelSpace = addBlock(kModelSpaceName);
  roots_.layerZero = addRecord<OdDbLayerTableRecord>(roots_.layerTable, L"0");
  roots_.continuous = addRecord<OdDbLinetypeTableRecord>(roots_.linetypeTable, L"Continuous");
  roots_.textStyle = addRecord<OdDbTextStyleTableRecord>(roots_.textStyleTable, L"Standard");
  addRecord<OdDbViewportTableRecord>(roots_.viewportTable, viewportActiveNameStr)
      .safeOpenObject<OdDbViewportTableRecord>(OdDb::kForWrite)
      ->setView(kInitialView);
  setCLAYER(roots_.layerZero);
}

OdDbDatabase::~OdDbDatabase() {
  if (workingDatabase() == this) oddbHostApplicationServices().setWorkingDatabase(nullptr);
  // From here on this database's ids lead nowhere, and the serials of the others stay valid.
  databases[serial_ - 1] = nullptr;
  // An object that somebody still holds lives on, in no database.
  for (Slot& slot : slots_) {
    if (!slot.object) continue;
    // Cleared before the reset, which may destroy the object.
    slot.object->id_ = slot.object->ownerId_ = {};
    slot.object.reset();
  }
}

std::pair<OdDbDatabase*, std::uint64_t> OdDbDatabase::locate(OdDbObjectId id) {
  // Serial 0 wraps round to the greatest 64-bit number, which fails the bounds test and so finds
  // no database.
  const std::uint64_t place = (id.value_ >> kSlotBits) - 1;
  OdDbDatabase* database = place < databases.size() ? databases[place] : nullptr;
  const std::uint64_t index = id.value_ & kSlotMask;
  return {database && index < database->slots_.size() ? database : nullptr, index};
}

// The pointer holds only until slots_ grows, which adopt can cause.
OdDbDatabase::Slot* OdDbDatabase::slotOf(OdDbObjectId id) {
  const auto [database, index] = locate(id);
  return database ? &database->slots_[index] : nullptr;
}

// Answers from the flags without touching the object. An empty result means that the id has no
// slot, which differs from false for a live object.
std::optional<bool> OdDbDatabase::isErasedSlot(OdDbObjectId id) {
  const auto [database, index] = locate(id);
  return database ? std::optional<bool>(database->erasedSlots_[index]) : std::nullopt;
}

void OdDbDatabase::dropIdsNotLive(OdDbObjectIdArray& ids) {
  // Neighbouring ids mostly share a database, so the last one found is kept for the next id.
  // Serial 0 wraps to this same starting value; such an id then meets the null database and is
  // dropped.
  std::uint64_t place = ~std::uint64_t{0};
  const OdDbDatabase* database = nullptr;
  std::erase_if(ids, [&](OdDbObjectId id) {
    if (const std::uint64_t idPlace = (id.value_ >> kSlotBits) - 1; idPlace != place) {
      place = idPlace;
      database = place < databases.size() ? databases[place] : nullptr;
    }
    const std::uint64_t index = id.value_ & kSlotMask;
    return !database || index >= database->slots_.size() || database->erasedSlots_[index];
  });
}

void OdDbDatabase::setErasedSlot(OdDbObjectId id, bool erased) {
  const auto [database, index] = locate(id);
  if (database) database->erasedSlots_[index] = erased;
}

std::optional<std::uint32_t> OdDbDatabase::slotStamp(OdDbObjectId id) {
  const auto [database, index] = locate(id);
  return database ? std::optional<std::uint32_t>(database->slotStamps_[index]) : std::nullopt;
}

// The stamp is the value of writeMark_ at this moment; adopt gives a new slot its first one.
void OdDbDatabase::stampSlot(OdDbObjectId id) {
  const auto [database, index] = locate(id);
  if (database) database->slotStamps_[index] = database->writeMark_;
}

// Both ids must belong to the same database, since only the first one's is used. Handles stay with
// their slots, which keeps them ascending for getOdDbObjectId, and the id_ inside each object is
// not changed here.
void OdDbDatabase::exchangeSlots(OdDbObjectId first, OdDbObjectId second) {
  const auto [database, firstIndex] = locate(first);
  const std::uint64_t secondIndex = locate(second).second;
  std::swap(database->slots_[firstIndex].object, database->slots_[secondIndex].object);
  std::swap(database->slots_[firstIndex].rxClass, database->slots_[secondIndex].rxClass);
  // Elements of vector<bool> are proxies rather than real references, so std::swap does not fit
  // them.
  std::vector<bool>::swap(database->erasedSlots_[firstIndex], database->erasedSlots_[secondIndex]);
}

// Gives the object its id, slot, owner and undo entry, but tells no reactor: the caller does that
// with announce once its own lists are in order.
OdDbObjectId OdDbDatabase::adopt(OdDbObject& object, OdDbObjectId ownerId, OdDbHandle handle) {
  if (object.isDBResident()) throw OdError(eAlreadyInDatabase);
  // Zero asks for the next handle: after 7 comes 8. A handle given by the caller must be above the
  // last one, because getOdDbObjectId searches the slots by halves.
  if (handle == 0) handle = slots_.empty() ? 1 : slots_.back().handle + 1;
  // All the room first, so that the object is in the tables whole or not at all.
  if (slots_.size() == slots_.capacity()) slots_.reserve(slots_.size() * 2 + 1);
  // Matching the capacity of slots_ means that none of the three push_backs below has to allocate.
  erasedSlots_.reserve(slots_.capacity());
  slotStamps_.reserve(slots_.capacity());
  undoLog_->makeRoomForAppend();
  // Computed before the push, while size() is still the index of the new slot.
  object.id_ = OdDbObjectId(std::uint64_t{serial_} << kSlotBits | slots_.size());
  slots_.push_back({OdDbObjectPtr(&object), handle, object.isA()});
  // Nothing erases an object that is in no database, so its slot starts live.
  erasedSlots_.push_back(false);
  slotStamps_.push_back(writeMark_);
  object.ownerId_ = ownerId;
  object.openForWrite_ = object.changed_ = true;
  undoLog_->recordAppend(object);
  object.addedToDatabase();
  return object.id_;
}

// Works in three passes: gathers the erased objects, lets their owners delist them, then detaches
// them. The owners must come before the detaching, which clears the ids and owners that the second
// pass reads.
void OdDbDatabase::discardErasedFrom(std::size_t firstSlot) {
  OdDbObjectIdSet gone;
  for (std::size_t index = firstSlot; index < slots_.size(); ++index) {
    const OdDbObjectPtr& object = slots_[index].object;
    if (object && object->isErased()) gone.insert(object->id_);
  }
  // Tables and blocks keep an erased object listed, so that undo of an append need not save the list.
  OdDbObjectIdSet owners;
  // An owner that goes as well is passed over, since its list goes with it.
  for (const OdDbObjectId id : gone) {
    if (const OdDbObjectId owner = id.object()->ownerId_; !gone.contains(owner)) owners.insert(owner);
  }
  for (const OdDbObjectId owner : owners) {
    if (OdDbObject* found = owner.object()) found->forgetOwned(gone);
  }
  for (std::size_t index = firstSlot; index < slots_.size(); ++index) {
    const OdDbObjectPtr& object = slots_[index].object;
    if (!object || !gone.contains(object->id_)) continue;
    // Called while the object still has its id, which the next line needs too.
    object->removedFromDatabase();
    blockReferences_.erase(object->id_);
    // One that somebody still holds lives on, in no database.
    object->id_ = object->ownerId_ = {};
    // Only the object is let go. The slot and its handle remain, so later slots keep their indices
    // and the handles their order.
    slots_[index].object.reset();
  }
}

void OdDbDatabase::announce(OdDbObject& appended) {
  notify([this, &appended] {
    reactors_.notify([&](OdDbDatabaseReactor& reactor) { reactor.objectAppended(*this, appended); });
  });
}

// Keeps the first exception and drops later ones. It must be called inside a catch block, as
// std::current_exception is null elsewhere.
void OdDbDatabase::keepHandlerError() noexcept {
  if (!undoLog_->handlerError_) undoLog_->handlerError_ = std::current_exception();
}

OdDbObjectId OdDbDatabase::addOdDbObject(OdDbObject& object, OdDbObjectId ownerId) {
  adopt(object, ownerId);
  announce(object);
  return object.objectId();
}

// With handles 1, 2 and 5, a search for 3 stops at 5, which does not match, and gives a null id.
// So does the handle of a slot whose object was discarded.
OdDbObjectId OdDbDatabase::getOdDbObjectId(OdDbHandle handle) const {
  const auto slot =
      std::partition_point(slots_.begin(), slots_.end(), [&](const Slot& s) { return s.handle < handle; });
  return slot != slots_.end() && slot->handle == handle && slot->object ? slot->object->objectId()
                                                                        : OdDbObjectId();
}

// Copies the entities into the block together with everything live that they own, at any depth.
// The result follows the order of ids; an id given twice is copied once, and its copy is listed
// twice.
OdDbObjectIdArray OdDbDatabase::deepCloneObjects(const OdDbObjectIdArray& ids, OdDbObjectId blockId,
                                                 OdDbIdMapping* mapping) {
  struct Clone {
    OdDbObjectPtr original, copy;
    // Its entry in the mapping.
    OdDbObjectId* copyId;
  };
  const auto block = blockId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
  OdArray<Clone> clones;
  OdDbIdMapping copies(ids.size());
  const auto create = [](Clone& clone) {
    clone.copy = clone.original->isA() ? OdDbObject::cast(clone.original->isA()->create()) : nullptr;
    if (!clone.copy) throw OdError(eClassNotRegistered);
  };
  // Returns the address of the copy's id in the mapping, still to be filled in. These addresses
  // are kept while more entries are added, so the mapping must not move its entries.
  const auto prepare = [&](const OdDbObjectPtr& original) -> OdDbObjectId* {
    if (original->database() != this || block->database() != this) throw OdError(eWrongDatabase);
    const auto [entry, added] = copies.try_emplace(original->objectId());
    if (added) clones.push_back({original, nullptr, &entry->second});
    return &entry->second;
  };

  // The entries of the entities are made before their copies, so that they lie together in memory.
  OdArray<OdDbObjectId*> entityCopyIds;
  entityCopyIds.reserve(ids.size());
  for (const OdDbObjectId id : ids) entityCopyIds.push_back(prepare(id.safeOpenObject<OdDbEntity>()));
  const std::size_t entityCount = clones.size();
  // The list grows during the loop as owned objects are found, hence the index and the size read
  // anew each time. No copy is in the database yet, so an exception here adds nothing to it.
  for (std::size_t i = 0; i < clones.size(); ++i) {
    odCheckUserBreak();
    create(clones[i]);
    OdDbObjectIdArray ownedIds;
    clones[i].original->appendOwnedIds(ownedIds);
    for (const OdDbObjectId id : liveIds(std::move(ownedIds))) prepare(id.safeOpenObject());
  }

  // Every copy needs its id before any can refer to another. Owners come before what they own.
  block->assertWriteEnabledWithoutSnapshot();
  // Clones below entityCount go into the block, and the rest to the copy of their owner, whose id
  // an earlier round has filled in.
  for (std::size_t i = 0; i < clones.size(); ++i) {
    const auto& [original, copy, copyId] = clones[i];
    *copyId = adopt(*copy, i < entityCount ? blockId : copies.at(original->ownerId()));
    if (i < entityCount) block->entityIds_.push_back(*copyId);
  }
  for (auto& [original, copy, copyId] : clones) {
    copy->copyFieldsFrom(*original, copies);
    // Closed while it is at hand: a pass of its own would visit each original again.
    original = OdDbObjectPtr();
  }
  // Reactors hear of the copies only when all of them have their fields.
  for (const Clone& clone : clones) announce(*clone.copy);

  OdDbObjectIdArray copyIds;
  copyIds.reserve(ids.size());
  for (const OdDbObjectId* copyId : entityCopyIds) copyIds.push_back(*copyId);
  if (mapping) {
    // Where both mappings hold the same original, the new copy wins.
    copies.merge(*mapping);
    *mapping = std::move(copies);
  }
  return copyIds;
}

OdDbObjectId OdDbDatabase::activeViewportId() const {
  return roots_.viewportTable.safeOpenObject<OdDbSymbolTable>()->getAt(viewportActiveNameStr);
}

OdDbObjectId OdDbDatabase::findBlock(std::wstring_view name) const {
  return roots_.blockTable.safeOpenObject<OdDbBlockTable>()->getAt(name);
}

OdDbObjectId OdDbDatabase::addBlock(std::wstring_view name) {
  return addRecord<OdDbBlockTableRecord>(roots_.blockTable, name);
}

void OdDbDatabase::newRegApp(std::wstring_view name) {
  if (roots_.regAppTable.safeOpenObject<OdDbSymbolTable>()->has(name)) return;
  addRecord<OdDbRegAppTableRecord>(roots_.regAppTable, name);
}

// The pointer leads into header_, so it shows later changes of the variable and must not outlive
// the database.
const OdResBuf* OdDbDatabase::getSysVar(std::wstring_view name) const {
  const int index = findHeaderVariable(name);
  return index < 0 ? nullptr : &header_[index];
}

OdDbObjectId OdDbDatabase::getCLAYER() const {
  // Every entity that is added asks for it, so its place is found once.
  static const int index = findHeaderVariable(L"CLAYER");
  // One index serves every database, as each fills its header_ in the same order.
  return std::get<OdDbObjectId>(header_[index].value);
}

OdResult OdDbDatabase::setSysVar(std::wstring_view name, const OdResBuf& value) {
  const int index = findHeaderVariable(name);
  if (index < 0) return eKeyNotFound;
  const HeaderVariable& variable = headerVariables()[index];
  if (const OdResult refusal = variable.check(value); refusal != eOk) return refusal;
  // The variable's own type code is stored, whatever code the caller's value carried.
  storeSysVar(index, {variable.initial.restype, value.value});
  return eOk;
}

// An equal value leaves no undo record and sends no notice. Undo comes back through this method,
// so it notifies reactors too and records the value that it replaces.
void OdDbDatabase::storeSysVar(int index, const OdResBuf& value) {
  if (header_[index] == value) return;
  if (!OdGiDrawable::isDrawing()) {
    undoLog_->recordChange([this, index, former = header_[index]] { storeSysVar(index, former); });
  }
  header_[index] = value;
  notify([this, index] {
    const OdString name = headerVariables()[index].name;
    reactors_.notify([&](OdDbDatabaseReactor& reactor) { reactor.headerSysVarChanged(*this, name); });
  });
}

OdGeMatrix3d OdDbDatabase::currentUCS() const {
  // The directions are set one at a time, so they need be neither square nor of unit length.
  const OdGeVector3d xAxis = sysVar<OdGePoint3d>(L"UCSXDIR").asVector().normal();
  // The y direction only fixes the plane and its side. From x (1,0,0) and y (1,1,0) the normal
  // becomes (0,0,1), and the y axis is rebuilt from it as (0,1,0).
  const OdGeVector3d normal = xAxis.crossProduct(sysVar<OdGePoint3d>(L"UCSYDIR").asVector().normal());
  const OdGePoint3d origin = sysVar<OdGePoint3d>(L"UCSORG");
  // Parallel directions span no plane, so only the origin is used.
  if (normal.isZeroLength()) return OdGeMatrix3d::translation(origin.asVector());
  return {origin, xAxis, normal.normal().crossProduct(xAxis), normal.normal()};
}

// Makes three separate changes, and each one that alters its value sends its own notice.
void OdDbDatabase::setCurrentUCS(const OdGePoint3d& origin, const OdGeVector3d& xAxis,
                                 const OdGeVector3d& yAxis) {
  setSysVar(L"UCSORG", OdResBuf::ofPoint(origin));
  setSysVar(L"UCSXDIR", OdResBuf::ofPoint(asPoint(xAxis)));
  setSysVar(L"UCSYDIR", OdResBuf::ofPoint(asPoint(yAxis)));
}
