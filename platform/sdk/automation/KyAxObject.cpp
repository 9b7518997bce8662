/*
 * Answers the standard members of an automation object by opening its drawing object through
 * KyAxAccess, for reading or for writing, and running a short function on it. Handles, ids and
 * extended data become BSTR and VARIANT values on the way out, and are checked and converted on
 * the way in. Extended data to be set passes through toItem and toSections, which build typed
 * sections, and then through replaceSections, which stores them. Work that cannot be done without
 * a database, such as giving a handle or making a dictionary, calls requireDatabase first, which
 * raises eNoDatabase.
 */
#include "sdk/automation/KyAxObject.h"

#include <charconv>

#include "base/Format.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbEntity.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/automation/AutomationObjects.h"

namespace {

KyAxAccess<OdDbObject> objectOf(const KyAxObjectRef& ref) {
  return KyAxAccess<OdDbObject>({ref, IKyvoObject::kIid});
}

void requireDatabase(const OdDbObject& object) {
  if (!object.isDBResident()) throw OdError(eNoDatabase);
}

// Uppercase hexadecimal without prefix or leading zeros: handle 47 becomes 2F, a form that
// KyAxIdOfHandle reads back.
BSTR handleText(OdDbObjectId id) { return formatText(L"%X", id.handle()); }

VARIANT toVariant(const OdResBuf& item) {
  struct {
    VARIANT operator()(const OdGePoint3d& point) const {
      VARIANT value;
      KyAxPoint3d::setVariant(value, point);
      return value;
    }
    VARIANT operator()(OdDbObjectId id) const { return handleText(id); }
    // Takes every value that is neither a point nor an id, by way of its conversion to a VARIANT.
    VARIANT operator()(const VARIANT& plain) const { return plain; }
  } convert;
  return std::visit(convert, item.value);
}

template <class Value>
std::optional<OdResBuf> itemOf(int tag, const VARIANT& value, VARTYPE type) {
  // Coercing first lets the text 12 serve as a 16-bit item, while 70000 does not fit and gives
  // nothing. Value must be the C++ type that belongs to the VARTYPE, because the result of getIf
  // is dereferenced without a test.
  VARIANT changed;
  if (FAILED(VariantChangeType(changed, value, type))) return std::nullopt;
  const auto accepted = conversion::accept(*changed.getIf<Value>());
  return accepted ? std::optional(OdResBuf{tag, *accepted}) : std::nullopt;
}

// The tag is compared exactly, so one with a fraction matches nothing. A tag other than the seven
// handled here gives nothing, whatever its value is.
std::optional<OdResBuf> toItem(double tag, const VARIANT& value) {
  for (const int textTag : {kDxfXdString, kDxfRegAppName, kDxfXdHandle}) {
    if (tag == textTag) return itemOf<BSTR>(textTag, value, VT_BSTR);
  }
  if (tag == kDxfXdReal) return itemOf<double>(kDxfXdReal, value, VT_R8);
  if (tag == kDxfXdInteger16) return itemOf<std::int16_t>(kDxfXdInteger16, value, VT_I2);
  if (tag == kDxfXdInteger32) return itemOf<std::int32_t>(kDxfXdInteger32, value, VT_I4);
  const auto point = KyAxPoint3d::fromVariant(value);
  return tag == kDxfXdPoint && point ? std::optional(OdResBuf{kDxfXdPoint, *point}) : std::nullopt;
}

// All or nothing: one item that cannot be converted rejects both arrays. The tags application,
// string, application, real give two sections of two items, each beginning with its application
// name.
std::optional<OdArray<OdResBufList>> toSections(const VARIANT& types, const VARIANT& values) {
  const auto tags = types.numbers();
  const auto* array = values.getIf<SAFEARRAY>();
  if (!tags || tags->empty() || !array || array->elements().size() != tags->size()) return std::nullopt;

  OdArray<OdResBufList> sections;
  for (std::size_t i = 0; i < tags->size(); ++i) {
    const auto item = toItem((*tags)[i], array->elements()[i]);
    if (!item) return std::nullopt;
    if (item->restype == kDxfRegAppName && !item->getIf<OdString>()->empty()) {
      sections.emplace_back();
    } else if (item->restype == kDxfRegAppName || sections.empty()) {
      // Reached by an application with an empty name, and by an item that comes before any
      // application.
      return std::nullopt;
    }
    sections.back().push_back(*item);
  }
  return sections;
}

// A handle arrives as text, and is kept as the id that it names.
void replaceSections(OdDbObject& object, OdArray<OdResBufList> sections) {
  for (OdResBufList& section : sections) {
    for (OdResBuf& item : section) {
      if (item.restype != kDxfXdHandle) continue;
      requireDatabase(object);
      const OdDbObjectId id = KyAxIdOfHandle(*object.database(), *item.getIf<OdString>());
      if (id.isNull()) throw OdError(eUnknownObjectId);
      item.value = id;
    }
    // toSections guarantees that the front item is the application name, so it can be read as text
    // here. It has to be read before the section is moved from below.
    if (object.isDBResident()) object.database()->newRegApp(*section.front().getIf<OdString>());
    object.setXData(std::move(section));
  }
}

}  // namespace

HRESULT KyAxGetHandle(const KyAxObjectRef& ref, BSTR* handle) {
  return objectOf(ref).read(handle, [](const OdDbObject& object) {
    requireDatabase(object);
    return handleText(object.objectId());
  });
}

OdDbObjectId KyAxIdOfHandle(const OdDbDatabase& database, const BSTR& handle) {
  constexpr int kHexadecimal = 16;
  const std::string digits = toUtf8(handle);
  const char* const end = digits.data() + digits.size();
  // Must start at 0, since from_chars leaves it untouched on failure: empty text, or more digits
  // than the type can hold, looks up handle 0.
  OdDbHandle number = 0;
  // Parsing has to reach the end of the text: 2F gives 47, while 2G and 0x2F stop early and give a
  // null id.
  const bool whole = std::from_chars(digits.data(), end, number, kHexadecimal).ptr == end;
  return whole ? database.getOdDbObjectId(number) : OdDbObjectId();
}

HRESULT KyAxGetObjectName(const KyAxObjectRef& ref, BSTR* name) {
  return objectOf(ref).read(name, [](const OdDbObject& object) { return object.isA()->name(); });
}

HRESULT KyAxGetXData(const KyAxObjectRef& ref, const BSTR& appName, VARIANT* types, VARIANT* values) {
  if (!types || !values) return E_POINTER;
  return objectOf(ref).open(OdDb::kForRead, [&](const OdDbObject& object) {
    OdArray<VARIANT> tags, items;
    // Both arrays grow in the same pass, so a tag and its value share one index.
    for (const OdResBuf& item : object.xData(appName)) {
      tags.emplace_back(static_cast<std::int16_t>(item.restype));
      items.push_back(toVariant(item));
    }
    *types = tags.empty() ? VARIANT() : SAFEARRAY(VT_I2, std::move(tags));
    *values = items.empty() ? VARIANT() : SAFEARRAY(VT_VARIANT, std::move(items));
    return S_OK;
  });
}

HRESULT KyAxSetXData(const KyAxObjectRef& ref, const VARIANT& types, const VARIANT& values) {
  return objectOf(ref).write(replaceSections, toSections(types, values));
}

HRESULT KyAxErase(const KyAxObjectRef& ref) {
  return objectOf(ref).write([](OdDbObject& object) {
    requireDatabase(object);
    // The tables and records that hold a drawing together are not a client's to remove.
    if (!OdDbEntity::cast(&object)) throw OdError(eNotApplicable);
    object.erase();
    eraseRepresentationsOf({object.objectId()});
  });
}

HRESULT KyAxHasExtensionDictionary(const KyAxObjectRef& ref, VARIANT_BOOL* has) {
  return objectOf(ref).read(has,
                            [](const OdDbObject& object) { return !object.extensionDictionary().isNull(); });
}

HRESULT KyAxGetExtensionDictionary(const KyAxObjectRef& ref, IDispatch* application,
                                   ComPtr<IDispatch>* dictionary) {
  // One that is there already can be had on a locked layer too.
  OdDbObjectId existing;
  // A failure is not reported here. Unless a live id was obtained, control goes on to the write
  // below, whose result is returned.
  objectOf(ref).read(&existing, &OdDbObject::extensionDictionary);
  if (existing.isLive()) return KyAxGetIUnknownOfObject(dictionary, existing, application);
  return objectOf(ref).write([&](OdDbObject& object) {
    requireDatabase(object);
    return KyAxGetIUnknownOfObject(dictionary, object.createExtensionDictionary(), application);
  });
}

HRESULT KyAxGetOwnerId(const KyAxObjectRef& ref, std::int64_t* id) {
  return objectOf(ref).read(id, [](const OdDbObject& object) { return object.ownerId().asOldId(); });
}
