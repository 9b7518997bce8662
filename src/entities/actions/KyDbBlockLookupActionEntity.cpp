/*
 * Keeps a lookup table whose columns each belong to a parameter. Cells lie row by row with a place
 * for every stored column, while readers get only the columns whose parameter is live. Because of
 * this the parameter queries are answered from the columns, and only lookup columns are linked
 * back to the action. Changing or reading the columns therefore ends with moving the links.
 */
#include "entities/actions/KyDbBlockLookupActionEntity.h"

#include <algorithm>

#include "common/Texts.h"

namespace {

using ColumnInfo = KyDbBlockLookupActionEntity::ColumnInfo;

// Cells may be missing from a file, but the size of a table cannot be believed far beyond them.
constexpr int kMostMissingCells = 100'000;

bool isShown(const ColumnInfo& column) { return column.parameterId.isLive(); }

}  // namespace

KyDbBlockLookupActionEntity::KyDbBlockLookupActionEntity() : KyDbBlockActionEntity(ActionKind::kLookup, 0) {
  name_ = getSequenceName(getActionType());
}

OdString KyDbBlockLookupActionEntity::cellAt(int row, int column) const {
  // The stride counts hidden columns too, and 64 bits keep a large row number from overflowing.
  // With 3 columns, row 2 and column 1 give index 7, which reads as empty if there are only 7
  // cells.
  const std::int64_t index = std::int64_t{row} * countOf(columns_) + column;
  return isIndexOf(cells_, index) ? cells_[index] : OdString();
}

OdArray<OdString> KyDbBlockLookupActionEntity::getValue() const {
  OdArray<OdString> cells;
  for (int row = 0; row < numberOfRows(); ++row) {
    for (int column = 0; column < countOf(columns_); ++column) {
      // With 2 rows and the middle one of 3 columns hidden, cells 0, 2, 3 and 5 are returned,
      // which matches numberOfColumns().
      if (isShown(columns_[column])) cells.push_back(cellAt(row, column));
    }
  }
  return cells;
}

void KyDbBlockLookupActionEntity::setValue(int rowCount, OdArray<OdString> cells) {
  assertWriteEnabled();
  rowCount_ = rowCount;
  // Taken as given, so the cells must be laid out for the columns in columns_; a caller that
  // changes both has to keep them in step.
  cells_ = std::move(cells);
}

OdArray<ColumnInfo> KyDbBlockLookupActionEntity::getColumnInfo() const {
  OdArray<ColumnInfo> columns = readField(columns_);
  std::erase_if(columns, [](const ColumnInfo& column) { return !isShown(column); });
  return columns;
}

void KyDbBlockLookupActionEntity::setColumnInfo(OdArray<ColumnInfo> columns) {
  const OdDbObjectIdArray former = getParameterIdArray();
  writeField(columns_, std::move(columns));
  parameterIds_.clear();
  for (const ColumnInfo& column : columns_) {
    // Two columns may share a parameter, which is listed once here. The order of the columns is
    // kept.
    if (!contains(parameterIds_, column.parameterId)) parameterIds_.push_back(column.parameterId);
  }
  // A parameter whose column turned from lookup to input is in former but not in the new links, so
  // it loses this action.
  moveLinks(former, linkedParameterIds());
}

bool KyDbBlockLookupActionEntity::isParamsReadOnly() const {
  assertReadEnabled();
  return std::none_of(columns_.begin(), columns_.end(),
                      [](const ColumnInfo& column) { return column.isLookup && column.allowsReverseLookup; });
}

bool KyDbBlockLookupActionEntity::isParameterAss() const { return !linkedParameterIds().empty(); }

OdDbObjectIdArray KyDbBlockLookupActionEntity::getParameterIdArray() const {
  OdDbObjectIdArray ids;
  for (const ColumnInfo& column : getColumnInfo()) ids.push_back(column.parameterId);
  return ids;
}

OdDbObjectIdArray KyDbBlockLookupActionEntity::linkedParameterIds() const {
  OdDbObjectIdArray ids;
  for (const ColumnInfo& column : getColumnInfo()) {
    if (column.isLookup) ids.push_back(column.parameterId);
  }
  return ids;
}

void KyDbBlockLookupActionEntity::setParameterId(OdDbObjectId parameterId, bool link) {
  assertWriteEnabled();
  insertParameterId(parameterId);
  // Nothing is given to unlink, because the parameters of the other columns stay.
  if (link) moveLinks({}, {parameterId});
}

// The parameter is being erased, which hides its column. The cells must stay for the case that it comes back.
void KyDbBlockLookupActionEntity::removeParameterId(KyDbBlockGripParameterEntity&) { assertWriteEnabled(); }

void KyDbBlockLookupActionEntity::insertParameterId(OdDbObjectId parameterId) {
  const auto isItsColumn = [&](const ColumnInfo& column) { return column.parameterId == parameterId; };
  // Hidden columns count as well, so a parameter never gets a second column here.
  if (std::any_of(columns_.begin(), columns_.end(), isItsColumn)) return;

  OdArray<OdString> widened;
  for (int row = 0; row < rowCount_; ++row) {
    // cellAt takes its stride from columns_, so the cells must be widened before the new column is
    // added. Two rows of one column, {a, b}, become {a, empty, b, empty}.
    for (int column = 0; column < countOf(columns_); ++column) widened.push_back(cellAt(row, column));
    widened.emplace_back();
  }
  cells_ = std::move(widened);
  columns_.push_back({.nodeId = 1,
                      .valueType = 1,
                      .isLookup = true,
                      .unmatchedText = texts::kCustom.load(),
                      .connection = L"lookupString",
                      .parameterId = parameterId});
  // The base's list mirrors the columns' parameters, as after a table is written back.
  if (!contains(parameterIds_, parameterId)) parameterIds_.push_back(parameterId);
}

OdResult KyDbBlockLookupActionEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockActionEntity::dwgInFields(filer);
  // The base's reading does not touch columns_, so this still yields the parameters from before
  // the read.
  const OdDbObjectIdArray former = getParameterIdArray();
  std::int32_t shownColumns = 0;
  // The count of shown columns is read only to keep the place in the data; columns_ brings its own
  // length.
  filer.read(rowCount_, shownColumns, cells_, columns_);
  // At least one column is assumed, so that a huge row count is caught even in a table without
  // columns: 200,000 rows with no cells fail. The row count then drops to 0, and loops over the
  // rows end at once.
  const std::int64_t tableSize = std::int64_t{rowCount_} * std::max(1, countOf(columns_));
  if (rowCount_ < 0 || tableSize - countOf(cells_) > kMostMissingCells) {
    filer.fail();
    rowCount_ = 0;
  }
  relinkAfterReading(filer, former);
  return filer.filerStatus();
}

void KyDbBlockLookupActionEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockActionEntity::dwgOutFields(filer);
  // The cells and columns go out whole, hidden ones included, though the count before them covers
  // only the shown ones.
  filer.write(rowCount_, numberOfColumns(), cells_, columns_);
}
