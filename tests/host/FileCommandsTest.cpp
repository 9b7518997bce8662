// Reading and writing drawings as the user does: OPEN, SAVE and what other programs make of the files.
#include "support/ConsoleTest.h"

namespace {

using namespace testing;
using namespace std::string_literals;

using FileCommands = ConsoleTest;

TEST_F(FileCommands, AnErrorAboutAPathWithANulIsPrintedWhole) {
  EXPECT_EQ(runFailing("OPEN \"a\0b.kyd\""s),
            "error: script:1: cannot read \"a b.kyd\": that is no file name\n");
}

}  // namespace
