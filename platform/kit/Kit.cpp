/*
 * Fills the kit's set of runtime classes when a Kit is constructed: first the object and database
 * classes, then the entities and dynamic blocks through their own functions. The set is a member,
 * so the registrations last as long as the Kit does.
 */
#include "kit/Kit.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbDatabase.h"
#include "kit/db/OdDbDictionary.h"
#include "kit/db/entities/EntityClasses.h"
#include "kit/dynblock/DynamicBlockClasses.h"
#include "kit/io/DxfWriter.h"

Kit::Kit() {
  classes_.add<OdRxObject>(L"OdRxObject");
  classes_.add<OdDbDatabase>(L"OdDbDatabase");
  classes_.add<OdDbObject>(L"OdDbObject");
  // The second type is the parent, which an earlier line has registered; keep that order when
  // adding a class. The second text, where there is one, is the type name used in DXF files.
  classes_.add<OdDbDictionary, OdDbObject>(L"OdDbDictionary", L"DICTIONARY");
  classes_.add<OdDbXrecord, OdDbObject>(L"OdDbXrecord", L"XRECORD");
  classes_.add<OdDbSortentsTable, OdDbObject>(L"OdDbSortentsTable", L"SORTENTSTABLE");
  classes_.add<OdDbSymbolTable, OdDbObject>(L"OdDbSymbolTable", L"TABLE");
  classes_.add<OdDbSymbolTableRecord, OdDbObject>(L"OdDbSymbolTableRecord");
  classes_.add<OdDbBlockTableRecord, OdDbSymbolTableRecord>(L"OdDbBlockTableRecord", L"BLOCK_RECORD");
  classes_.add<OdDbLayerTableRecord, OdDbSymbolTableRecord>(L"OdDbLayerTableRecord", L"LAYER");
  classes_.add<OdDbLinetypeTableRecord, OdDbSymbolTableRecord>(L"OdDbLinetypeTableRecord", L"LTYPE");
  classes_.add<OdDbTextStyleTableRecord, OdDbSymbolTableRecord>(L"OdDbTextStyleTableRecord", L"STYLE");
  classes_.add<OdDbRegAppTableRecord, OdDbSymbolTableRecord>(L"OdDbRegAppTableRecord", L"APPID");
  classes_.add<OdDbViewportTableRecord, OdDbSymbolTableRecord>(L"OdDbViewportTableRecord", L"VPORT");
  classes_.add<OdDbEntity, OdDbObject>(L"OdDbEntity");
  addEntityClasses(classes_);
  addDynamicBlockClasses(classes_);
  // While memory allows.
  keepCodePageConverterLoaded();
}
