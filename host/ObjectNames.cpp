/*
 * Turns the texts by which a script means an object into ids and back, from an index of model
 * space's list that is brought up to date only when a look-up needs it. Each look-up by text or id
 * first runs catchUp, which reads list entries not yet seen; a look-up by name then has
 * nameNewObjects read the queued names through automation. Between look-ups the database's
 * notifications only correct places and queue ids, so that no name is read while an object is
 * being changed.
 */
#include "ObjectNames.h"

#include <algorithm>

#include "base/Format.h"
#include "sdk/automation/AutomationObjects.h"

namespace host {
namespace {

const OdString& typeOf(OdDbObjectId id) {
  const OdRxClass& rxClass = *id.objectClass();
  return rxClass.dxfName().empty() ? rxClass.name() : rxClass.dxfName();
}

// Nothing when the object has no such member.
std::optional<OdString> automationNameOf(OdDbObjectId id) {
  // Nothing means that there is no Name to ask for, by which typeHasNames judges the whole type; a
  // Name that yields no string gives an empty text instead.
  const ComPtr<IDispatch> object = automationObjectOf(id);
  DISPID member = DISPID_UNKNOWN;
  if (!object || FAILED(object->GetIDsOfNames(L"Name", &member))) return std::nullopt;
  VARIANT name;
  object->Invoke(member, DISPATCH_PROPERTYGET, {}, &name);
  return name.getIf<BSTR>() ? *name.getIf<BSTR>() : OdString();
}

}  // namespace

ObjectNames::ObjectNames(OdDbDatabase& database) : database_(database) { database_.addReactor(this); }

// The database must still be there, so the owner has to destroy this object before it closes the
// drawing.
ObjectNames::~ObjectNames() { database_.removeReactor(this); }

OdDbObjectId ObjectNames::find(std::wstring_view name) {
  if (name.starts_with(L'@')) return name.size() > 1 ? findByName(name.substr(1)) : OdDbObjectId();
  const std::size_t mark = name.find(L'#');
  const auto number = mark == name.npos ? std::nullopt : parseInteger(name.substr(mark + 1));
  // Numbers count from 1, so "CIRCLE#0" finds nothing, and neither does a text without "#" or with
  // no number after it.
  return number && *number > 0 ? findByNumber(name.substr(0, mark), *number) : OdDbObjectId();
}

OdDbObjectId ObjectNames::findByNumber(std::wstring_view type, std::int64_t number) {
  const OdDbBlockTableRecordPtr modelSpace = catchUp();
  const auto found = byType_.find(type);
  if (found == byType_.end() || !isIndexOf(found->second, number - 1)) return {};
  return modelSpace->entityList()[found->second[number - 1]];
}

OdDbObjectId ObjectNames::findByName(std::wstring_view name) {
  catchUp();
  nameNewObjects();
  const auto found = named_.find(name);
  if (found == named_.end()) return {};
  // The first of its type in the order of types, and of its place in the list.
  std::optional<std::pair<const OdString*, int>> first;
  OdDbObjectId firstId;
  // The set has no order of its own, so the lowest rank is sought. If a DIMENSION at place 9 and
  // an INSERT at place 2 share a name, the DIMENSION wins, as types are compared before places.
  for (const OdDbObjectId id : found->second) {
    if (!isListed(id)) continue;
    const std::pair<const OdString*, int> rank{&typeOf(id), places_.at(id)};
    const auto before = [](const auto& a, const auto& b) {
      const int types = compareIgnoreCase(*a.first, *b.first);
      return types != 0 ? types < 0 : a.second < b.second;
    };
    if (!first || before(rank, *first)) {
      first = rank;
      firstId = id;
    }
  }
  return firstId;
}

void ObjectNames::nameNewObjects() {
  // The queue is emptied before the loop, so an id that a notification queues meanwhile goes into
  // the new set and does not disturb this one.
  for (const OdDbObjectId id : std::exchange(unnamed_, {})) {
    // The former name goes first, even for an object now erased; otherwise a renamed object would
    // still be found under its old name.
    if (const auto known = automationNames_.find(id); known != automationNames_.end()) {
      if (known->second) {
        const auto former = named_.find(*known->second);
        former->second.erase(id);
        if (former->second.empty()) named_.erase(former);
      }
      automationNames_.erase(known);
    }
    if (!isListed(id) || !typeHasNames(id)) continue;
    std::optional<OdString> name = automationNameOf(id);
    if (name) named_[*name].insert(id);
    automationNames_.emplace(id, std::move(name));
    namedBounds_.add(id);
  }
}

bool ObjectNames::typeHasNames(OdDbObjectId id) {
  const auto [known, isNew] = typeHasNames_.try_emplace(typeOf(id));
  if (isNew) known->second = automationNameOf(id).has_value();
  return known->second;
}

// Having a place is not enough, since erased objects keep theirs in places_; only byType_ tells
// which are live.
bool ObjectNames::isListed(OdDbObjectId id) const {
  const auto place = places_.find(id);
  if (place == places_.end()) return false;
  const auto ofType = byType_.find(typeOf(id));
  return ofType != byType_.end() && std::ranges::binary_search(ofType->second, place->second);
}

OdString ObjectNames::nameOf(OdDbObjectId id) {
  if (!id.isValid()) return {};
  catchUp();
  const auto place = places_.find(id);
  if (place == places_.end() || id.isErased()) return typeOf(id);
  const Places& ofType = byType_[typeOf(id)];
  return formatText(L"%s#%d", typeOf(id),
                    std::ranges::lower_bound(ofType, place->second) - ofType.begin() + 1);
}

OdDbBlockTableRecordPtr ObjectNames::catchUp() {
  auto modelSpace = database_.getModelSpaceId().safeOpenObject<OdDbBlockTableRecord>();
  // Under another revision the known places may no longer hold, so all is indexed anew. What is
  // known of types stays, as it does not depend on the list.
  if (modelSpace->listRevision() != indexedRevision_) {
    indexedRevision_ = modelSpace->listRevision();
    indexedCount_ = 0;
    places_.clear();
    byType_.clear();
    automationNames_.clear();
    namedBounds_ = {};
    named_.clear();
    unnamed_.clear();
  }
  for (const OdDbObjectIdArray& ids = modelSpace->entityList(); indexedCount_ < countOf(ids);
       ++indexedCount_) {
    const OdDbObjectId id = ids[indexedCount_];
    // Recorded before the test for life, so that objectErased can put the object back if its
    // erasure is undone.
    places_.emplace(id, indexedCount_);
    if (!id.isLive()) continue;
    byType_[typeOf(id)].push_back(indexedCount_);
    if (typeHasNames(id)) unnamed_.insert(id);
  }
  return modelSpace;
}

// One that is not indexed yet, or of a type without names, is read when it is indexed.
void ObjectNames::objectModified(OdDbDatabase&, OdDbObject& object) {
  const OdDbObjectId id = object.objectId();
  if (namedBounds_.mayHold(id) && automationNames_.contains(id)) unnamed_.insert(id);
}

void ObjectNames::objectErased(OdDbDatabase& database, OdDbObject& object, bool) {
  // One that has left model space keeps its place in the index only until the next catchUp.
  if (object.ownerId() != database.getModelSpaceId()) return;
  const auto place = places_.find(object.objectId());
  if (place == places_.end()) return;
  // With places 0, 3 and 7, erasing the object at 3 leaves 0 and 7, and the last one turns from #3
  // into #2. Undoing that inserts 3 before 7 again, which keeps the order that the binary searches
  // need.
  Places& ofType = byType_[typeOf(object.objectId())];
  const auto at = std::ranges::lower_bound(ofType, place->second);
  const bool listed = at != ofType.end() && *at == place->second;
  if (listed && object.isErased()) ofType.erase(at);
  if (!listed && !object.isErased()) ofType.insert(at, place->second);
  const auto hasNames = typeHasNames_.find(typeOf(object.objectId()));
  if (hasNames == typeHasNames_.end() || hasNames->second) unnamed_.insert(object.objectId());
}

}  // namespace host
