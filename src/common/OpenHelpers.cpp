/*
 * Resolves the model space id first, so a failed open reaches the caller only as null.
 */
#include "common/OpenHelpers.h"

#include "kit/db/OdDbDatabase.h"

OdDbBlockTableRecordPtr openModelSpace(const OdDbDatabase* database, OdDb::OpenMode mode) {
  OdDbBlockTableRecordPtr modelSpace;
  if (database) openBlockTableRecord(modelSpace, database->getModelSpaceId(), mode);
  return modelSpace;
}
