#include "kit/io/DrawingFile.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "base/Format.h"
#include "base/UserBreak.h"
#include "kit/db/HeaderVariables.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/io/DxfWriter.h"
#include "kit/io/FileAccess.h"

namespace {

constexpr std::string_view kSignature = "KYD\r\n\x1A\n ";
constexpr std::uint32_t kVersion = 1;
// Leaves room for every object that is added after loading.
constexpr OdDbHandle kLargestHandle = 1ULL << 62;

// Goes on with the checksum of what came before, ~0 at the start; the checksum is the complement. Eight bytes
// at a time, by eight tables, since opening checks every byte of a drawing twice.
std::uint32_t crc32From(std::uint32_t crc, std::string_view bytes) {
  constexpr int kTables = 8;
  static constexpr auto kTable = [] {
    constexpr std::uint32_t kPolynomial = 0xEDB88320;
    std::array<std::array<std::uint32_t, 256>, kTables> tables{};
    for (std::uint32_t byte = 0; byte < 256; ++byte) {
      std::uint32_t value = byte;
      for (int bit = 0; bit < 8; ++bit) value = value >> 1 ^ (value & 1 ? kPolynomial : 0);
      tables[0][byte] = value;
    }
    for (int table = 1; table < kTables; ++table) {
      for (std::uint32_t byte = 0; byte < 256; ++byte) {
        const std::uint32_t before = tables[table - 1][byte];
        tables[table][byte] = before >> 8 ^ tables[0][before & 0xFF];
      }
    }
    return tables;
  }();
  const auto* next = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t left = bytes.size();
  const auto word = [](const unsigned char* four) {
    return std::uint32_t{four[0]} | std::uint32_t{four[1]} << 8 | std::uint32_t{four[2]} << 16 |
           std::uint32_t{four[3]} << 24;
  };
  for (; left >= kTables; left -= kTables, next += kTables) {
    const std::uint32_t low = word(next) ^ crc;
    const std::uint32_t high = word(next + 4);
    crc = kTable[7][low & 0xFF] ^ kTable[6][low >> 8 & 0xFF] ^ kTable[5][low >> 16 & 0xFF] ^
          kTable[4][low >> 24] ^ kTable[3][high & 0xFF] ^ kTable[2][high >> 8 & 0xFF] ^
          kTable[1][high >> 16 & 0xFF] ^ kTable[0][high >> 24];
  }
  for (; left > 0; --left, ++next) crc = crc >> 8 ^ kTable[0][(crc ^ *next) & 0xFF];
  return crc;
}

std::uint32_t crc32(std::string_view bytes) { return ~crc32From(~0U, bytes); }

struct ObjectEntry {
  OdDbHandle handle = 0;
  std::int32_t classIndex = 0;

  void dwgOut(OdDbDwgFiler& filer) const { filer.write(handle, classIndex); }
  void dwgIn(OdDbDwgFiler& filer) { filer.read(handle, classIndex); }
};

// With room for a typical drawing, because growing would copy all that is written.
std::string startOfFile(std::size_t objectCount) {
  constexpr std::size_t kBytesPerObject = 128;
  std::string bytes(kSignature);
  bytes.reserve(objectCount * kBytesPerObject);
  return bytes;
}

void require(bool sound) {
  if (!sound) throw OdError(eDamagedData, L"the drawing file is damaged");
}

// The start of a file, read against the size of the whole: a count of items that the file has no room for
// shows it damaged, also where the start ends before the items do.
class StartOfFile {
 public:
  StartOfFile(std::string_view start, std::uint64_t fileSize) : start_(start), left_(fileSize) {}

  // Nothing where the start has ended.
  template <class Number>
  std::optional<Number> next() {
    require(sizeof(Number) <= left_);
    left_ -= sizeof(Number);
    if (start_.size() < sizeof(Number)) return std::nullopt;
    Number number{};
    std::memcpy(&number, start_.data(), sizeof number);
    start_.remove_prefix(sizeof number);
    return number;
  }

  // The file must have room for `count` items of at least `size` bytes each, which follow.
  void requireRoom(std::int32_t count, std::uint64_t size) const {
    require(count >= 0 && static_cast<std::uint64_t>(count) <= left_ / size);
  }

  // False where the start ends before they do.
  bool skip(std::uint64_t size) {
    require(size <= left_);
    left_ -= size;
    if (size > start_.size()) return false;
    start_.remove_prefix(size);
    return true;
  }

 private:
  std::string_view start_;
  std::uint64_t left_;
};

// Refuses, before the rest is read, a file that cannot be a drawing of its size: one without the signature,
// and one whose counts of classes and objects need more bytes than it has. A file of another version is left
// to the reader, which tells of it.
void checkStartOfFile(std::string_view start, std::uint64_t fileSize) {
  if (!start.starts_with(kSignature)) throw OdError(eDamagedData, L"not a drawing file");
  constexpr std::uint64_t kChecksumSize = sizeof(std::uint32_t);
  require(fileSize >= kSignature.size() + kChecksumSize);
  StartOfFile file(start.substr(kSignature.size()), fileSize - kSignature.size() - kChecksumSize);
  if (file.next<std::uint32_t>() != kVersion) return;

  const auto classes = file.next<std::int32_t>();
  if (!classes) return;
  file.requireRoom(*classes, sizeof(std::int32_t));
  for (std::int32_t i = 0; i < *classes; ++i) {
    const auto nameSize = file.next<std::int32_t>();
    if (!nameSize) return;
    require(*nameSize >= 0);
    if (!file.skip(*nameSize)) return;
  }
  if (const auto objects = file.next<std::int32_t>()) {
    file.requireRoom(*objects, sizeof(OdDbHandle) + sizeof(std::int32_t));
  }
}

// Checks the checksum of a file piece by piece, as it passes by; an empty piece ends it.
class ChecksumScan {
 public:
  void setFileSize(std::uint64_t size) { size_ = size; }

  void operator()(std::string_view piece) {
    const std::uint64_t checked = size_ - std::min<std::uint64_t>(size_, sizeof stored_);
    if (piece.empty()) return require(seen_ == size_ && ~crc_ == stored_);
    if (seen_ < checked) {
      const auto part = static_cast<std::size_t>(std::min<std::uint64_t>(piece.size(), checked - seen_));
      crc_ = crc32From(crc_, piece.substr(0, part));
      seen_ += part;
      piece.remove_prefix(part);
    }
    for (const char byte : piece) {
      if (seen_ - checked < sizeof stored_) reinterpret_cast<char*>(&stored_)[seen_ - checked] = byte;
      ++seen_;
    }
  }

 private:
  std::uint64_t size_ = 0;
  std::uint64_t seen_ = 0;
  std::uint32_t crc_ = ~0U;
  std::uint32_t stored_ = 0;
};

// The tables and all that they own, each owner before what it owns. `claim(id, owner)` must refuse an object
// that it has seen, by throwing.
template <class Roots, class Claim>
OdDbObjectIdArray walkOwnership(const Roots& roots, Claim claim) {
  OdDbObjectIdArray ids{roots.blockTable,     roots.layerTable,    roots.linetypeTable,
                        roots.textStyleTable, roots.viewportTable, roots.regAppTable};
  for (const OdDbObjectId table : ids) claim(table, OdDbObjectId());
  OdDbObjectIdArray ownedIds;
  for (std::size_t i = 0; i < ids.size(); ++i) {
    ownedIds.clear();
    ids[i].safeOpenObject()->appendOwnedIds(ownedIds);
    for (const OdDbObjectId id : ownedIds) {
      if (!id.isLive()) continue;
      claim(id, ids[i]);
      ids.push_back(id);
    }
  }
  return ids;
}

}  // namespace

void OdDbDatabase::Roots::dwgOut(OdDbDwgFiler& filer) const {
  filer.write(blockTable, layerTable, linetypeTable, textStyleTable, viewportTable, regAppTable);
  filer.write(modelSpace, layerZero, continuous, textStyle);
}

void OdDbDatabase::Roots::dwgIn(OdDbDwgFiler& filer) {
  filer.read(blockTable, layerTable, linetypeTable, textStyleTable, viewportTable, regAppTable);
  filer.read(modelSpace, layerZero, continuous, textStyle);
}

class DrawingWriter final : OdDbDwgFiler {
 public:
  explicit DrawingWriter(const OdDbDatabase& database)
      : OdDbDwgFiler(kFileFiler, startOfFile(database.slots_.size())),
        database_(database),
        places_(database.slots_.size()) {}

  std::string writeDrawing() {
    const OdDbObjectIdArray ids = numberObjects();
    write(kVersion);
    writeDirectory(ids);
    write(database_.roots_);
    for (const HeaderVariable& variable : headerVariables()) {
      if (variable.lifetime == HeaderVariable::kSaved) write(*database_.getSysVar(variable.name));
    }
    for (const OdDbObjectId id : ids) {
      odCheckUserBreak();
      id.safeOpenObject()->dwgOutFields(*this);
    }
    if (filerStatus() != eOk) throw OdError(filerStatus(), L"the drawing holds a number that is not finite");
    return withChecksum(takeBytes());
  }

 private:
  std::uint64_t& placeOf(OdDbObjectId id) {
    return places_[OdDbDatabase::slotOf(id) - database_.slots_.data()];
  }

  std::uint64_t encodeId(OdDbObjectId id) override { return id.database() == &database_ ? placeOf(id) : 0; }

  OdDbObjectIdArray numberObjects() {
    OdDbObjectIdArray ids = walkOwnership(database_.roots_, [&](OdDbObjectId id, OdDbObjectId) {
      if (id.database() != &database_ || std::exchange(placeOf(id), 1) != 0) {
        throw OdError(eDamagedData, L"an object of the drawing has two owners");
      }
    });
    std::sort(ids.begin(), ids.end());
    for (std::size_t i = 0; i < ids.size(); ++i) placeOf(ids[i]) = i + 1;
    return ids;
  }

  void writeDirectory(const OdDbObjectIdArray& ids) {
    OdArray<const OdRxClass*> classes;
    OdArray<OdString> classNames;
    OdArray<ObjectEntry> entries;
    for (const OdDbObjectId id : ids) {
      const OdRxClass* rxClass = id.objectClass();
      if (!rxClass) throw OdError(eClassNotRegistered);
      if (!contains(classes, rxClass)) {
        classes.push_back(rxClass);
        classNames.push_back(rxClass->name());
      }
      entries.push_back({id.handle(), indexOf(classes, rxClass)});
    }
    write(classNames, entries);
  }

  const OdDbDatabase& database_;
  OdArray<std::uint64_t> places_;  // by slot; 0 for an object that is not saved
};

class DrawingReader final : OdDbDwgFiler {
 public:
  explicit DrawingReader(std::string bytes) : OdDbDwgFiler(kFileFiler, std::move(bytes)) {}

  std::unique_ptr<OdDbDatabase> readDrawing() {
    readEnvelope();
    createObjects();
    read(database_->roots_);
    readHeader();
    for (const OdDbObjectPtr& object : objects_) {
      odCheckUserBreak();
      require(object->dwgInFields(*this) == eOk);
    }
    require(filerStatus() == eOk && tell() + sizeof(std::uint32_t) == bytes().size());
    assignOwners();
    checkTables();
    checkNesting();
    // Loading is no change, so nobody is told of one.
    for (const OdDbObjectPtr& object : objects_) object->changed_ = false;
    objects_.clear();
    return std::move(database_);
  }

 private:
  OdDbObjectId decodeId(std::uint64_t place) override {
    if (place > objects_.size()) fail();
    return place == 0 || place > objects_.size() ? OdDbObjectId() : objects_[place - 1]->objectId();
  }

  void readEnvelope() {
    if (!bytes().starts_with(kSignature)) throw OdError(eDamagedData, L"not a drawing file");
    const std::size_t checked = bytes().size() - sizeof(std::uint32_t);
    seek(checked);
    require(next<std::uint32_t>() == crc32(std::string_view(bytes()).substr(0, checked)));
    seek(kSignature.size());
    if (const auto version = next<std::uint32_t>(); version != kVersion) {
      throw OdError(eDamagedData, formatText(L"the drawing file has the unknown version %d", version));
    }
  }

  void createObjects() {
    OdArray<const OdRxClass*> classes;
    for (const OdString& name : next<OdArray<OdString>>()) {
      classes.push_back(OdRxClass::find(name));
      if (!classes.back()) {
        throw OdError(eClassNotRegistered, L"the drawing file holds objects of an unknown class");
      }
    }
    OdDbHandle lastHandle = 0;
    for (const auto& [handle, classIndex] : next<OdArray<ObjectEntry>>()) {
      require(handle > lastHandle && handle < kLargestHandle && isIndexOf(classes, classIndex) &&
              classes[classIndex]->isDerivedFrom(OdDbObject::desc()));
      objects_.push_back(OdDbObject::cast(classes[classIndex]->create()));
      require(objects_.back() != nullptr);
      database_->adopt(*objects_.back(), {}, handle);
      lastHandle = handle;
    }
  }

  void readHeader() {
    for (const HeaderVariable& variable : headerVariables()) {
      if (variable.lifetime != HeaderVariable::kSaved) continue;
      require(database_->setSysVar(variable.name, variable.asRead(next<OdResBuf>())) == eOk);
    }
  }

  void assignOwners() {
    OdDbObjectIdSet claimed(objects_.size());
    walkOwnership(database_->roots_, [&](OdDbObjectId id, OdDbObjectId owner) {
      require(id.isValid() && claimed.insert(id).second);
      OdDbDatabase::slotOf(id)->object->ownerId_ = owner;
    });
    require(claimed.size() == objects_.size());
  }

  template <class Record>
  static void checkTable(OdDbObjectId tableId, std::initializer_list<OdDbObjectId> fixedRecords) {
    const auto table = tableId.openObject<OdDbSymbolTable>();
    require(table != nullptr);
    const OdDbObjectIdArray records = table->recordIds();
    for (const OdDbObjectId id : records) require(id.isKindOf<Record>());
    for (const OdDbObjectId id : fixedRecords) require(contains(records, id));
  }

  void checkTables() const {
    const OdDbDatabase::Roots& roots = database_->roots_;
    checkTable<OdDbBlockTableRecord>(roots.blockTable, {roots.modelSpace});
    checkTable<OdDbLayerTableRecord>(roots.layerTable, {roots.layerZero, database_->getCLAYER()});
    checkTable<OdDbLinetypeTableRecord>(roots.linetypeTable, {roots.continuous});
    checkTable<OdDbTextStyleTableRecord>(roots.textStyleTable, {roots.textStyle});
    checkTable<OdDbRegAppTableRecord>(roots.regAppTable, {});
    checkTable<OdDbViewportTableRecord>(roots.viewportTable, {});
    const auto viewport = database_->activeViewportId().openObject<OdDbViewportTableRecord>();
    require(viewport && viewport->view().height > 0);
    require(database_->findBlock(kModelSpaceName) == roots.modelSpace);
  }

  // A block that contains itself, directly or through other blocks, has no end to be drawn or exported. The
  // blocks are walked depth first, each once; a block met again while it is on the path closes a cycle.
  void checkNesting() const {
    std::map<OdDbObjectId, OdDbObjectIdArray> shownBy;  // the blocks that each block's references show
    for (const OdDbObjectPtr& object : objects_) {
      const auto* reference = OdDbBlockReference::cast(object.get());
      if (reference && !reference->isErased()) {
        shownBy[reference->ownerId()].push_back(reference->blockTableRecord());
      }
    }
    std::map<OdDbObjectId, bool> walked;  // false while the block is on the path
    for (const auto& [start, shown] : shownBy) {
      if (!walked.try_emplace(start, false).second) continue;
      std::vector<std::pair<OdDbObjectId, std::size_t>> path{{start, 0}};  // each with its next reference
      while (!path.empty()) {
        const auto [block, next] = path.back();
        const auto found = shownBy.find(block);
        if (found == shownBy.end() || next == found->second.size()) {
          walked[block] = true;
          path.pop_back();
          continue;
        }
        ++path.back().second;
        const auto [place, isNew] = walked.try_emplace(found->second[next], false);
        if (isNew) path.emplace_back(place->first, 0);
        require(place->second || isNew);
      }
    }
  }

  // All objects stay open until the end, since one may look at another while it is read. The database goes
  // first when reading fails, so that they are not closed in it.
  OdArray<OdDbObjectPtr> objects_;
  std::unique_ptr<OdDbDatabase> database_{new OdDbDatabase(OdDbDatabase::Empty{})};
};

std::string withChecksum(std::string bytes) {
  const std::uint32_t checksum = crc32(bytes);
  return std::move(bytes.append(reinterpret_cast<const char*>(&checksum), sizeof checksum));
}

std::string toDrawingFile(const OdDbDatabase& database) { return DrawingWriter(database).writeDrawing(); }

std::unique_ptr<OdDbDatabase> fromDrawingFile(std::string bytes) {
  return DrawingReader(std::move(bytes)).readDrawing();
}

std::unique_ptr<OdDbDatabase> OdDbDatabase::readFile(const OdString& path) {
  // Says which file, as the errors of reading it do.
  const auto namingTheFile = [&](const auto& step) {
    try {
      return step();
    } catch (const OdError& error) {
      throw OdError(error.code(), formatText(L"cannot open \"%s\": %s", path, error.description()));
    }
  };
  // More than the classes of a drawing take, so that the count of objects is seen too.
  constexpr std::size_t kStartSize = 1 << 16;
  // The checksum is read twice: the file may change between the scan and the reading, which would otherwise
  // hold all of a damaged file before finding it so.
  ChecksumScan checksum;
  std::string bytes =
      readWholeFile(path, {.size = kStartSize,
                           .check =
                               [&](std::string_view start, std::uint64_t size) {
                                 namingTheFile([&] { checkStartOfFile(start, size); });
                                 checksum.setFileSize(size);
                               },
                           .scan = [&](std::string_view piece) { namingTheFile([&] { checksum(piece); }); }});
  return namingTheFile([&] { return fromDrawingFile(std::move(bytes)); });
}

void OdDbDatabase::writeFile(const OdString& path, OdDb::SaveType type) const {
  writeFileSafely(path, type == OdDb::kDxf ? toDxf(*this) : toDrawingFile(*this));
}
