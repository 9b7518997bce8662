// Appending under a limit of memory, as MemoryLimit.h sets it: an object is in the database whole, listed by
// its block, or not at all.
#include "kit/db/OdDbUndoLog.h"
#include "kit/db/entities/OdDbLine.h"
#include "memory/MemoryLimit.h"
#include "support/DrawingTest.h"

namespace {

using Appending = DrawingTest;

// More than the tables of a new drawing take room for, so that they grow.
constexpr int kLines = 5000;
// Less than growing them takes, at some point.
constexpr std::size_t kRoom = 2 << 10;

// In a child process, since an object that is half in the tables ends it.
[[noreturn]] void appendUntilMemoryRunsOut(OdDbDatabase& drawing) {
  const OdDbObjectId modelSpace = drawing.getModelSpaceId();
  int failures = 0;
  for (int count = 0; count < kLines; ++count) {
    const auto line = makeObject<OdDbLine>(OdGePoint3d(0, count, 0), OdGePoint3d(1, count, 0));
    try {
      OdDbTransaction transaction(drawing);
      const auto block = modelSpace.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite);
      const memory::Limit limit(kRoom);
      block->appendOdDbEntity(*line);
      transaction.commit();
    } catch (const std::bad_alloc&) {
      ++failures;
      if (line->isDBResident() && !line->isErased()) std::exit(2);
    }
  }
  const auto block = modelSpace.safeOpenObject<OdDbBlockTableRecord>();
  const OdDbObjectIdArray listed = block->entityIds();
  for (const OdDbObjectId id : listed) {
    if (id.safeOpenObject()->ownerId() != modelSpace) std::exit(3);
  }
  std::exit(failures > 0 && static_cast<int>(listed.size()) == kLines - failures ? 0 : 1);
}

TEST_F(Appending, AnObjectIsInTheTablesWholeOrNotAtAll) {
  EXPECT_EXIT(appendUntilMemoryRunsOut(drawing), testing::ExitedWithCode(0), "");
}

}  // namespace
