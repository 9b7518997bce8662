/*
 * Stores the row and column offsets of an array action and files them after its connections, which
 * follow the base's own data.
 */
#include "entities/actions/KyDbBlockArrayActionEntity.h"

#include "common/Tolerance.h"

namespace {

// An offset of -5 becomes 5. One that is no further below zero than kTolerance counts as zero and
// is returned unchanged.
double withoutSign(double offset) { return offset < -kTolerance ? -offset : offset; }

}  // namespace

void KyDbBlockArrayActionEntity::setRowOffset(double offset) { writeField(rowOffset_, withoutSign(offset)); }

void KyDbBlockArrayActionEntity::setColOffset(double offset) {
  writeField(columnOffset_, withoutSign(offset));
}

OdResult KyDbBlockArrayActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockActionEntity::dwgInFields(filer);
  readConnections(filer, 0, kConnections);
  filer.read(rowOffset_, columnOffset_);
  return filer.filerStatus();
}

void KyDbBlockArrayActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockActionEntity::dwgOutFields(filer);
  writeConnections(filer, 0, kConnections);
  filer.write(rowOffset_, columnOffset_);
}
