// Standard input at a terminal, where Ctrl-C never ends the program. While a command works it asks for the
// user's break, which cancels that command at its next safe point, or else at its next question; while the
// program waits, it is the answer ^C. A terminal that hangs up breaks the command likewise, and then its
// input ends, so that the program ends as at the end of any input.
#pragma once

#include <signal.h>

#include <array>
#include <streambuf>

namespace host {

class TerminalInput final : public std::streambuf {
 public:
  TerminalInput();
  TerminalInput(const TerminalInput&) = delete;
  TerminalInput& operator=(const TerminalInput&) = delete;
  ~TerminalInput() override;

 private:
  int_type underflow() override;

  std::array<char, 4096> buffer_{};
  struct sigaction formerInterrupt_ = {};
  struct sigaction formerHangUp_ = {};
};

}  // namespace host
