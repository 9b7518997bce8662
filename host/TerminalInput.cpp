#include "TerminalInput.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>
#include <string_view>

#include "base/Scope.h"

namespace host {

TerminalInput::int_type TerminalInput::underflow() {
  // Only while waiting: a command that is at work can still be stopped the hard way.
  struct sigaction interruptReading = {}, former = {};
  interruptReading.sa_handler = [](int) {};
  sigaction(SIGINT, &interruptReading, &former);
  const ScopeExit restore([&] { sigaction(SIGINT, &former, nullptr); });

  ssize_t length = read(STDIN_FILENO, buffer_.data(), buffer_.size());
  if (length < 0 && errno == EINTR) {
    std::cout << '\n';  // the terminal has echoed the key, but no line break
    length = static_cast<ssize_t>(std::string_view("^C\n").copy(buffer_.data(), buffer_.size()));
  }
  if (length <= 0) return traits_type::eof();
  setg(buffer_.data(), buffer_.data(), buffer_.data() + length);
  return traits_type::to_int_type(buffer_.front());
}

}  // namespace host
