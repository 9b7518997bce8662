/*
 * Turns a drawing into DXF text, a string of groups that each take one line for the code and one
 * for the value. toDxf walks through the sections in order and hands the same Groups to each
 * section's writer; it turns text into bytes of the code page and gathers everything in memory. An
 * EntityWriter is made for each entity: references and attributes are written field by field,
 * while plain geometry draws itself into the writer, which turns the primitives it receives into
 * records. The converters held open are shared by the whole process and guarded by a mutex.
 */
#include "kit/io/DxfWriter.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <mutex>
#include <new>

#include "base/Format.h"
#include "base/UserBreak.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/entities/OdDbArc.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/db/entities/OdDbCircle.h"
#include "kit/db/entities/OdDbDimension.h"
#include "kit/db/entities/OdDbLine.h"
#include "kit/db/entities/OdDbMText.h"
#include "kit/db/entities/OdDbPoint.h"
#include "kit/db/entities/OdDbPolyline.h"
#include "kit/gi/OdGiCollector.h"

namespace {

// Group codes. A point's Y and Z follow at 10 and 20 above its code.
enum Code {
  // Opens a new record, and the groups after it belong to that record until the next code 0.
  kType = 0,
  kText = 1,
  kName = 2,
  kOtherText = 3,
  kLinetype = 6,
  kLayer = 8,
  kVariable = 9,
  kPoint = 10,
  kSecondPoint = 11,
  kSize = 40,
  // Announces, on a POLYLINE or an INSERT, that VERTEX or ATTRIB records follow up to a SEQEND.
  kXScale = 41,
  kYScale = 42,
  kZScale = 43,
  kAngle = 50,
  // Holds bits for a layer, a block, an attribute or a polyline, but the number of entries right
  // after a TABLE.
  kEndAngle = 51,
  kColor = 62,
  kEntitiesFollow = 66,
  kFlags = 70,
  kHorizontalMode = 72,
  kVerticalMode = 73,
  // Attributes carry their vertical mode here, since 73 means something else in them; hence
  // writeText is told which code to use.
  kAttributeVerticalMode = 74,
};

// These are bits joined with a bitwise or: a layer both frozen and locked is written as 1 | 4 = 5.
constexpr int kLayerFrozen = 1, kLayerLocked = 4;
constexpr int kBlockAnonymous = 1, kBlockHasAttributes = 2, kBlockExternal = 4;
constexpr int kAttributeConstant = 2, kAttributePreset = 8;
constexpr int kPolylineClosed = 1;
constexpr std::wstring_view kSolidLinetype = L"CONTINUOUS";

// The code page of the text: GBK, which holds Chinese as well as ASCII.
constexpr std::wstring_view kCodePage = L"ANSI_936";

// iconv_open reports failure as -1 cast to its handle type, so a comparison with null would miss
// it.
const iconv_t kNoConverter = reinterpret_cast<iconv_t>(std::intptr_t{-1});

// One converter of each name that was ever opened, held open so that its library stays loaded.
class LoadedConverters {
 public:
  static LoadedConverters& instance() {
    static LoadedConverters loaded;
    return loaded;
  }

  // kNoConverter where the system has no such converter; throws where it has one that cannot be opened.
  iconv_t open(const char* name) {
    const iconv_t converter = iconv_open(name, "WCHAR_T");
    if (converter != kNoConverter) {
      keep(name);
      return converter;
    }
    // Copied at once, before another call can overwrite errno.
    const int error = errno;
    // This has to come before the next line, which would take the EINVAL of a converter already
    // held for a missing one, and the text would quietly turn into escapes.
    if (error == ENOMEM || (error == EINVAL && isLoaded(name))) throw std::bad_alloc();
    if (error == EINVAL) return kNoConverter;
    throw OdError(eFileAccessError, formatText(L"cannot convert the text to its code page: %s",
                                               fromUtf8(std::generic_category().message(error))));
  }

 private:
  LoadedConverters() = default;
  ~LoadedConverters() {
    for (const auto& [name, converter] : held_) iconv_close(converter);
  }

  bool isLoaded(const char* name) {
    const std::scoped_lock lock(mutex_);
    return held_.contains(name);
  }

  // Lacking memory for it, the converter just opened serves alone.
  void keep(const char* name) {
    const std::scoped_lock lock(mutex_);
    if (held_.contains(name)) return;
    // The map needs a descriptor of its own, since the caller closes the one it gets. The lock
    // spans the search and the insertion, so two threads cannot both add the same name.
    const iconv_t held = iconv_open(name, "WCHAR_T");
    if (held == kNoConverter) return;
    try {
      held_.emplace(name, held);
    } catch (const std::bad_alloc&) {
      // The map did not take the descriptor over, so nobody else would close it.
      iconv_close(held);
    }
  }

  std::mutex mutex_;
  // The transparent comparison finds a C string without building a std::string, so isLoaded needs
  // no memory just when memory may have run out.
  std::map<std::string, iconv_t, std::less<>> held_;
};

// Turns one character at a time into the bytes of the code page, where the system can.
class CodePageEncoder {
 public:
  explicit CodePageEncoder(const char* name) : converter_(LoadedConverters::instance().open(name)) {}
  // A copy would close the same descriptor a second time.
  CodePageEncoder(const CodePageEncoder&) = delete;
  CodePageEncoder& operator=(const CodePageEncoder&) = delete;
  ~CodePageEncoder() {
    if (converter_ != kNoConverter) iconv_close(converter_);
  }

  // Empty for a character that the code page does not hold, and for every one when the system has no
  // converter to it.
  std::string encode(wchar_t c) {
    if (converter_ == kNoConverter) return {};
    char* in = reinterpret_cast<char*>(&c);
    std::size_t inLeft = sizeof c;
    char bytes[8];
    char* out = bytes;
    std::size_t outLeft = sizeof bytes;
    if (iconv(converter_, &in, &inLeft, &out, &outLeft) == kConversionFailed) {
      // Puts the converter back into its initial state, so that a refused character leaves nothing
      // behind for the next one.
      iconv(converter_, nullptr, nullptr, nullptr, nullptr);
      return {};
    }
    // iconv has moved `out` past the last byte it wrote, so this is exactly what the character
    // became, such as two bytes for a Chinese one in GBK.
    return {bytes, out};
  }

 private:
  static constexpr std::size_t kConversionFailed = static_cast<std::size_t>(-1);

  iconv_t converter_;
};

// The lines of the file. Control characters are written as a caret and a letter, and no other character has a
// line break among its bytes in the code page, so no text can break out of its line.
class Groups {
 public:
  explicit Groups(const char* codePageConverter) : codePage_(codePageConverter) {}

  void put(int code, std::wstring_view text) {
    std::string value;
    for (const wchar_t c : text) value += encoded(c);
    putLines(code, value);
  }
  void put(int code, int number) { putLines(code, std::to_string(number)); }
  void put(int code, double number) {
    // to_chars would write "inf" or "nan", which no reader takes for a number, so a single such
    // value fails the whole export.
    if (!std::isfinite(number)) throw OdError(eValueOutOfRange);
    char digits[32];
    // Gives the shortest digits that read back as the same double, so 0.1 stays 0.1. Adding 0.0
    // turns a negative zero into a plain one, which would otherwise appear as -0.
    putLines(code, {digits, std::to_chars(digits, std::end(digits), number + 0.0).ptr});
  }
  void put(int code, const OdGePoint3d& point) {
    put(code, point.x);
    put(code + 10, point.y);
    put(code + 20, point.z);
  }
  // Conversion to degrees must not show as digits.
  void putAngle(int code, double angle) {
    // Ten decimals absorb the rounding error of the conversion: 29.999999999999996 is written as
    // 30.
    constexpr double kStepsPerDegree = 1e10;
    put(code, std::round(toDegrees(angle) * kStepsPerDegree) / kStepsPerDegree);
  }

  std::string take() { return std::move(text_); }

 private:
  // A character that the code page does not hold is written as the format's escape for it.
  std::string encoded(wchar_t c) {
    constexpr wchar_t kLastEncodable = 0xFFFF;
    // The escape has room for four hexadecimal digits, so a character beyond them becomes a
    // question mark. The test for negative values matters where wchar_t is signed.
    if (c < 0 || c > kLastEncodable) return "?";
    // Adding the character to '@', which is 64, gives its letter: a line feed, 10, becomes ^J and
    // a tab, 9, becomes ^I.
    if (c < L' ') return {'^', static_cast<char>('@' + c)};
    // The blank tells a caret of the text itself from one that starts a control character.
    if (c == L'^') return "^ ";
    // Printable ASCII does not go through the converter, so it stays readable on a system that has
    // none.
    if (c <= L'~') return {static_cast<char>(c)};
    if (std::string bytes = codePage_.encode(c); !bytes.empty()) return bytes;
    return toUtf8(formatText(L"\\U+%04X", c));
  }

  void putLines(int code, const std::string& value) {
    constexpr std::size_t kCodeWidth = 3;
    const std::string digits = std::to_string(code);
    // Pads the code on the left to three columns: 8 gets two blanks and 62 gets one. The
    // subtraction is unsigned, so a code may have no more than three digits.
    text_.append(kCodeWidth - digits.size(), ' ').append(digits).append("\n").append(value).append("\n");
  }

  CodePageEncoder codePage_;
  std::string text_;
};

// Falls back on "0", the layer that is present in any DXF drawing, when the id opens no record.
// For block names writeReference checks the id beforehand.
OdString recordName(OdDbObjectId id) {
  const auto record = id.openObject<OdDbSymbolTableRecord>();
  return record ? record->getName() : L"0";
}

// isKindOf accepts derived classes too. A class that is to be exported by way of its drawing has
// to be listed here, or write() passes over it without an error.
bool isPlainGeometry(const OdDbEntity& entity) {
  const OdRxClass* const classes[] = {OdDbLine::desc(),  OdDbPolyline::desc(), OdDbCircle::desc(),
                                      OdDbArc::desc(),   OdDbPoint::desc(),    OdDbText::desc(),
                                      OdDbMText::desc(), OdDbDimension::desc()};
  return std::any_of(std::begin(classes), std::end(classes),
                     [&](const OdRxClass* rxClass) { return entity.isKindOf(rxClass); });
}

// Writes one entity. Plain geometry is written as the primitives that it draws.
class EntityWriter final : public OdGiCollector {
 public:
  EntityWriter(Groups& out, const OdDbEntity& entity)
      : OdGiCollector(entity.database()), out_(out), entity_(entity) {}

  void write() {
    // An invisible reference takes its attributes with it, since they are written only from
    // writeReference.
    if (entity_.visibility() != OdDb::kVisible) return;
    if (const auto* reference = OdDbBlockReference::cast(&entity_)) {
      writeReference(*reference);
    } else if (const auto* definition = OdDbAttributeDefinition::cast(&entity_)) {
      writeTagged(L"ATTDEF", *definition,
                  (definition->isConstant() ? kAttributeConstant : 0) |
                      (definition->isPreset() ? kAttributePreset : 0));
      out_.put(kOtherText, definition->tagConst());  // the prompt
    } else if (const auto* attribute = OdDbAttribute::cast(&entity_)) {
      writeTagged(L"ATTRIB", *attribute, 0);
    } else if (isPlainGeometry(entity_)) {
      // Control comes back through the overrides below, once for each primitive drawn, so one
      // entity may become several records or none.
      entity_.worldDraw(*this);
    }
  }

  bool polyline(std::span<const OdGePoint3d> points) override {
    // A polyline entity stays a POLYLINE even with two points; from other entities, two points
    // make a LINE or a POINT.
    if (points.size() != 2 || OdDbPolyline::cast(&entity_)) return writePolyline(points, 0);
    // Two equal points are how a dot arrives here. A line entity of no length is still written as
    // a LINE, so that it keeps its kind.
    const bool isDot = points[0] == points[1] && !OdDbLine::cast(&entity_);
    begin(isDot ? L"POINT" : L"LINE", points[0]);
    if (!isDot) out_.put(kSecondPoint, points[1]);
    return true;
  }

  bool polygon(std::span<const OdGePoint3d> points) override {
    return writePolyline(points, kPolylineClosed);
  }

  bool circle(const OdGePoint3d& centre, double radius) override {
    begin(L"CIRCLE", centre);
    out_.put(kSize, radius);
    return true;
  }

  bool circularArc(const OdGePoint3d& centre, double radius, double startAngle, double sweep) override {
    // A whole turn would have its start and end at the same angle, from which a reader could not
    // tell a circle from an empty arc.
    if (sweep >= kTwoPi) return circle(centre, radius);
    begin(L"ARC", centre);
    out_.put(kSize, radius);
    out_.putAngle(kAngle, withinOneTurn(startAngle));
    out_.putAngle(kEndAngle, withinOneTurn(startAngle + sweep));
    return true;
  }

  // The format has none.
  bool ray(const OdGePoint3d&, const OdGePoint3d&) override { return false; }

  bool text(const OdGiText& text) override {
    writeText(L"TEXT", text, kVerticalMode);
    return true;
  }

 private:
  void begin(std::wstring_view type) {
    out_.put(kType, type);
    out_.put(kLayer, recordName(entity_.layerId()));
    // By layer is what a reader assumes when the group is absent.
    if (entity_.colorIndex() != kColorByLayer) out_.put(kColor, entity_.colorIndex());
  }

  void begin(std::wstring_view type, const OdGePoint3d& point) {
    begin(type);
    out_.put(kPoint, point);
  }

  bool writePolyline(std::span<const OdGePoint3d> points, int flags) {
    // Only the z of this point counts: it is the elevation of the polyline, taken from the first
    // vertex, so there must be at least one.
    begin(L"POLYLINE", {0, 0, points.front().z});
    out_.put(kEntitiesFollow, 1);
    out_.put(kFlags, flags);
    for (const OdGePoint3d& point : points) begin(L"VERTEX", point);
    begin(L"SEQEND");
    return true;
  }

  void writeText(std::wstring_view type, const OdGiText& text, Code verticalModeCode) {
    begin(type, text.position);
    out_.put(kSize, text.height);
    out_.put(kText, text.text);
    out_.putAngle(kAngle, text.rotation);
    // Left on the baseline is the default, placed by the first point alone. With any other
    // alignment readers go by the second point, so the position is written there as well.
    if (text.horizontalMode == OdDb::kTextLeft && text.verticalMode == OdDb::kTextBase) return;
    out_.put(kHorizontalMode, text.horizontalMode);
    out_.put(verticalModeCode, text.verticalMode);
    out_.put(kSecondPoint, text.position);
  }

  void writeTagged(std::wstring_view type, const TaggedText& text, int flags) {
    writeText(type, text.layout(), kAttributeVerticalMode);
    out_.put(kName, text.tagConst());
    out_.put(kFlags, flags);
  }

  void writeReference(const OdDbBlockReference& reference) {
    // An INSERT has to name a block of the file, so a reference without a live one is left out
    // together with its attributes.
    if (!reference.blockTableRecord().isLive()) return;
    begin(L"INSERT", reference.position());
    out_.put(kName, recordName(reference.blockTableRecord()));
    out_.put(kXScale, reference.scaleFactors().sx);
    out_.put(kYScale, reference.scaleFactors().sy);
    out_.put(kZScale, reference.scaleFactors().sz);
    out_.putAngle(kAngle, reference.rotation());
    if (reference.attributeCount() == 0) return;
    out_.put(kEntitiesFollow, 1);
    // Each attribute has its own layer, colour and visibility, hence a writer of its own. An
    // invisible one writes nothing, yet the SEQEND still follows, because the group before has
    // announced it.
    for (int i = 0; i < reference.attributeCount(); ++i) EntityWriter(out_, reference.attributeAt(i)).write();
    begin(L"SEQEND");
  }

  Groups& out_;
  const OdDbEntity& entity_;
};

OdDbObjectIdArray recordsOf(OdDbObjectId tableId) {
  return tableId.safeOpenObject<OdDbSymbolTable>()->recordIds();
}

void writeEntities(Groups& out, OdDbObjectId blockId) {
  // Readers that paint in file order then show overlapping entities as the drawing does.
  for (const OdDbObjectId id : blockId.safeOpenObject<OdDbBlockTableRecord>()->entityIdsInDrawOrder()) {
    odCheckUserBreak();
    // The opened object is a temporary that lives to the end of this statement, just as long as
    // the writer that refers to it.
    EntityWriter(out, *id.safeOpenObject<OdDbEntity>()).write();
  }
}

// AC1009 stands for the release-12 layout, which lets the records do without the handles and
// subclass markers of later ones. The database goes unused, but the parameter is needed to fit the
// table of sections.
void writeHeader(Groups& out, const OdDbDatabase&) {
  out.put(kVariable, L"$ACADVER");
  out.put(kText, L"AC1009");
  out.put(kVariable, L"$DWGCODEPAGE");
  out.put(kOtherText, kCodePage);
}

void beginTable(Groups& out, std::wstring_view name, int size) {
  out.put(kType, L"TABLE");
  out.put(kName, name);
  out.put(kFlags, size);
}

void writeLinetypes(Groups& out) {
  // In a linetype these codes mean something other than in a text, hence the local names. The
  // alignment is the character code of A, 65.
  constexpr int kAlignment = 72, kDashCount = 73;
  beginTable(out, L"LTYPE", 1);
  out.put(kType, L"LTYPE");
  out.put(kName, kSolidLinetype);
  out.put(kFlags, 0);
  out.put(kOtherText, L"Solid line");
  out.put(kAlignment, int{'A'});
  out.put(kDashCount, 0);
  out.put(kSize, 0.0);
  out.put(kType, L"ENDTAB");
}

void writeTables(Groups& out, const OdDbDatabase& database) {
  writeLinetypes(out);
  const OdDbObjectIdArray layerIds = recordsOf(database.getLayerTableId());
  beginTable(out, L"LAYER", countOf(layerIds));
  for (const OdDbObjectId id : layerIds) {
    const auto layer = id.safeOpenObject<OdDbLayerTableRecord>();
    out.put(kType, L"LAYER");
    out.put(kName, layer->getName());
    out.put(kFlags, (layer->isFrozen() ? kLayerFrozen : 0) | (layer->isLocked() ? kLayerLocked : 0));
    // A negative colour marks a layer that is off: colour 7 is then written as -7.
    out.put(kColor, layer->isOff() ? -layer->colorIndex() : layer->colorIndex());
    // This is the only linetype that writeLinetypes defines, so no layer may name another.
    out.put(kLinetype, kSolidLinetype);
  }
  out.put(kType, L"ENDTAB");
}

void writeBlocks(Groups& out, const OdDbDatabase& database) {
  for (const OdDbObjectId id : recordsOf(database.getBlockTableId())) {
    // Model space goes into the ENTITIES section and would otherwise be written twice.
    if (id == database.getModelSpaceId()) continue;
    const auto block = id.safeOpenObject<OdDbBlockTableRecord>();
    out.put(kType, L"BLOCK");
    out.put(kLayer, L"0");
    out.put(kName, block->getName());
    out.put(kFlags, (block->isAnonymous() ? kBlockAnonymous : 0) |
                        (variableAttributeDefinitions(id).empty() ? 0 : kBlockHasAttributes) |
                        (block->isFromExternalReference() ? kBlockExternal : 0));
    // The geometry is written in the block's own coordinates, so an INSERT places the block's
    // origin at its position.
    out.put(kPoint, OdGePoint3d::kOrigin);
    out.put(kOtherText, block->getName());
    if (block->isFromExternalReference()) out.put(kText, block->pathName());
    writeEntities(out, id);
    out.put(kType, L"ENDBLK");
    out.put(kLayer, L"0");
  }
}

void writeModelSpace(Groups& out, const OdDbDatabase& database) {
  writeEntities(out, database.getModelSpaceId());
}

}  // namespace

std::string toDxf(const OdDbDatabase& database, const char* codePageConverter) {
  // The header comes first because it names the code page of the text after it, and blocks precede
  // the entities that insert them.
  static constexpr std::pair<std::wstring_view, void (*)(Groups&, const OdDbDatabase&)> kSections[] = {
      {L"HEADER", writeHeader},
      {L"TABLES", writeTables},
      {L"BLOCKS", writeBlocks},
      {L"ENTITIES", writeModelSpace}};
  // An exception from here on discards all the text, so a caller never receives half a file.
  Groups out(codePageConverter);
  for (const auto& [name, writeContent] : kSections) {
    out.put(kType, L"SECTION");
    out.put(kName, name);
    writeContent(out, database);
    out.put(kType, L"ENDSEC");
  }
  out.put(kType, L"EOF");
  return out.take();
}

void keepCodePageConverterLoaded(const char* codePageConverter) {
  if (const iconv_t converter = LoadedConverters::instance().open(codePageConverter);
      converter != kNoConverter) {
    // open() has put a second descriptor aside where it could, and that one keeps the library
    // loaded after this one is closed.
    iconv_close(converter);
  }
}
