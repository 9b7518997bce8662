// Commands that run out of memory, under the limit of MemoryLimit.h.
#include <filesystem>

#include "memory/MemoryLimit.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

// A grid of copies of a polyline with many points, which a reference sets to 30 by 30 with little memory.
class OutOfMemory : public ConsoleTest {
 protected:
  OutOfMemory() {
    std::string points;
    for (int i = 0; i < 200; ++i) points += std::to_string(i % 2) + ',' + std::to_string(i) + ' ';
    run("-BEDIT Grid\nPLINE " + points + R"(""
         BPARAMETER _Xy _Name Floor _Label Across Along 0,0 10,10 4
         BACTION @Floor _Array LWPOLYLINE#1 "" 1 1 5,5
         BCLOSE _Save
         INSERT Grid 0,0 1 0
         SAVE )" +
        path("start.kyd") + "\nPROPERTY INSERT#1 Along 30");
  }

  // Runs the script while the memory in use may grow by no more than so many bytes, and gives the error
  // lines.
  std::string runWithin(std::size_t bytes, std::string_view script) {
    const memory::Limit limit(bytes);
    return runFailing(script);
  }
};

TEST_F(OutOfMemory, ACommandIsTakenBackWholeAndFreesWhatItBuilt) {
  run("SAVE " + path("before.kyd"));
  const std::size_t before = memory::bytesInUse();
  const std::string errors = runWithin(4 << 20, "PROPERTY INSERT#1 Across 30");
  EXPECT_EQ(
      errors,
      "error: script:1: not enough memory for PROPERTY: it was taken back, and nothing it did is kept\n");
  // The copies that it had made, some megabytes, are gone.
  EXPECT_LT(memory::bytesInUse(), before + (256 << 10));

  run("SAVE " + path("after.kyd"));
  EXPECT_TRUE(fileContents(path("after.kyd")) == fileContents(path("before.kyd")));
  // It left no step, nor did the saves: U takes back the grid's 30 rows.
  run("U\nSAVE " + path("undone.kyd"));
  EXPECT_TRUE(fileContents(path("undone.kyd")) == fileContents(path("start.kyd")));
}

TEST_F(OutOfMemory, ASaveSaysSoAndWritesNothing) {
  const std::string errors = runWithin(64 << 10, "SAVE " + path("grid.kyd"));
  EXPECT_EQ(errors,
            "error: script:1: not enough memory for SAVE: it was taken back, and nothing it did is kept\n");
  EXPECT_FALSE(std::filesystem::exists(path("grid.kyd")));
  run("SAVE " + path("grid.kyd"));
  EXPECT_TRUE(std::filesystem::exists(path("grid.kyd")));
}

}  // namespace
