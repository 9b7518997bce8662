// OPEN takes the memory of what the drawing holds, whatever the file's size, under the limit of
// MemoryLimit.h.
#include <filesystem>
#include <fstream>

#include "base/Scope.h"
#include "kit/io/FileAccess.h"
#include "memory/MemoryLimit.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

// Far less than the files below.
constexpr std::size_t kMemory = 16 << 20;

class Opening : public ConsoleTest {
 protected:
  Opening() { run("LINE 0,0 1,0 \"\"\nSAVE " + file); }

  const std::string file = path("line.kyd");
};

TEST_F(Opening, AFileThatGrowsWhileItIsReadIsReadToTheSizeThatItHad) {
  // Each read adds a piece to the file, which would never end.
  const std::string piece(64 << 10, 'x');
  const ScopedValue<decltype(fileFaultInjector)> growing(fileFaultInjector, [&](FileOperation operation) {
    if (operation == FileOperation::kRead) std::ofstream(file, std::ios::app | std::ios::binary) << piece;
    return 0;
  });
  const memory::Limit limit(kMemory);
  run("NEW\nOPEN " + file);
  EXPECT_EQ(count("LINE"), 1);
}

TEST_F(Opening, ADamagedFileIsRefusedAsSuchWithoutTheMemoryToHoldIt) {
  // Sound as far as the start goes; zeros beyond, which take no disk.
  std::filesystem::resize_file(file, 64 << 20);
  run("ERASE _All \"\"");
  const memory::Limit limit(kMemory);
  EXPECT_EQ(runFailing("OPEN " + file),
            "error: script:1: cannot open \"" + file + "\": the drawing file is damaged\n");
  EXPECT_EQ(count("LINE"), 0);
}

}  // namespace
