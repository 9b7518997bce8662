// The real program at a pseudo-terminal that is its controlling terminal, as a shell starts it for a user:
// the terminal's own keys (Ctrl-C, Ctrl-D) reach it as they do a user's.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <utility>

#include "base/Library.h"
#include "base/Text.h"
#include "support/Matchers.h"
#include "support/TemporaryFolder.h"

namespace {

using namespace testing;

constexpr char kCtrlC = '\x03';
constexpr char kCtrlD = '\x04';

// Every wait ends in failure after this long, so that a program that never answers fails the test rather than
// hanging it. The work that the tests give takes far less.
constexpr std::chrono::seconds kPatience{60};

class TerminalProgram {
 public:
  // Starts the host in `folder`, in a session of its own whose controlling terminal is a new pseudo-terminal.
  explicit TerminalProgram(const std::string& folder) {
    const std::string program = toSystemText(applicationFolder()) + "/varipart-host";
    if (openpty(&master_, &terminal_, nullptr, nullptr, nullptr) != 0)
      throw std::runtime_error("no terminal");
    fcntl(master_, F_SETFD, FD_CLOEXEC);
    fcntl(terminal_, F_SETFD, FD_CLOEXEC);
    pid_ = fork();
    if (pid_ == 0) {
      if (setsid() < 0 || ioctl(terminal_, TIOCSCTTY, 0) != 0 || chdir(folder.c_str()) != 0) _exit(126);
      for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(terminal_, stream);
      execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
  }
  TerminalProgram(const TerminalProgram&) = delete;
  TerminalProgram& operator=(const TerminalProgram&) = delete;
  ~TerminalProgram() {
    if (pid_ > 0 && !status_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    close(master_);
    close(terminal_);
  }

  // Keys as the user presses them.
  void type(std::string_view keys) {
    while (!keys.empty()) {
      const ssize_t written = write(master_, keys.data(), keys.size());
      if (written <= 0) throw std::runtime_error("the terminal takes no keys");
      keys.remove_prefix(written);
    }
  }
  // Types a line and waits until the program has echoed it and taken it from the terminal.
  void typeLineAndWaitUntilTaken(const std::string& line) {
    type(line + "\n");
    waitFor(line + "\r\n");
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (int unread = 1; unread > 0 && std::chrono::steady_clock::now() < deadline;) {
      ioctl(terminal_, FIONREAD, &unread);
      if (unread > 0) usleep(1000);
    }
  }

  // Waits until the program has shown this text after what the waits before have passed; false when it never
  // does, or ends first.
  bool waitFor(std::string_view text) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
      if (const std::size_t found = screen_.find(text, seen_); found != screen_.npos) {
        seen_ = found + text.size();
        return true;
      }
      if (std::chrono::steady_clock::now() > deadline || !readSome(deadline)) {
        ADD_FAILURE() << "never shown: \"" << text << "\", after:\n" << screen_.substr(seen_);
        return false;
      }
    }
  }

  // What the program showed since the last wait that succeeded, up to its end.
  std::string rest() {
    while (readSome(std::chrono::steady_clock::now() + kPatience)) continue;
    return screen_.substr(seen_);
  }

  // Closes the terminal's other side, as a terminal window does when the user closes it.
  void hangUp() { close(std::exchange(master_, -1)); }

  // Waits for the end, and gives the exit status, or -1 when a signal ended it.
  int exitStatus() {
    const std::string ignored = rest();
    if (!status_) {
      int status = 0;
      waitpid(pid_, &status, 0);
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return *status_;
  }

  const std::string& screen() const { return screen_; }

 private:
  // False once the program has ended and all it showed is read.
  bool readSome(std::chrono::steady_clock::time_point deadline) {
    for (;;) {
      pollfd shown{master_, POLLIN, 0};
      const auto left =
          std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
      if (left.count() <= 0) return false;
      // The test holds the terminal open too, so the end shows as the program's end, not as a hang-up.
      const int ready = poll(&shown, 1, std::min<long>(left.count(), 50));
      if (ready > 0) {
        char bytes[4096];
        const ssize_t count = read(master_, bytes, sizeof bytes);
        if (count > 0) {
          screen_.append(bytes, count);
          return true;
        }
      }
      if (ready == 0 && hasEnded()) return false;
    }
  }

  bool hasEnded() {
    if (status_) return true;
    int status = 0;
    if (waitpid(pid_, &status, WNOHANG) != pid_) return false;
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return true;
  }

  int master_ = -1;
  int terminal_ = -1;
  pid_t pid_ = -1;
  std::optional<int> status_;
  std::string screen_;
  std::size_t seen_ = 0;
};

class PseudoTerminal : public Test {
 protected:
  // Runs a script in the folder, as the user would have done before.
  void prepare(const std::string& script) {
    setFileContents(folder_.path("prepare.scr"), script);
    const std::string command = "cd '" + folder_.path() + "' && '" + toSystemText(applicationFolder()) +
                                "/varipart-host' prepare.scr >prepare.out 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << fileContents(folder_.path("prepare.out"));
  }
  std::string file(std::string_view name) { return fileContents(folder_.path(name)); }

  TemporaryFolder folder_;
  TerminalProgram program_{folder_.path()};
};

TEST_F(PseudoTerminal, CtrlCCancelsTheWorkingCommandWholeAndThePromptComesBack) {
  // Ten circles, copied every 0.2 along the width: a width of 20000 makes a million copies.
  std::string script = "-BEDIT Row\n";
  for (int circle = 0; circle < 10; ++circle) script += "CIRCLE 0," + std::to_string(circle) + " 0.05\n";
  script += "BPARAMETER _Linear _Name Span _Label W 0,0 1,0 0.5,-2 1\nBACTION @Span _Array";
  for (int circle = 1; circle <= 10; ++circle) script += " CIRCLE#" + std::to_string(circle);
  script += " \"\" 0.2 3,3\nBCLOSE _Save\nINSERT Row 0,0 1 0\nSAVE row.kyd\n";
  prepare(script);

  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type("OPEN row.kyd\n");
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.typeLineAndWaitUntilTaken("PROPERTY INSERT#1 W 20000");
  program_.type(std::string(1, kCtrlC));
  EXPECT_TRUE(program_.waitFor("*Cancel*"));
  ASSERT_TRUE(program_.waitFor("Command: "));
  // Nothing of it is kept, not even a step to undo.
  program_.type("U\n");
  EXPECT_TRUE(program_.waitFor("Nothing to undo."));
  program_.type("PROPERTIES INSERT#1\n");
  EXPECT_TRUE(program_.waitFor("W = 1.0000"));
  ASSERT_TRUE(program_.waitFor("Command: "));
  // And Ctrl-C at the prompt is a cancel there.
  program_.type(std::string(1, kCtrlC));
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type("QUIT\n");
  EXPECT_EQ(program_.exitStatus(), 0) << program_.screen();
  EXPECT_THAT(program_.screen(), Not(HasSubstr("error:")));
}

TEST_F(PseudoTerminal, TheEndOfTheInputWithUnsavedChangesSaysSoAndFails) {
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type("CIRCLE 0,0 1\n");
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type(std::string(1, kCtrlD));
  ASSERT_TRUE(program_.waitFor("Discard the changes to this drawing? [Yes/No]: "));
  program_.type(std::string(1, kCtrlD));
  EXPECT_EQ(program_.exitStatus(), 1);
  EXPECT_EQ(program_.rest(),
            "\r\nerror: stdin:1: the input has ended, and the changes to this drawing were not saved\r\n");
}

TEST_F(PseudoTerminal, ATerminalThatHangsUpOnUnsavedChangesEndsTheProgramWithAFailure) {
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type("CIRCLE 0,0 1\n");
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.hangUp();
  EXPECT_EQ(program_.exitStatus(), 1);
}

TEST_F(PseudoTerminal, SaveAsksBeforeReplacingAnotherDrawingButNotItsOwnFile) {
  for (const char* line : {"CIRCLE 0,0 5", "SAVE ow.kyd", "NEW", "LINE 0,0 2,2 \"\"", "SAVE ow.kyd"}) {
    ASSERT_TRUE(program_.waitFor("Command: "));
    program_.type(line + std::string("\n"));
  }
  ASSERT_TRUE(program_.waitFor("ow.kyd exists. Replace it? [Yes/No] <No>: "));
  const std::string circle = file("ow.kyd");
  program_.type("\n");
  ASSERT_TRUE(program_.waitFor("Command: "));
  EXPECT_EQ(file("ow.kyd"), circle);

  program_.type("SAVE ow.kyd\n");
  ASSERT_TRUE(program_.waitFor("Replace it? [Yes/No] <No>: "));
  program_.type("Yes\n");
  // Now the file is this drawing's own, and so is the one that it was opened from, by any name.
  for (const char* line : {"ERASE _All \"\"", "SAVE ow.kyd", "OPEN ow.kyd", "CIRCLE 1,1 1", "SAVE ./ow.kyd",
                           "NEW", "DIALOGS _Off", "SAVE ow.kyd", "QUIT"}) {
    ASSERT_TRUE(program_.waitFor("Command: "));
    EXPECT_NE(file("ow.kyd"), circle);
    program_.type(line + std::string("\n"));
  }
  // With dialogs off, SAVE replaced it without a word, as in a script.
  EXPECT_EQ(program_.exitStatus(), 0);
  EXPECT_THAT(program_.screen(), Not(AnyOf(HasSubstr("error:"), HasSubstr("Discard"))));
  EXPECT_EQ(occurrences(program_.screen(), "exists."), 2);
}

TEST_F(PseudoTerminal, TheMessageBoxOfACommandTakesTheKeywordsOfItsQuestion) {
  ASSERT_TRUE(program_.waitFor("Command: "));
  program_.type("-BEDIT Door\n");
  for (const char* line : {"LINE 0,0 10,0 \"\"", "BCLOSE _Save"}) {
    ASSERT_TRUE(program_.waitFor("Block editor: "));
    program_.type(line + std::string("\n"));
  }
  ASSERT_TRUE(program_.waitFor("[Yes/No/Cancel] <Yes>: "));
  for (const char* line : {"INSERT Door 0,0 1 0", "LIST _All \"\"", "QUIT"}) {
    ASSERT_TRUE(program_.waitFor("Command: "));
    program_.type(line + std::string("\n"));
  }
  ASSERT_TRUE(program_.waitFor("Discard the changes"));
  program_.type("Yes\n");
  EXPECT_EQ(program_.exitStatus(), 0);
  EXPECT_THAT(program_.screen(), HasSubstr("INSERT#1"));
  EXPECT_THAT(program_.screen(), Not(HasSubstr("error:")));
}

}  // namespace
