// The names by which a script means the objects of model space: TYPE#n and @Name.
#pragma once

#include <deque>
#include <map>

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
  OdDbDatabase& database_;
};

}  // namespace host
