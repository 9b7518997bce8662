// Opening the blocks that the module works in.
#pragma once

#include "kit/db/OdDbBlockTableRecord.h"

// Never throws; on any failure the record is null.
inline OdResult openBlockTableRecord(OdDbBlockTableRecordPtr& record, OdDbObjectId id, OdDb::OpenMode mode) {
  return id.open(record, mode);
}

// Model space is where the block under edit lies. Null without a database.
OdDbBlockTableRecordPtr openModelSpace(const OdDbDatabase* database, OdDb::OpenMode mode = OdDb::kForRead);
