// The real program, as a shell starts it.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <cerrno>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>
#include <system_error>
#include <vector>

#include "Host.h"
#include "base/Text.h"
#include "sdk/Editor.h"
#include "sdk/VisibilityHooks.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;
namespace fs = std::filesystem;

// Each test has a folder of its own, and the program's three streams are the files `in`, `out` and
// `err` there. Every start that reaches the program overwrites `out` and `err`, so a test must
// check them before it starts the program again.
class Program : public Test {
 protected:
  // Starts it in the temporary folder, after the shell commands in `setup`, and gives its exit status.
  int start(const std::string& arguments, std::string_view input = {}, const std::string& setup = "true") {
    // Written even when empty, so that the program reads a file that ends and never waits at the
    // terminal of whoever runs the tests.
    setFileContents(folder_.path("in"), input);
    const std::string program = toSystemText(applicationFolder()) + "/varipart-host";
    // The redirections belong to the program alone, so what `setup` prints is not in `out` or
    // `err`. `setup` runs in the same shell, which lets a limit set there carry over to the
    // program. `arguments` is not quoted here: the shell splits it, and a path with spaces needs
    // its own quotes.
    const std::string command =
        "cd '" + folder_.path() + "' && " + setup + " && '" + program + "' " + arguments + " <in >out 2>err";
    const int status = std::system(command.c_str());
    // std::system gives a wait status, not an exit status. The -1 for a shell that did not exit
    // normally equals no status that a test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string file(std::string_view name) { return fileContents(folder_.path(name)); }

  TemporaryFolder folder_;
};

TEST_F(Program, RunsEveryExample) {
  // The set sorts the paths, since a directory is listed in no particular order. The scripts share
  // one folder, so the files that one leaves are there for the next.
  const std::set<fs::path> scripts(fs::directory_iterator("examples"), {});
  for (const fs::path& script : scripts) {
    if (script.extension() != ".scr") continue;
    // The path must be absolute because the shell changes to the temporary folder before it starts
    // the program.
    EXPECT_EQ(start("'" + fs::absolute(script).string() + "'"), 0) << script;
    EXPECT_EQ(file("err"), "") << script;
  }
  EXPECT_THAT(file("drawing.svg"), HasSubstr("South elevation"));
  EXPECT_THAT(file("drawing.dxf"), HasSubstr("Window"));
}

// The blocks of a document that are marked as scripts, each with the number of its first line.
std::vector<std::pair<int, std::string>> scriptsIn(const std::string& document) {
  std::istringstream text(fileContents(document));
  std::vector<std::pair<int, std::string>> scripts;
  std::optional<std::string> script;
  int number = 0;
  for (std::string line; std::getline(text, line);) {
    ++number;
    // A closing fence counts only while a script is open, so the ends of other code blocks are
    // passed over.
    if (script && line == "```") {
      // The exchange takes the text out and also empties `script`, which puts the lines after the
      // fence outside a block again.
      scripts.back().second = *std::exchange(script, std::nullopt);
    } else if (script) {
      *script += line + "\n";
    } else if (line == "```scr") {
      script.emplace();
      scripts.emplace_back(number + 1, "");
    }
  }
  return scripts;
}

TEST_F(Program, RunsEveryScriptOfTheDocsWithAndWithoutDialogs) {
  int count = 0;
  for (const char* document : {"README.md", "docs/commands.md", "docs/host.md"}) {
    for (const auto& [line, script] : scriptsIn(document)) {
      ++count;
      // As typed at a terminal, where dialogs are on, and as a script.
      for (const std::string_view dialogs : {"DIALOGS _On\n", ""}) {
        setFileContents(folder_.path("docs.scr"), std::string(dialogs) + script);
        const std::string where =
            std::string(document) + ":" + std::to_string(line) + " " + std::string(dialogs);
        EXPECT_EQ(start("docs.scr"), 0) << where;
        EXPECT_EQ(file("err"), "") << where;
      }
    }
  }
  // Without this count the test would pass if no block were found. It changes with the number of
  // scripts in the documents.
  EXPECT_EQ(count, 4);
  EXPECT_THAT(file("shelves.svg"), HasSubstr("<svg"));
}

TEST_F(Program, AScriptStopsAtItsFirstErrorUnlessToldToKeepGoing) {
  setFileContents(folder_.path("a.scr"), "NEW\nCIRCLE here\nGETVAR BVMODE\nQUIT\nFROB\n");
  EXPECT_EQ(start("a.scr"), 1);
  EXPECT_EQ(file("err"), "error: a.scr:2: expected a point, not \"here\"\n");
  EXPECT_THAT(file("out"), Not(HasSubstr("BVMODE")));

  EXPECT_EQ(start("--keep-going a.scr"), 1);
  EXPECT_THAT(file("err"), Not(HasSubstr("FROB")));
  EXPECT_THAT(file("out"), HasSubstr("BVMODE = 0"));
}

TEST_F(Program, WhatACommandLeavesOnItsLineIsOneErrorAndIsNotRun) {
  setFileContents(folder_.path("a.scr"),
                  "CIRCLE 0,0 1\nBCLOSE _Save\nx.kyd\nBPARAMETER _Linear 0,0 10,0 5,3 1\nGETVAR BVMODE\n");
  EXPECT_EQ(start("a.scr"), 1);
  EXPECT_EQ(file("err"), "error: a.scr:2: the command has ended, and \"_Save\" is left on its line\n");
  EXPECT_THAT(file("out"), HasSubstr("仅允许在块编辑器中使用 BCLOSE 命令"));
  EXPECT_THAT(file("out"), Not(HasSubstr("x.kyd")));

  EXPECT_EQ(start("--keep-going a.scr"), 1);
  EXPECT_EQ(file("err"),
            "error: a.scr:2: the command has ended, and \"_Save\" is left on its line\n"
            "error: a.scr:3: unknown command \"x.kyd\"\n"
            "error: a.scr:4: the command has ended, and \"_Linear\" is left on its line\n");
  EXPECT_THAT(file("out"), HasSubstr("BVMODE = 0"));
  EXPECT_FALSE(fs::exists(folder_.path("x.kyd")));
}

TEST_F(Program, ASaveBeyondTheLimitOfTheFileSizeIsAnErrorThatLeavesTheOldFile) {
  std::string drawing = "LINE 0,0 1,0 \"\"\n";
  // Each COPY doubles the drawing, so ten of them make 1024 lines out of one.
  for (int doubling = 0; doubling < 10; ++doubling) drawing += "COPY _All \"\" 0,0 0,1\n";
  setFileContents(folder_.path("big.scr"), drawing + "SAVE big.kyd\nNEW\nCIRCLE 0,0 1\nSAVE old.kyd\n");
  ASSERT_EQ(start("big.scr"), 0);
  const std::string old = file("old.kyd");
  // The limit counts blocks of at most 1 KiB.
  constexpr std::size_t kLimit = 50 * 1024;
  // Below the limit the save would succeed, and the test would show nothing.
  ASSERT_GT(file("big.kyd").size(), kLimit);

  setFileContents(folder_.path("limited.scr"), "OPEN big.kyd\nSAVE old.kyd\nGETVAR BVMODE\n");
  // Passing the limit raises SIGXFSZ, which by default ends the process. Status 1 and the EFBIG
  // message show that the program outlives it and reports the failed write.
  EXPECT_EQ(start("limited.scr", {}, "ulimit -f 50"), 1);
  EXPECT_EQ(file("err"), "error: limited.scr:2: cannot write \"old.kyd\": " +
                             std::generic_category().message(EFBIG) + "\n");
  EXPECT_THAT(file("out"), Not(HasSubstr("BVMODE")));
  EXPECT_EQ(file("old.kyd"), old);
  // Nor may a failed save leave a temporary file beside the old one.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder_.path())) {
    EXPECT_NE(entry.path().extension(), ".tmp");
  }
}

TEST_F(Program, PipedInputIsAScript) {
  EXPECT_EQ(start("", "BEDIT Door\nQUIT"), 0);
  EXPECT_THAT(file("out"), HasSubstr("输入块名或 [?]:Door\n"));
  // The input ends before CIRCLE has its point, which is an error too.
  EXPECT_EQ(start("", "CIRCLE"), 1);
}

TEST_F(Program, HelpSaysWhereToLookFurther) {
  EXPECT_EQ(start("--help"), 0);
  EXPECT_THAT(file("out"), StartsWith("usage: varipart-host [--keep-going] [SCRIPT]\n"));
  for (const char* pointer : {"HELP lists", "HELP name", "docs/host.md", "docs/commands.md"}) {
    EXPECT_THAT(file("out"), HasSubstr(pointer));
  }
}

TEST_F(Program, BadArgumentsGiveTwo) {
  // `in` exists, as every start writes it, so "in in" fails for being two arguments and not for a
  // missing file.
  for (const char* arguments : {"--frob", "in in", "missing.scr", "."}) {
    EXPECT_EQ(start(arguments), 2) << arguments;
    EXPECT_NE(file("err"), "");
  }
}

TEST_F(Program, AScriptThatCannotBeReadIsNamedWithTheReason) {
  // `in` is a regular file, so a path that goes through it gives ENOTDIR. The reasons come from
  // the system's own messages, to match its wording.
  const std::pair<const char*, std::string> cases[] = {
      {"missing.scr", std::generic_category().message(ENOENT)},
      {"in/a.scr", std::generic_category().message(ENOTDIR)},
      {".", "it is a folder"},
  };
  for (const auto& [script, reason] : cases) {
    EXPECT_EQ(start(script), 2) << script;
    EXPECT_EQ(file("err"), "error: cannot read the script \"" + std::string(script) + "\": " + reason + "\n");
  }
}

// The launchers name the program by the bytes of their folder's name, which need not be UTF-8: these tests
// pass when run from such a folder.
TEST_F(Program, TheTestsFindTheProgramInAFolderWhoseNameIsNotUtf8) {
  const fs::path built = toSystemText(applicationFolder());
  // In UTF-8 the byte E9 opens a sequence of three bytes, and here nothing follows it, so the name
  // is not valid.
  const fs::path folder = fs::path(folder_.path()) / "bin\xE9";
  fs::create_directory(folder);
  std::error_code error;
  for (const char* file : {"platform-tests", "varipart-host", "libplatform.so", "libvaripart.so"}) {
    // A link where it can be, as the files are large.
    fs::create_hard_link(built / file, folder / file, error);
    // A hard link cannot cross file systems, and the temporary folder may be on another one than
    // the build.
    if (error) fs::copy_file(built / file, folder / file);
  }
  fs::create_directory_symlink(built / "resources", folder / "resources");
  // The filter leaves this test out, or it would start itself without end. The tests chosen read
  // neither the examples nor the documents.
  const std::string command = "'" + (folder / "platform-tests").string() +
                              "' --gtest_filter=Program.PipedInputIsAScript:Program.BadArgumentsGiveTwo:"
                              "ModuleLoading.* >'" +
                              folder_.path("tests.out") + "' 2>&1";
  const int status = std::system(command.c_str());
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << file("tests.out");
  // A filter that matches nothing also exits with 0, so the number is checked: two tests of
  // Program and one of ModuleLoading.
  EXPECT_THAT(file("tests.out"), HasSubstr("[  PASSED  ] 3 tests."));
}

TEST(ModuleLoading, TheLibraryLeavesTheProcessWithTheHostAndComesBackWhole) {
  const std::string library = toSystemText(applicationFolder()) + "/libvaripart.so";
  const std::size_t hostCommands = odedRegCmds().commands().size();
  // The sanitizers' build also finds what each round leaks.
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    std::ostringstream printed;
    std::istringstream script(
        "-BEDIT B\nBPARAMETER _pOint 0,0 1,1 1\nBSAVE\nBCLOSE\nINSERT B 0,0 1 0\nPROPERTIES INSERT#1\n"
        "-BEDIT B\nLIST _All \"\"");
    // The host is a temporary that is destroyed at the end of this statement, so the checks below
    // see the process after it has gone. The later rounds show that the library can be loaded
    // again.
    EXPECT_TRUE(host::Host(printed, printed).run({script, L"script"})) << printed.str();
    EXPECT_THAT(printed.str(), HasSubstr("POINTPARAMETERENTITY#1"));
    // With RTLD_NOLOAD, dlopen loads nothing and gives a handle only for a library that is still
    // in the process.
    EXPECT_EQ(dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(GetModuleHandleW(L"varipartres"), nullptr);
    EXPECT_EQ(OdRxClass::find(L"KyDbBlockPointParameterEntity"), nullptr);
    EXPECT_EQ(odedRegCmds().commands().size(), hostCommands);
    EXPECT_FALSE(visibilityHooks().acquire || visibilityHooks().set);
  }
  EXPECT_THROW(host::LoadedModule(L"missing"), OdError);
  EXPECT_THROW(host::LoadedModule(L"varipartres"), OdError);
}

}  // namespace
