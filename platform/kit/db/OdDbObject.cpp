/*
 * Implements what database objects share: access checks, closing, erasing, undo records, extended
 * data, the extension dictionary, and copying through a filer. A write passes an assert, which
 * marks the object as changed. The last release then closes it and tells first the object's own
 * reactors, then those of the database. Extended data stay in one packed byte string, which the
 * helpers at the top walk and splice without unpacking it. Each change to them goes through
 * changeXData, so that undo and copyFrom can step in there. Call the assert before touching a
 * field, since the undo snapshot is taken at that moment.
 */
#include "kit/db/OdDbObject.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "base/ObserverList.h"
#include "base/Scope.h"
#include "base/Text.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/db/OdDbUndoLog.h"

namespace {

// The database holds one reference of its own; each further one is an open.
constexpr int kReferencesAtLastOpen = 2;

// Null unless both the tag and the type of the value fit. As a pointer converts to bool, the
// function also serves as a predicate for the searches below. The pointer is good only as long as
// the item.
const OdString* applicationName(const OdResBuf& item) {
  return item.restype == kDxfRegAppName ? item.getIf<OdString>() : nullptr;
}

// A section runs from its name to the next name or the end. Of the items A, 1, 2, B, 3, a search
// for "b" gives B, 3.
std::span<const OdResBuf> findSection(const OdResBufList& xData, std::wstring_view appName) {
  const auto first = std::find_if(xData.begin(), xData.end(), [&](const OdResBuf& item) {
    const OdString* name = applicationName(item);
    return name && equalsIgnoreCase(*name, appName);
  });
  // When the name is not found the span is empty, and the test keeps `first + 1` from stepping
  // past the end.
  return {first, first == xData.end() ? first : std::find_if(first + 1, xData.end(), applicationName)};
}

// An empty list becomes no bytes at all rather than a count of 0, so empty() tells that there are
// no data, and equal data have equal bytes.
CompactBytes pack(const OdResBufList& xData) {
  if (xData.empty()) return {};
  OdDbDwgFiler filer(OdDbDwgFiler::kCopyFiler);
  filer.write(xData);
  return CompactBytes(filer.bytes());
}

OdResBufList unpack(const CompactBytes& packed) {
  if (packed.empty()) return {};
  return OdDbDwgFiler(OdDbDwgFiler::kCopyFiler, std::string(packed.view())).next<OdResBufList>();
}

// Packed extended data are read item by item where a whole list is not needed: a count, then for each item
// its tag, the index of its alternative and its value, as OdResBuf::dwgOut files them. A text is a count and
// its bytes; every other value has the size of its alternative in memory.
constexpr std::size_t kPackedText = 3, kPackedId = 5;
// The two indices are written by hand and ids are copied as eight raw bytes, so a change to the
// variant or to the id has to stop the build here.
static_assert(std::is_same_v<std::variant_alternative_t<kPackedText, OdResBuf::Value>, OdString> &&
              std::is_same_v<std::variant_alternative_t<kPackedId, OdResBuf::Value>, OdDbObjectId> &&
              sizeof(OdDbObjectId) == sizeof(std::uint64_t));

// Counts up from 0 until the type matches. A type that the variant lacks runs past its last
// alternative and does not compile.
template <class Value, std::size_t Index = 0>
constexpr std::size_t alternativeOf() {
  if constexpr (std::is_same_v<std::variant_alternative_t<Index, OdResBuf::Value>, Value>) {
    return Index;
  } else {
    return alternativeOf<Value, Index + 1>();
  }
}

// The entry for texts is the size of the string object and is not used, as a text is measured by
// its own count.
template <std::size_t... Index>
constexpr auto packedSizes(std::index_sequence<Index...>) {
  return std::array{sizeof(std::variant_alternative_t<Index, OdResBuf::Value>)...};
}

// The value may lie at any address, hence memcpy for the count. The view points into the packed
// data and ends with them.
std::string_view packedText(const char* value) {
  std::int32_t size = 0;
  std::memcpy(&size, value, sizeof size);
  return {value + sizeof size, static_cast<std::size_t>(size)};
}

// Tells `visit` the tag, the alternative and the place of the value of each item: of all packed data, or of
// items alone, which have no count before them.
template <class Bytes, class Visit>
void forEachPackedItem(Bytes& packed, Visit visit, std::size_t first = sizeof(std::int32_t)) {
  constexpr auto kSizes = packedSizes(std::make_index_sequence<std::variant_size_v<OdResBuf::Value>>());
  // Empty data have size 0, which is below the default start, so the loop does not run.
  for (std::size_t place = first; place < packed.size();) {
    std::int16_t tag = 0;
    std::memcpy(&tag, &packed[place], sizeof tag);
    place += sizeof tag;
    const std::size_t alternative = static_cast<std::uint8_t>(packed[place++]);
    visit(tag, alternative, &packed[place]);
    // The step is taken after the visit, so a visitor may overwrite a fixed-size value in place
    // but must leave the length of a text alone. An item with a 32-bit number takes 2 + 1 + 4 = 7
    // bytes, one with the text "ABC" 2 + 1 + 4 + 3 = 10. An index that no alternative has makes
    // at() throw.
    place += alternative == kPackedText ? sizeof(std::int32_t) + packedText(&packed[place]).size()
                                        : kSizes.at(alternative);
  }
}

// A plain name is compared where it lies, without making a string of it. Case does not matter on
// either path.
bool namesApplication(std::string_view name, std::wstring_view appName) {
  const bool plain = std::all_of(name.begin(), name.end(), [](char c) { return c > 0; });
  if (!plain) return equalsIgnoreCase(fromUtf8(name), appName);
  // Names are mostly spelt alike, and the case is seldom worth looking up.
  return std::equal(name.begin(), name.end(), appName.begin(), appName.end(), [](char c, wchar_t w) {
    return static_cast<wchar_t>(c) == w || toUpper(static_cast<wchar_t>(c)) == toUpper(w);
  });
}

// The items of one application's section, in their packed form; empty when there is none.
std::string_view packedSection(const CompactBytes& packed, std::wstring_view appName) {
  const char* first = nullptr;
  const char* end = packed.data() + packed.size();
  forEachPackedItem(packed, [&](int tag, std::size_t alternative, const char* value) {
    // `end` doubles as a flag: once it has moved away from the end of the data the section is
    // complete, and later names are passed over.
    if (tag != kDxfRegAppName || alternative != kPackedText || end != packed.data() + packed.size()) return;
    // The item starts at its tag, two bytes of tag and one of alternative before its value.
    const char* item = value - sizeof(std::int16_t) - sizeof(std::uint8_t);
    if (first) {
      end = item;
    } else if (namesApplication(packedText(value), appName)) {
      first = item;
    }
  });
  // The view includes the name item and points into `packed`, so it must not be used after those
  // data change.
  return first ? std::string_view(first, end - first) : std::string_view();
}

std::int32_t packedCount(const CompactBytes& packed) {
  std::int32_t count = 0;
  if (!packed.empty()) std::memcpy(&count, packed.data(), sizeof count);
  return count;
}

// How many items of the packed data lie outside a section of them, as packedSection answers it.
std::int32_t countOutside(const CompactBytes& packed, std::string_view section) {
  if (section.empty()) return packedCount(packed);
  // Most often the section is all the data.
  if (sizeof(std::int32_t) + section.size() == packed.size()) return 0;
  // Takes one off for each item whose value starts inside the section. With 5 items and a section
  // of 3, the answer is 2.
  std::int32_t count = packedCount(packed);
  forEachPackedItem(packed, [&](int, std::size_t, const char* value) {
    count -= value >= section.data() && value < section.data() + section.size();
  });
  return count;
}

// The packed data with the application's section, if any, replaced by the items of `section` (packed alone),
// in its place, or added at the end. The other applications' items are not unpacked.
CompactBytes withSection(const CompactBytes& packed, const CompactBytes& section, std::wstring_view appName) {
  const std::string_view old = packedSection(packed, appName);
  // Of six items, three in the old section, a new section of two leaves 6 - 3 + 2 = 5. An empty
  // `section` removes the old one.
  const std::int32_t count = countOutside(packed, old) + packedCount(section);
  // No items left means no bytes, the same form that pack gives an empty list.
  if (count == 0) return {};
  const std::string_view all = packed.empty() ? std::string_view() : packed.view().substr(sizeof count);
  // The place is counted from the first item, after the count, as `all` has the count cut off.
  const std::size_t place = old.empty() ? all.size() : old.data() - all.data();
  const std::string_view added = section.empty() ? std::string_view() : section.view().substr(sizeof count);
  std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.reserve(sizeof count + all.size() - old.size() + added.size());
  bytes.append(all.substr(0, place)).append(added).append(all.substr(place + old.size()));
  return CompactBytes(bytes);
}

// Items alone, as packedSection answers them, with their count in front.
CompactBytes packedWithCount(std::string_view items) {
  if (items.empty()) return {};
  std::int32_t count = 0;
  // The walk starts at 0, because these items have no count to skip.
  forEachPackedItem(
      items, [&](int, std::size_t, const char*) { ++count; }, 0);
  std::string bytes(reinterpret_cast<const char*>(&count), sizeof count);
  bytes.append(items);
  return CompactBytes(bytes);
}

// An object that takes the fields of another but keeps its own section of one application's extended data.
struct KeptSection {
  // Compared in changeXData, so that a write to some other object during the copy is not affected.
  const OdDbObject* object;
  std::wstring_view appName;
  // Packed alone; empty when it has none.
  CompactBytes section;
};
// Carries the kept section from copyFrom to changeXData past the virtual copyFieldsFrom, which has
// no parameter for it. It points to a local of copyFrom and is set only while that runs.
thread_local const KeptSection* keptSection = nullptr;

// Copies the fields of one instance through a filer, as a clone and copyFrom do for most classes. It may show
// each id of the original to a visitor on the way.
class CopyFiler final : public OdDbDwgFiler {
 public:
  // The mapping and the visitor are kept by reference and pointer, so both must outlive the filer.
  // `room` gives its storage to the bytes to be written.
  explicit CopyFiler(const OdDbIdMapping& copies, const OdDbObject::IdVisitor* visit = nullptr,
                     std::string room = {}, std::wstring_view omittedApp = {})
      : OdDbDwgFiler(kCopyFiler, std::move(room)), copies_(copies), visit_(visit), omittedApp_(omittedApp) {}

  std::wstring_view omittedXDataApp() const override { return omittedApp_; }

 private:
  // The visitor gets the id as the original holds it, before the mapping is applied.
  std::uint64_t encodeId(OdDbObjectId id) override {
    if (visit_) (*visit_)(id);
    return OdDbDwgFiler::encodeId(copyOf(copies_, id));
  }

  const OdDbIdMapping& copies_;
  const OdDbObject::IdVisitor* visit_;
  const std::wstring_view omittedApp_;
};

// Unlike namesApplication, this minds the case of letters.
bool equalsText(std::string_view utf8, std::wstring_view text) {
  const bool plain = std::all_of(utf8.begin(), utf8.end(), [](char c) { return c > 0; });
  if (!plain) return utf8 == toUtf8(text);
  return std::equal(utf8.begin(), utf8.end(), text.begin(), text.end(),
                    [](char c, wchar_t w) { return static_cast<wchar_t>(c) == w; });
}

// Whether an item in its packed form holds the value of the other.
bool packedItemHolds(int tag, std::size_t alternative, const char* value, const OdResBuf& item) {
  if (tag != item.restype || alternative != item.value.index()) return false;
  return std::visit(
      [&](const auto& held) {
        if constexpr (std::is_same_v<std::decay_t<decltype(held)>, OdString>) {
          return equalsText(packedText(value), held);
        } else {
          // The comparison is bit for bit, so a floating-point 0.0 differs from -0.0.
          return std::memcmp(&held, value, sizeof held) == 0;
        }
      },
      item.value);
}

}  // namespace

struct OdDbObject::SideRecord {
  // Null, or the object's extension dictionary, even when it is erased.
  OdDbObjectId dictionary;
  ObserverList<OdDbObjectReactor> reactors;
};

// Constructor and destructor are defined here because the unique_ptr needs SideRecord to be
// complete.
OdDbObject::OdDbObject() = default;
OdDbObject::~OdDbObject() = default;

// The list keeps a bare pointer, so a reactor must be removed before it is destroyed. Neither
// adding nor removing needs the object to be open.
void OdDbObject::addReactor(OdDbObjectReactor* reactor) {
  if (!reactor) return;
  if (!side_) side_ = std::make_unique<SideRecord>();
  side_->reactors.add(reactor);
}

void OdDbObject::removeReactor(OdDbObjectReactor* reactor) {
  if (side_) side_->reactors.remove(reactor);
}

template <class Tell>
void OdDbObject::notifyReactors(Tell&& tell) {
  if (side_) side_->reactors.notify(std::forward<Tell>(tell));
}

OdDbDatabase* OdDbObject::database() const { return OdDbDatabase::locate(id_).first; }

// The database keeps it beside the object's slot, where a walk over ids finds it without visiting objects.
bool OdDbObject::isErased() const { return OdDbDatabase::isErasedSlot(id_).value_or(false); }

// With one reference only the database holds the object, so nobody has it open. From two on,
// someone does.
void OdDbObject::assertReadEnabled() const {
  if (isDBResident() && numRefs() < kReferencesAtLastOpen) throw OdError(eNotOpenForRead);
}

// Makes the last close tell the reactors. The caller must see to an undo record of its own.
void OdDbObject::assertWriteEnabledWithoutSnapshot() {
  if (!isWriteEnabled()) throw OdError(eNotOpenForWrite);
  changed_ = true;
  noteWrite();
}

void OdDbObject::noteWrite() { OdDbDatabase::stampSlot(id_); }

bool OdDbObject::isWrittenSince(std::uint32_t mark) const { return id_.isWrittenSince(mark); }

// The snapshot holds the fields as they are now, so this has to come before the first of them
// changes. Outside a database there is no undo log to save to.
void OdDbObject::assertWriteEnabled() {
  assertWriteEnabledWithoutSnapshot();
  if (isDBResident()) database()->undoLog().saveFields(*this);
}

// An object in no database returns at the first line, so database() is not asked for one. A
// refusal leaves the object closed for writing and answers the reason. While an override is
// counted, the protection is not consulted.
OdResult OdDbObject::upgradeOpen() {
  if (isWriteEnabled()) return eOk;
  const OdResult protection = database()->lockOverrides_ > 0 ? eOk : writeProtection();
  openForWrite_ = protection == eOk;
  return protection;
}

OdDbObjectPtr OdDbObject::forceOpen() {
  openForWrite_ = true;
  return OdDbObjectPtr(this);
}

// At two references the one being given up is the last open. The close comes before the count
// drops, so reactors still find the object open for read, and one that takes a further reference
// goes to three and back without a second close.
void OdDbObject::release() {
  if (isDBResident() && numRefs() == kReferencesAtLastOpen) close();
  OdRxObject::release();
}

void OdDbObject::close() {
  if (changed_) {
    OdDbDatabase& database = *this->database();
    database.notify([&] {
      notifyReactors([this](OdDbObjectReactor& reactor) { reactor.modified(*this); });
      database.reactors_.notify([&](auto& reactor) { reactor.objectModified(database, *this); });
    });
  }
  // Cleared only after the reactors have run: a change that one of them makes to this object finds
  // the flag already set and is wiped with it.
  changed_ = openForWrite_ = false;
}

void OdDbObject::erase(bool erasing) {
  if (!isDBResident()) throw OdError(eNoDatabase);
  // Comes before the access check, so asking for the present state succeeds even without write
  // access.
  if (isErased() == erasing) return;
  if (!openForWrite_) throw OdError(eNotOpenForWrite);
  OdDbDatabase& database = *this->database();
  // Undo is recorded and the slot set before anyone is told. `changed_` is not touched here, so
  // erasing alone does not lead to a modified notification at the close.
  database.undoLog().recordErase(*this, erasing);
  OdDbDatabase::setErasedSlot(id_, erasing);
  noteWrite();
  database.notify([&] {
    notifyReactors([&](OdDbObjectReactor& reactor) { reactor.erased(*this, erasing); });
    database.reactors_.notify([&](auto& reactor) { reactor.objectErased(database, *this, erasing); });
  });
}

void OdDbObject::setOwnerId(OdDbObjectId owner) {
  assertWriteEnabledWithoutSnapshot();
  changeOwner(owner);
}

void OdDbObject::changeOwner(OdDbObjectId owner) {
  if (isDBResident() && ownerId_ != owner) {
    // Undo runs changeOwner again, which in turn records the owner being left. After a change from
    // A to B, undo sets A and records B for redo.
    database()->undoLog().recordChange([this, former = ownerId_] { changeOwner(former); });
    noteWrite();
  }
  ownerId_ = owner;
}

void OdDbObject::changeXData(CompactBytes packed) {
  // During copyFrom the incoming data are the source's. If they hold K, 9, J, 2 and this object
  // keeps K, 1, the result is K, 1, J, 2.
  if (keptSection && keptSection->object == this) {
    packed = withSection(packed, keptSection->section, keptSection->appName);
  }
  // Equal data leave no write stamp and no undo record.
  if (packed == packedXData_) return;
  noteWrite();
  if (!isDBResident()) return void(packedXData_ = std::move(packed));
  database()->undoLog().replaceXData(*this, packedXData_, std::move(packed));
}

void OdDbObject::swapIdWith(OdDbObjectId otherId) {
  if (otherId == id_) return;
  const OdDbObjectPtr other = otherId.safeOpenObject(OdDb::kForWrite);
  if (other->database() != database()) throw OdError(eWrongDatabase);
  // Both objects are checked before anything is exchanged, so a refusal leaves them as they were.
  assertWriteEnabledWithoutSnapshot();
  other->assertWriteEnabledWithoutSnapshot();
  exchangeIds(*other);
}

void OdDbObject::exchangeIds(OdDbObject& other) {
  // Recorded first: the exchange back also mends one that ran out of memory halfway.
  database()->undoLog().recordChange([this, &other] { exchangeIds(other); });
  // Slots, ids and owners must change together, or an id would lead to an object that bears
  // another one. The exchange is its own inverse, which is why undo can call the same method.
  OdDbDatabase::exchangeSlots(id_, other.id_);
  std::swap(id_, other.id_);
  std::swap(ownerId_, other.ownerId_);
  noteWrite();
  other.noteWrite();
  for (OdDbObject* owner : {this, &other}) {
    // Undo may come here while only the database holds the object. The extra reference lets an
    // appendOwnedIds that checks for read access pass.
    const OdDbObjectPtr open(owner);
    OdDbObjectIdArray ownedIds;
    owner->appendOwnedIds(ownedIds);
    // Erased ones too, which may be unerased.
    for (const OdDbObjectId id : ownedIds) {
      // Owned objects name their owner by id. If this object went from id 10 to 20, its children
      // must go from 10 to 20 too. No undo record is needed, as the exchange back sets them again.
      if (OdDbObject* const owned = id.object()) owned->ownerId_ = owner->id_;
    }
  }
}

OdResBufList OdDbObject::xData(std::wstring_view appName) const {
  OdResBufList all = unpack(readField(packedXData_));
  if (appName.empty()) return all;
  const auto section = findSection(all, appName);
  return {section.begin(), section.end()};
}

bool OdDbObject::hasXData(std::wstring_view appName) const {
  return !packedSection(readField(packedXData_), appName).empty();
}

// The section is found whatever the case of its name, but the name item is then compared exactly,
// so "Abc" does not match a stored "ABC".
bool OdDbObject::holdsXData(const OdResBufList& section) const {
  const OdString* appName = section.empty() ? nullptr : applicationName(section.front());
  if (!appName) return false;
  const std::string_view items = packedSection(readField(packedXData_), *appName);
  if (items.empty()) return false;
  std::size_t matched = 0;
  bool holds = true;
  forEachPackedItem(packedXData_, [&](int tag, std::size_t alternative, const char* value) {
    if (value < items.data() || value >= items.data() + items.size()) return;
    // The bound is tested before indexing. A stored section that is longer fails here, and a
    // shorter one at the final count.
    holds = holds && matched < section.size() && packedItemHolds(tag, alternative, value, section[matched]);
    ++matched;
  });
  return holds && matched == section.size();
}

void OdDbObject::setXData(OdResBufList section) { setXData(OdDbXDataSection(section)); }

bool OdDbObject::holdsXData(const OdDbXDataSection& section) const {
  const std::string_view items = packedSection(readField(packedXData_), section.appName_);
  // Both sides have the same packed form, so comparing bytes is enough once the count is cut off.
  // A section of the name alone answers false.
  return !items.empty() && !section.packed_.empty() &&
         items == section.packed_.view().substr(sizeof(std::int32_t));
}

void OdDbObject::setXData(const OdDbXDataSection& section) {
  // No snapshot, since changeXData makes the undo record.
  assertWriteEnabledWithoutSnapshot();
  const std::string_view old = packedSection(packedXData_, section.appName_);
  // Most often the section is all the data, or there are none yet.
  if (packedXData_.empty() || (!old.empty() && sizeof(std::int32_t) + old.size() == packedXData_.size())) {
    // Nothing of other applications has to be kept, so the packed section, count included, becomes
    // the whole data. An empty one clears them.
    return changeXData(section.packed_);
  }
  changeXData(withSection(packedXData_, section.packed_, section.appName_));
}

OdDbXDataSection::OdDbXDataSection(const OdResBufList& section) {
  const OdString* appName = section.empty() ? nullptr : applicationName(section.front());
  // A second name would start another application's section. The search begins at the second item,
  // which is reached only when a first one exists.
  if (!appName || std::any_of(section.begin() + 1, section.end(), applicationName)) {
    throw OdError(eInvalidInput);
  }
  if (!isFiniteValue(section)) throw OdError(eValueOutOfRange);
  appName_ = *appName;
  // Leaves `packed_` and `items_` empty: setXData then removes the section, and setValue throws
  // for any index.
  if (section.size() == 1) return;
  packed_ = pack(section);
  forEachPackedItem(packed_, [&](int, std::size_t alternative, const char* value) {
    // Offsets rather than pointers, so that they still hold when the section is copied or moved.
    items_.emplace_back(value - packed_.data(), alternative);
  });
}

void OdDbXDataSection::setValue(std::size_t index, std::int32_t value) {
  patch(index, alternativeOf<std::int32_t>(), &value, sizeof value);
}

void OdDbXDataSection::setValue(std::size_t index, OdDbObjectId value) {
  patch(index, kPackedId, &value, sizeof value);
}

void OdDbXDataSection::patch(std::size_t index, std::size_t alternative, const void* value,
                             std::size_t size) {
  // The same alternative means the same size, so the new value covers just the old one and cannot
  // run into the next item.
  if (index >= items_.size() || items_[index].second != alternative) throw OdError(eInvalidInput);
  std::memcpy(&packed_[items_[index].first], value, size);
}

OdDbObjectId OdDbObject::storedDictionary() const { return side_ ? side_->dictionary : OdDbObjectId(); }

// Neither checks access nor records undo, which is up to the caller. A null id does not create a
// side record.
void OdDbObject::storeDictionary(OdDbObjectId id) {
  if (id != storedDictionary()) noteWrite();
  if (side_) {
    side_->dictionary = id;
  } else if (!id.isNull()) {
    side_ = std::make_unique<SideRecord>(SideRecord{.dictionary = id});
  }
}

OdDbObjectId OdDbObject::extensionDictionary() const {
  assertReadEnabled();
  const OdDbObjectId id = storedDictionary();
  // A dictionary that is not live is answered as null, although its id stays stored.
  return id.isLive() ? id : OdDbObjectId();
}

OdDbObjectId OdDbObject::createExtensionDictionary() {
  if (!isDBResident()) throw OdError(eNoDatabase);
  if (extensionDictionary().isNull()) {
    // The snapshot must come first, as it files the former dictionary id for undo. A dictionary
    // that exists needs read access only.
    assertWriteEnabled();
    storeDictionary(database()->addOdDbObject(*makeObject<OdDbDictionary>(), id_));
  }
  return storedDictionary();
}

// Reads in the order in which dwgOutFields writes. Values are stored before they are checked, so a
// failed status can leave the object partly changed.
OdResult OdDbObject::dwgInFields(OdDbDwgFiler& filer) {
  assertWriteEnabled();
  const auto dictionary = filer.next<OdDbObjectId>();
  storeDictionary(dictionary);
  // Undo snapshots carry no extended data, which have undo records of their own. Both directions
  // must agree on this or the filer would get out of step.
  if (filer.filerType() != OdDbDwgFiler::kUndoFiler) {
    const auto xData = filer.next<OdResBufList>();
    changeXData(pack(xData));
    if (!xData.empty() && !applicationName(xData.front())) filer.fail();
  }
  if (!dictionary.isNull() && !dictionary.isKindOf<OdDbDictionary>()) filer.fail();
  return filer.filerStatus();
}

// The packed form is the filed one but for the ids, which each filer files its own way.
void OdDbObject::writeXData(OdDbDwgFiler& filer) const {
  const CompactBytes& packed = packedXData_;
  const std::wstring_view omittedApp = filer.omittedXDataApp();
  const std::string_view omitted =
      omittedApp.empty() ? std::string_view() : packedSection(packed, omittedApp);
  // The count is filed ahead of the items, so it must already leave out the omitted section.
  const std::int32_t count = countOutside(packed, omitted);
  filer.write(count);
  // Also keeps the substr below from being called on empty data, where it would throw.
  if (count == 0) return;
  const auto writeItems = [&](std::string_view items) {
    std::size_t written = 0;
    forEachPackedItem(
        items,
        [&](int, std::size_t alternative, const char* value) {
          if (alternative != kPackedId) return;
          const std::size_t at = value - items.data();
          // Everything since the last id goes out as one run of raw bytes, which includes the tag
          // and alternative of this id. For a number, an id and a text, that is a run, the id
          // through the filer, and a run.
          filer.writeFiled(items.substr(written, at - written));
          OdDbObjectId id;
          std::memcpy(&id.value_, value, sizeof id.value_);
          filer.write(id);
          written = at + sizeof id.value_;
        },
        0);
    filer.writeFiled(items.substr(written));
  };
  // The items before the omitted section, and those after it.
  const std::string_view items = packed.view().substr(sizeof count);
  const std::size_t before = omitted.empty() ? items.size() : omitted.data() - items.data();
  writeItems(items.substr(0, before));
  writeItems(items.substr(before + omitted.size()));
}

void OdDbObject::dwgOutFields(OdDbDwgFiler& filer) const {
  assertReadEnabled();
  filer.write(storedDictionary());
  if (filer.filerType() != OdDbDwgFiler::kUndoFiler) writeXData(filer);
}

void OdDbObject::appendOwnedIds(OdDbObjectIdArray& ids) const {
  // The stored id is used, not extensionDictionary(), so an erased dictionary still counts as
  // owned.
  if (const OdDbObjectId dictionary = storedDictionary(); !dictionary.isNull()) ids.push_back(dictionary);
}

void OdDbObject::copyFrom(const OdDbObject& source, std::wstring_view keptApp) {
  if (source.isA() != isA()) throw OdError(eNotThatKindOfClass);
  const OdDbObjectId ownDictionary = storedDictionary();
  // Copying brings in the source's dictionary id. The own one is put back on every way out, an
  // exception included.
  const ScopeExit keep([&] { storeDictionary(ownDictionary); });
  // Without a section of its own, it takes the source's.
  const KeptSection kept{
      this, keptApp,
      keptApp.empty() ? CompactBytes() : packedWithCount(packedSection(packedXData_, keptApp))};
  // Set only when there is a section to keep, and restored before `kept` is destroyed.
  const ScopedValue keeping(keptSection, kept.section.empty() ? nullptr : &kept);
  copyFieldsFrom(source, {});
}

// The original is filed first, so that the visitor sees its ids whatever the answer.
bool OdDbObject::isCopyOf(const OdDbObject& original, const OdDbIdMapping& copies,
                          const IdVisitor& visitOriginalId, std::wstring_view omittedApp) const {
  // This runs for each entity of a block, and the room of the bytes is kept from one to the next.
  thread_local std::string copiedRoom, ownRoom;
  // The string lends its storage to the filer. It is taken back after the comparison, and clear()
  // empties it without giving up the room.
  CopyFiler copied(copies, visitOriginalId ? &visitOriginalId : nullptr, std::move(copiedRoom), omittedApp);
  original.dwgOutFields(copied);
  const OdDbIdMapping none;
  CopyFiler own(none, nullptr, std::move(ownRoom), omittedApp);
  const bool comparable = original.isA() == isA() && !ownsObjects() && !original.ownsObjects();
  if (comparable) dwgOutFields(own);
  // The original's ids are filed as those of their copies, the own ones as they are. If 5 was
  // copied as 9, an original holding 5 and a copy holding 9 both file 9.
  const bool same = comparable && own.bytes() == copied.bytes();
  copiedRoom = copied.takeBytes();
  ownRoom = own.takeBytes();
  copiedRoom.clear();
  ownRoom.clear();
  return same;
}

bool OdDbObject::ownsObjects() const {
  OdDbObjectIdArray owned;
  appendOwnedIds(owned);
  return !owned.empty();
}

// Files the fields and drops the bytes, for the sake of the ids passing through encodeId. The
// object must be open for read, and the visitor must hold a function.
void OdDbObject::visitIds(const IdVisitor& visit) const {
  const OdDbIdMapping none;
  CopyFiler filer(none, &visit);
  dwgOutFields(filer);
}

// One filer is written and then read back, so a class is copied in full only if its two filing
// methods agree.
void OdDbObject::copyFieldsFrom(const OdDbObject& original, const OdDbIdMapping& copies) {
  CopyFiler filer(copies);
  original.dwgOutFields(filer);
  throwIfFailed(dwgInFields(filer));
}

void OdDbObject::copyObjectFields(const OdDbObject& original, const OdDbIdMapping& copies) {
  original.assertReadEnabled();
  assertWriteEnabled();
  storeDictionary(copyOf(copies, original.storedDictionary()));
  // A copy of the packed data, so that exchanging ids leaves the original untouched. An empty
  // mapping has nothing to exchange.
  CompactBytes packed = original.packedXData_;
  if (!copies.empty()) {
    forEachPackedItem(packed, [&](int, std::size_t alternative, char* value) {
      if (alternative != kPackedId) return;
      OdDbObjectId id;
      std::memcpy(&id.value_, value, sizeof id.value_);
      id = copyOf(copies, id);
      std::memcpy(value, &id.value_, sizeof id.value_);
    });
  }
  // Goes through changeXData, so that a section kept by copyFrom and the undo record are honoured
  // on this path too.
  changeXData(std::move(packed));
}

void oddbAssumeOwnershipOfExtDict(OdDbObject& newOwner, OdDbObjectId dictionaryId) {
  const auto handed = dictionaryId.safeOpenObject<OdDbDictionary>(OdDb::kForWrite);
  if (handed->ownerId() == newOwner.objectId()) return;
  newOwner.assertWriteEnabled();
  // The former owner may be erased and still name the dictionary. It must let go of it, or two
  // objects would own the same one.
  if (const auto former = handed->ownerId().openObject(OdDb::kForWrite, OdDb::kWithErased)) {
    former->assertWriteEnabled();
    former->storeDictionary({});
  }
  // Null when the new owner has no live dictionary; the one handed over then simply changes owner.
  const auto own = newOwner.extensionDictionary().openObject<OdDbDictionary>(OdDb::kForWrite);
  if (!own) {
    newOwner.storeDictionary(dictionaryId);
    handed->setOwnerId(newOwner.objectId());
    return;
  }
  // With A and B here and B and C handed over, the result is A, the handed B, and C. The emptied
  // dictionary is erased afterwards.
  for (const OdString& key : handed->keys()) {
    own->setAt(key, *handed->remove(key).safeOpenObject(OdDb::kForWrite));
  }
  handed->erase();
}
