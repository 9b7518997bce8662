// A DXF file saved under a limit of address space, in a child process for each limit: its text is in the code
// page, or the save fails and writes nothing. The system loads its converters as libraries, which is where
// such a limit meets them, and where the operator new of this program does not reach.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "support/ConsoleTest.h"

namespace {

using namespace testing;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceIsLimitable = false;  // the sanitizer's shadow takes much of it
#else
constexpr bool kAddressSpaceIsLimitable = true;
#endif

constexpr std::size_t kStep = 64 << 10;
constexpr int kSteps = 96;

std::size_t addressSpaceInUse() {
  std::size_t pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

class CodePage : public ConsoleTest {};

TEST_F(CodePage, IsWrittenOrTheSaveFailsUnderAnyLimit) {
  if (!kAddressSpaceIsLimitable) GTEST_SKIP() << "the address space cannot be limited here";
  const std::string file = path("door.dxf");
  run("TEXT 0,0 1 门");
  int refused = 0;
  for (int step = 0; step < kSteps; ++step) {
    const pid_t child = fork();
    if (child == 0) {
      std::string errors;
      try {
        errors = runFailingWithin("SAVE " + file, [&](const std::function<void()>& save) {
          const std::size_t limit = addressSpaceInUse() + step * kStep;
          const rlimit bound{limit, limit};
          setrlimit(RLIMIT_AS, &bound);
          save();
          const rlimit unbounded{RLIM_INFINITY, RLIM_INFINITY};
          setrlimit(RLIMIT_AS, &unbounded);
        });
      } catch (...) {
        _exit(4);
      }
      if (!errors.empty()) _exit(std::filesystem::exists(file) ? 3 : 1);
      // 门 in the code page, not escaped.
      _exit(fileContents(file).find("\xC3\xC5") != std::string::npos ? 0 : 2);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status) << " at step " << step;
    const int result = WEXITSTATUS(status);
    EXPECT_NE(result, 2) << "written with escapes at step " << step;
    EXPECT_NE(result, 3) << "failed, but written at step " << step;
    EXPECT_NE(result, 4) << "an exception left the host at step " << step;
    refused += result == 1;
    std::filesystem::remove(file);
  }
  EXPECT_GT(refused, 0);
}

}  // namespace
