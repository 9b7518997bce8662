// Standard input at a terminal, where Ctrl-C at a prompt is the answer ^C and does not end the program.
#pragma once

#include <array>
#include <streambuf>

namespace host {

class TerminalInput final : public std::streambuf {
 private:
  int_type underflow() override;

  std::array<char, 4096> buffer_{};
};

}  // namespace host
