#include <gtest/gtest.h>

#include "kit/dynblock/OdDbBlockLookupAction.h"

namespace {

using ColumnInfo = OdDbBlockLookupAction::ColumnInfo;

TEST(LookupActionTest, TakesOnlyATableOfTheShapeItIsGiven) {
  const auto table = makeObject<OdDbBlockLookupAction>();
  const OdArray<ColumnInfo> columns = {{.nodeId = 3}, {.nodeId = 4, .isLookup = true}};
  const OdArray<OdString> cells = {L"1", L"A", L"2", L"B"};
  struct Case {
    int rows, columnCount, cellCount;
  };
  for (const auto& [rows, columnCount, cellCount] : {Case{-1, 2, 0}, {2, 3, 4}, {2, 2, 3}, {3, 2, 4}}) {
    EXPECT_EQ(table->setTableValueAndColumnsInfo(rows, columnCount,
                                                 {cells.begin(), cells.begin() + cellCount}, columns),
              eInvalidInput)
        << rows << " " << columnCount << " " << cellCount;
    EXPECT_EQ(table->numberOfColumns(), 0);
  }

  ASSERT_EQ(table->setTableValueAndColumnsInfo(2, 2, cells, columns), eOk);
  EXPECT_EQ(table->numberOfRows(), 2);
  EXPECT_EQ(table->getTableValue(), cells);
  EXPECT_EQ(table->getColumnsInfo(), columns);
  EXPECT_EQ(table->cell(1, 1), L"B");
}

}  // namespace
