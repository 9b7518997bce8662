/*
 * Stores the values set on a reference in its extension dictionary and reads them back. Writing
 * groups the values by node into one record each, as alternating names and values, and reading
 * walks the same pairs. Reading is lenient: it skips what it cannot interpret and keeps the rest.
 */
#include "kit/dynblock/ReferenceValues.h"

#include <utility>

#include "kit/db/OdDbDictionary.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace dynblock {

namespace {

// The first key is the root that writeReferenceValues() erases, so everything stored beneath it
// goes too.
const std::initializer_list<std::wstring_view> kValuesPath = {kRepresentationKey, kAppDataCacheKey,
                                                              kReferenceValuesKey};

OdResBuf toItem(const OdDbEvalVariant& value) {
  if (const auto* number = value.getIf<double>()) return OdResBuf::ofReal(*number);
  if (const auto* flag = value.getIf<std::int16_t>()) return OdResBuf::ofShort(*flag);
  return OdResBuf::ofString(std::get<OdString>(value.value));
}

std::optional<OdDbEvalVariant> fromItem(const OdResBuf& item) {
  if (const auto* number = item.getIf<double>()) return OdDbEvalVariant{*number};
  if (const auto* flag = item.getIf<std::int16_t>()) return OdDbEvalVariant{*flag};
  if (const auto* text = item.getIf<OdString>()) return OdDbEvalVariant{*text};
  return std::nullopt;
}

void readRecord(OdDbEvalNodeId nodeId, const OdResBufList& items, PropertyValues& values) {
  // Needs a full pair: of five items, those at 0 to 3 are read and the last is ignored. An unknown
  // name or value type drops only its own pair, and a repeated name overwrites the earlier value.
  for (std::size_t index = 0; index + 1 < items.size(); index += 2) {
    const OdString* const connection = items[index].getIf<OdString>();
    const std::optional<Quantity> quantity = connection ? quantityOf(*connection) : std::nullopt;
    const std::optional<OdDbEvalVariant> value = fromItem(items[index + 1]);
    if (quantity && value) values[{nodeId, *quantity}] = *value;
  }
}

}  // namespace

OdDbObjectId referenceValuesId(const OdDbObject& reference) {
  return findExtensionEntry(reference, kValuesPath);
}

PropertyValues readReferenceValues(const OdDbObject& reference) {
  PropertyValues values;
  const auto dictionary = referenceValuesId(reference).openObject<OdDbDictionary>();
  if (!dictionary) return values;
  for (const OdString& key : dictionary->keys()) {
    // A key that is no number becomes -1. The range is checked before the cast, so an id too large
    // for the type is skipped instead of wrapping round to another node.
    const std::int64_t nodeId = parseInteger(key).value_or(-1);
    const auto record = dictionary->getAt(key).openObject<OdDbXrecord>();
    if (record && std::in_range<OdDbEvalNodeId>(nodeId)) {
      readRecord(static_cast<OdDbEvalNodeId>(nodeId), record->items(), values);
    }
  }
  return values;
}

void writeReferenceValues(OdDbObject& reference, const PropertyValues& values) {
  if (!findExtensionEntry(reference, {kRepresentationKey}).isNull()) {
    makeExtensionDictionary(reference)->eraseAt(kRepresentationKey);
  }
  std::map<OdDbEvalNodeId, OdResBufList> records;
  for (const auto& [key, value] : values) {
    // The name must come before its value, as readRecord() expects. Two values on node 7 make one
    // record named "7" with four items.
    records[key.nodeId].push_back(OdResBuf::ofString(connectionOf(key.quantity)));
    records[key.nodeId].push_back(toItem(value));
  }
  for (auto& [nodeId, items] : records) {
    const auto record = makeObject<OdDbXrecord>();
    record->setItems(std::move(items));
    // The path is made inside the loop, so an empty set of values leaves no empty dictionaries
    // behind.
    makeExtensionDictionary(reference, kValuesPath)->setAt(std::to_wstring(nodeId), *record);
  }
}

}  // namespace dynblock
