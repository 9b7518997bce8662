// The names by which a script means the objects of model space: TYPE#n and @Name.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <unordered_set>

#include "kit/db/ObjectIdBounds.h"
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"

namespace host {

class ObjectNames : private OdDbDatabaseReactor {
 public:
  explicit ObjectNames(OdDbDatabase& database);
  ObjectNames(const ObjectNames&) = delete;
  ObjectNames& operator=(const ObjectNames&) = delete;
  ~ObjectNames() override;

  // Null when the text names no live object.
  OdDbObjectId find(std::wstring_view name);
  // "TYPE#n"; the type alone for an object that is not in model space.
  OdString nameOf(OdDbObjectId id);

 private:
  // The places in model space's list of the live objects of one type, ascending.
  using Places = std::deque<int>;

  void objectModified(OdDbDatabase& database, OdDbObject& object) override;
  void objectErased(OdDbDatabase& database, OdDbObject& object, bool erasing) override;
  OdDbObjectId findByNumber(std::wstring_view type, std::int64_t number);
  OdDbObjectId findByName(std::wstring_view name);
  OdDbBlockTableRecordPtr catchUp();
  // Reads the names of the objects that are new or changed since the last look-up.
  void nameNewObjects();
  bool isListed(OdDbObjectId id) const;
  bool typeHasNames(OdDbObjectId id);

  OdDbDatabase& database_;
  // An index of the start of that list, so that a script need not walk it for every name.
  std::uint32_t indexedRevision_ = 0;
  int indexedCount_ = 0;
  std::unordered_map<OdDbObjectId, int> places_;
  std::map<OdString, Places, LessIgnoreCase> byType_;
  // What automation answered for each listed object of a type with names; nothing for one without a Name.
  std::unordered_map<OdDbObjectId, std::optional<OdString>> automationNames_;
  ObjectIdBounds namedBounds_;  // of its keys
  // The objects of each name, and those whose name is to be read again. Whether a type has names is told by
  // its first object, which spares reading each object of the geometry.
  std::map<OdString, std::unordered_set<OdDbObjectId>, LessIgnoreCase> named_;
  std::unordered_set<OdDbObjectId> unnamed_;
  std::map<OdString, bool, LessIgnoreCase> typeHasNames_;
};

}  // namespace host
