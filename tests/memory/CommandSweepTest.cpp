// Each command of a table, run under a sweep of memory limits, each in a child process: whatever the limit,
// the command is done, or it says that memory ran out and the drawing and its history are as they were. The
// child is never ended by a signal.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <regex>

#include "kit/io/DrawingFile.h"
#include "memory/MemoryLimit.h"
#include "support/ConsoleTest.h"

namespace {

using namespace testing;

struct CommandCase {
  const char* name;
  std::string setup;
  std::string command;
};

// Lines that double at each copy, to so many.
std::string manyLines(int count) {
  std::string script = "LINE 0,0 1,0 \"\"\n";
  for (int copies = 1; copies < count; copies *= 2) {
    script += "COPY _All \"\" 0,0 0," + std::to_string(copies) + "\n";
  }
  return script;
}

// A block of many lines that a stretch action moves, with a visibility parameter.
std::string block(int lines = 64) {
  return "-BEDIT Rail\n" + manyLines(lines) + R"(LINE 0,0 10,0 ""
    BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,-4 1
    BACTION @Span _sTretch _Second 8,-1 12,70 _All "" 12,-3
    BPARAMETER _Visibility _Label Detail 14,6 1
    -BVSTATE _New Full _Show
    BSAVE
)";
}

std::string inEditorChanged() { return block() + "LINE 0,-5 10,-5 \"\"\n"; }

std::string inserted() { return block() + "BCLOSE\nINSERT Rail 0,0 1 0\n"; }

const CommandCase kCommands[] = {
    {"MoveOfMany", manyLines(1024), "MOVE _All \"\" 0,0 1,1"},
    {"Bsave", inEditorChanged(), "BSAVE"},
    {"BsaveOfLargeBlock", block(2048) + "MOVE _All \"\" 0,0 0,1\n", "BSAVE"},
    {"BcloseSave", inEditorChanged(), "BCLOSE _Save"},
    {"Bsaveas", inEditorChanged(), "BSAVEAS Other"},
    {"Bedit", inserted(), "-BEDIT Rail"},
    {"Bvhide", block(), "BVHIDE LINE#2 \"\" _Current"},
    {"SaveInEditor", block() + "BVHIDE LINE#2 \"\" _Current\nBSAVE\n", "SAVE @FILE@"},
    {"Property", inserted(), "PROPERTY INSERT#1 Width 20"},
    {"Undo", inserted() + "PROPERTY INSERT#1 Width 20\n", "U"},
    {"Redo", inserted() + "PROPERTY INSERT#1 Width 20\nU\n", "REDO"},
};

// Each command is tried under so many limits spread over what it needs, and so many more over the upper part,
// where it has begun and the limit meets it deep inside.
constexpr int kLimits = 16;
constexpr int kUpperLimits = 64;
constexpr double kUpperPart = 0.6;

std::vector<std::size_t> limitsUpTo(std::size_t needed) {
  std::vector<std::size_t> limits;
  for (int step = 0; step < kLimits; ++step) limits.push_back(needed * step / kLimits);
  const auto upper = static_cast<std::size_t>(needed * (1 - kUpperPart));
  for (int step = 0; step <= kUpperLimits; ++step)
    limits.push_back(upper + (needed - upper) * step / kUpperLimits);
  return limits;
}

class CommandSweep : public ConsoleTest, public WithParamInterface<CommandCase> {
 protected:
  std::string savedFile() { return path("saved.kyd"); }

  std::string command() {
    std::string text = GetParam().command;
    if (const std::size_t at = text.find("@FILE@"); at != std::string::npos) text.replace(at, 6, savedFile());
    return text;
  }

  // The drawing as the database holds it, the editor's parked model space and all. A block's identity, which
  // is made at random, is left out, and so is the checksum.
  std::string drawing() {
    std::string bytes = toDrawingFile(database());
    bytes.resize(bytes.size() - sizeof(std::uint32_t));
    // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    constexpr std::size_t kGuidSize = 38;
    for (std::size_t at = bytes.find('{'); at != std::string::npos && at + kGuidSize <= bytes.size();
         at = bytes.find('{', at + 1)) {
      const std::string_view guid = std::string_view(bytes).substr(at, kGuidSize);
      const bool isGuid =
          guid.back() == '}' && guid[9] == '-' && guid[14] == '-' && guid[19] == '-' && guid[24] == '-';
      if (isGuid) bytes.replace(at + 1, kGuidSize - 2, kGuidSize - 2, 'G');
    }
    return bytes;
  }

  // What the drawing is after the command, then after U, then after REDO: the history behind it as well.
  struct States {
    std::string done, undone, redone, file;
  };

  // What the command and the history do from here, with the memory that the command may use limited or not.
  // Answers the errors of the command.
  std::string runCommand(std::optional<std::size_t> limit, std::size_t* peak = nullptr) {
    std::filesystem::remove(savedFile());
    return runFailingWithin(command(), [&](const std::function<void()>& run) {
      std::optional<memory::Limit> limited;
      if (limit) limited.emplace(*limit);
      memory::takePeak();
      const std::size_t start = memory::bytesInUse();
      run();
      if (peak) *peak = memory::takePeak() - start;
    });
  }

  States follow() {
    States states{.done = drawing(), .file = fileContents(savedFile())};
    run("U");
    states.undone = drawing();
    run("REDO");
    states.redone = drawing();
    return states;
  }

  // Runs in a child process and passes back what it found as text: empty where all is well.
  template <class Check>
  static std::string inChild(Check check) {
    int channel[2];
    if (pipe(channel) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
      close(channel[0]);
      std::string report;
      try {
        report = check();
      } catch (...) {
        report = "an exception left the check";
      }
      [[maybe_unused]] const ssize_t written = write(channel[1], report.data(), report.size());
      _exit(0);
    }
    close(channel[1]);
    std::string report;
    char chunk[4096];
    for (ssize_t count; (count = read(channel[0], chunk, sizeof chunk)) > 0;) report.append(chunk, count);
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFSIGNALED(status)) return "ended by signal " + std::to_string(WTERMSIG(status));
    return report;
  }
};

TEST_P(CommandSweep, IsDoneOrTakenBackWholeUnderAnyLimit) {
  // The children share the folder.
  path("");
  run(GetParam().setup);
  // Without a limit: what it needs, and what it and the history then do.
  const std::string before = drawing();
  // U and REDO change what the editor holds, so they run apart.
  ASSERT_EQ(inChild([&] {
              run("U");
              setFileContents(path("before-undone"), drawing());
              return "";
            }),
            "");
  const std::string beforeUndone = fileContents(path("before-undone"));
  const std::string measured = inChild([&] {
    std::size_t peak = 0;
    if (const std::string errors = runCommand(std::nullopt, &peak); !errors.empty())
      return "failed: " + errors;
    const States states = follow();
    setFileContents(path("done"), states.done);
    setFileContents(path("undone"), states.undone);
    setFileContents(path("redone"), states.redone);
    setFileContents(path("file"), states.file);
    return std::to_string(peak);
  });
  ASSERT_THAT(measured, MatchesRegex("[0-9]+"));
  const std::size_t needed = std::stoull(measured);
  const States expected{fileContents(path("done")), fileContents(path("undone")),
                        fileContents(path("redone")), fileContents(path("file"))};

  const std::string outOfMemory = "not enough memory for " +
                                  GetParam().command.substr(0, GetParam().command.find(' ')) +
                                  ": it was taken back, and nothing it did is kept";
  // Where memory is short even for reading or for the error line, there are more of them.
  const std::regex kMemoryErrors(
      "(error: (script:[0-9]+: (" + outOfMemory +
      "|not enough memory to (read the next|finish the) command)|not enough memory, not even to say which command it took back)\n)+");
  int refused = 0;
  for (const std::size_t limit : limitsUpTo(needed)) {
    const std::string report = inChild([&]() -> std::string {
      // What the child's test framework prints is none of the parent's.
      if (!freopen("/dev/null", "w", stdout)) return "no output";
      const std::string errors = runCommand(limit);
      if (errors.empty()) {
        const States states = follow();
        if (states.done != expected.done) return "done, but not as without a limit";
        if (states.file != expected.file) return "done, but its file is not as without a limit";
        if (states.undone != expected.undone || states.redone != expected.redone) {
          return "done, but its history is not as without a limit";
        }
        return "";
      }
      if (!std::regex_match(errors, kMemoryErrors)) return "error: " + errors;
      const States states = follow();
      if (states.done != before) return "refused, but the drawing changed";
      if (!states.file.empty()) return "refused, but a file was written";
      if (states.undone != beforeUndone || states.redone != before) return "refused, but the history changed";
      return "refused";
    });
    if (report == "refused") {
      ++refused;
      continue;
    }
    EXPECT_EQ(report, "") << "under a limit of " << limit << " of " << needed << " bytes";
  }
  // The sweep reached into the command.
  EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandSweep, ValuesIn(kCommands),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
