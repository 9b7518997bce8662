// The names by which a script means the objects of model space: TYPE#n and @Name.
#pragma once

#include <deque>
#include <map>
#include <optional>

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

  OdDbDatabase& database_;
  // An index of the start of that list, so that a script need not walk it for every name.
  std::uint32_t indexedRevision_ = 0;
  int indexedCount_ = 0;
  std::unordered_map<OdDbObjectId, int> places_;
  std::map<OdString, Places, LessIgnoreCase> byType_;
  // What automation answered for each object since its last change; nothing for one without a Name.
  std::unordered_map<OdDbObjectId, std::optional<OdString>> automationNames_;
};

}  // namespace host
