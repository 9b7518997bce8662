#include "TerminalInput.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>

#include "base/Scope.h"
#include "base/UserBreak.h"

namespace host {

TerminalInput::TerminalInput() {
  struct sigaction askForBreak = {};
  askForBreak.sa_handler = [](int) { odRequestUserBreak(); };
  // The calls that a command makes are not cut short by the key.
  askForBreak.sa_flags = SA_RESTART;
  sigaction(SIGINT, &askForBreak, &formerInterrupt_);
  sigaction(SIGHUP, &askForBreak, &formerHangUp_);
}

TerminalInput::~TerminalInput() {
  sigaction(SIGHUP, &formerHangUp_, nullptr);
  sigaction(SIGINT, &formerInterrupt_, nullptr);
}

TerminalInput::int_type TerminalInput::underflow() {
  // The key is let through only while the program waits, so that none is lost between the test for a break
  // and the wait; one that comes while a line is read belongs to the work that the line starts.
  sigset_t interrupt, before;
  sigemptyset(&interrupt);
  sigaddset(&interrupt, SIGINT);
  pthread_sigmask(SIG_BLOCK, &interrupt, &before);
  const ScopeExit unblock([&] { pthread_sigmask(SIG_SETMASK, &before, nullptr); });
  sigset_t waiting = before;
  sigdelset(&waiting, SIGINT);

  bool cancelled = odTakeUserBreak();
  for (pollfd input{.fd = STDIN_FILENO, .events = POLLIN, .revents = 0}; !cancelled;) {
    if (ppoll(&input, 1, nullptr, &waiting) >= 0 || errno != EINTR) break;
    cancelled = odTakeUserBreak();
  }
  ssize_t length = 0;
  if (cancelled) {
    std::cout << '\n';  // the terminal has echoed the key, but no line break
    length = static_cast<ssize_t>(std::string_view("^C\n").copy(buffer_.data(), buffer_.size()));
  } else {
    length = read(STDIN_FILENO, buffer_.data(), buffer_.size());
  }
  if (length <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + length);
  return traits_type::to_int_type(buffer_.front());
}

}  // namespace host
