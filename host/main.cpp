#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>

#include "Host.h"
#include "TerminalInput.h"

namespace {

enum ExitStatus { kSuccess = 0, kFailure = 1, kBadArguments = 2 };

constexpr std::string_view kUsage = "usage: varipart-host [--keep-going] [SCRIPT]\n";
constexpr std::string_view kHelp =
    "Runs the commands of SCRIPT, or of standard input, on a drawing of its own; with --keep-going a script\n"
    "goes on after an error. At the command prompt, HELP lists the commands and HELP name tells of one.\n"
    "README.md, docs/host.md and docs/commands.md tell the rest.\n";

struct Arguments {
  const char* script = nullptr;
  bool keepGoing = false;
  bool help = false;
};

std::optional<Arguments> parseArguments(std::span<char*> words) {
  Arguments arguments;
  for (const std::string_view word : words) {
    if (word == "--keep-going") {
      arguments.keepGoing = true;
    } else if (word == "--help") {
      arguments.help = true;
    } else if (word.starts_with('-') || arguments.script) {
      return std::nullopt;
    } else {
      arguments.script = word.data();
    }
  }
  return arguments;
}

ExitStatus run(const host::InputSource& source) {
  try {
    if (!host::Host(std::cout, std::cerr).run(source)) return kFailure;
    if (std::cout.flush()) return kSuccess;
    std::cerr << "error: cannot write the output\n";
  } catch (const std::bad_alloc&) {
    std::cerr << "error: not enough memory to go on\n";
  } catch (const std::exception& error) {
    std::cerr << "error: " << error.what() << '\n';
  }
  return kFailure;
}

ExitStatus runStandardInput(bool keepGoing) {
  if (!isatty(STDIN_FILENO)) return run({std::cin, L"stdin", false, keepGoing});
  host::TerminalInput keyboard;
  std::istream input(&keyboard);
  return run({input, L"stdin", true});
}

}  // namespace

int main(int argc, char* argv[]) {
  // The file layer keeps the signal of the limit of the file size from ending a save. Ignored, it does not
  // end the program for any other file either, such as the output; that write fails and says so.
  std::signal(SIGXFSZ, SIG_IGN);
  // The console flushes by itself before it waits.
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  const std::optional<Arguments> arguments = parseArguments({argv + 1, argv + argc});
  if (!arguments || arguments->help) {
    if (!arguments) {
      std::cerr << kUsage;
      return kBadArguments;
    }
    std::cout << kUsage << kHelp;
    return kSuccess;
  }
  if (!arguments->script) return runStandardInput(arguments->keepGoing);

  errno = 0;
  std::ifstream script(arguments->script, std::ios::binary);
  const int openError = errno;
  if (std::error_code ignored; !script || std::filesystem::is_directory(arguments->script, ignored)) {
    // The same reasons as OPEN gives.
    const std::string reason = script           ? "it is a folder"
                               : openError != 0 ? std::generic_category().message(openError)
                                                : "it cannot be opened";
    std::cerr << "error: cannot read the script \"" << arguments->script << "\": " << reason << '\n';
    return kBadArguments;
  }
  return run({script, fromSystemText(arguments->script), false, arguments->keepGoing});
}
