// Watches a command for arithmetic that overflows. No file can hold the result, so a drawing with such a
// number could never be saved again.
#pragma once

#include "kit/db/OdDbDatabase.h"

namespace host {

class RangeCheck : private OdDbDatabaseReactor {
 public:
  explicit RangeCheck(OdDbDatabase& database) : database_(database) { database_.addReactor(this); }
  RangeCheck(const RangeCheck&) = delete;
  RangeCheck& operator=(const RangeCheck&) = delete;
  ~RangeCheck() override { database_.removeReactor(this); }

  // Throws eValueOutOfRange when an object that has changed meanwhile holds a number that is not finite.
  void verify();

 private:
  void objectModified(OdDbDatabase& database, OdDbObject& object) override;

  OdDbDatabase& database_;
  OdDbObjectIdArray changedIds_;
};

}  // namespace host
