// Reading and writing drawings as the user does: OPEN, SAVE and what other programs make of the files.
#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;
using namespace std::string_literals;

using FileCommands = ConsoleTest;

TEST_F(FileCommands, AnErrorAboutAPathWithANulIsPrintedWhole) {
  EXPECT_EQ(runFailing("OPEN \"a\0b.kyd\""s),
            "error: script:1: cannot read \"a b.kyd\": that is no file name\n");
}

TEST_F(FileCommands, ADrawingWhoseBlockContainsItselfIsRefusedAsDamaged) {
  // Outer holds Inner; each case adds a reference that closes a loop.
  const std::pair<const char*, const char*> loops[] = {{"Inner", "Inner"}, {"Inner", "Outer"}};
  for (const auto& [block, shown] : loops) {
    SCOPED_TRACE(std::string(block) + " shows " + shown);
    run("NEW -BEDIT Inner CIRCLE 0,0 1 BCLOSE _Save -BEDIT Outer INSERT Inner 0,0 1 0 BCLOSE _Save");
    {
      const auto reference = makeObject<OdDbBlockReference>();
      reference->setBlockTableRecord(database().findBlock(fromUtf8(shown)));
      database()
          .findBlock(fromUtf8(block))
          .safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)
          ->appendOdDbEntity(*reference);
    }
    const std::string file = path("loop.kyd");
    run("SAVE " + file + " NEW CIRCLE 5,5 1");
    EXPECT_EQ(runFailing("OPEN " + file),
              "error: script:1: cannot open \"" + file + "\": the drawing file is damaged\n");
    EXPECT_EQ(count("CIRCLE"), count());
    EXPECT_EQ(count(), 1);
  }
}

}  // namespace
