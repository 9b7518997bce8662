/*
 * Implements the console fixture on top of a host that writes to two string streams, one for
 * output and one for errors. A run feeds a script to the host, then empties both streams: the
 * output is kept as the last output and the errors are given back, for the caller to treat as a
 * failure or to demand.
 */
#include "support/ConsoleTest.h"

#include <sstream>

#include "Host.h"
#include "kit/db/OdDbBlockTableRecord.h"

namespace {

std::string take(std::ostringstream& stream) {
  std::string text = stream.str();
  // Emptying the stream here keeps one run's text out of the next.
  stream.str({});
  return text;
}

// Gives the first text, then runs a function and gives the rest.
class InterruptedText : public std::streambuf {
 public:
  // Both texts are copied, since the buffer must point into memory that lives as long as it does.
  // The function must not be empty, or the rest would not be read.
  InterruptedText(std::string_view first, const std::function<void()>& between, std::string_view rest)
      : first_(first), between_(between), rest_(rest) {
    setg(first_.data(), first_.data(), first_.data() + first_.size());
  }

 protected:
  // Called when the characters at hand are used up. The first time it runs the function and moves
  // on to the rest; the second time the function is gone, which marks the end of the input.
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (!between_) return traits_type::eof();
    // Cleared before the call, so it runs only once, even if it throws.
    std::exchange(between_, {})();
    setg(rest_.data(), rest_.data(), rest_.data() + rest_.size());
    return rest_.empty() ? traits_type::eof() : traits_type::to_int_type(*gptr());
  }

 private:
  std::string first_;
  std::function<void()> between_;
  std::string rest_;
};

}  // namespace

struct ConsoleTest::Console {
  // Gives the error lines.
  std::string run(std::string_view script, bool keepGoing) {
    std::istringstream input{std::string(script)};
    return run(input, keepGoing);
  }
  std::string run(std::istream& input, bool keepGoing) {
    host.run({input, L"script", false, keepGoing});
    lastOutput = take(output);
    return take(errors);
  }
  // As a terminal's, the output and errors then take no memory as they are written, up to so many bytes.
  void makeRoomForText() {
    constexpr std::size_t kRoom = 1 << 20;
    for (std::ostringstream* stream : {&output, &errors}) {
      std::string room;
      // Moving the string into the stream hands over its reserved memory, here 1048576 bytes for
      // each stream.
      room.reserve(kRoom);
      stream->str(std::move(room));
    }
  }

  std::ostringstream output;
  std::ostringstream errors;
  std::string lastOutput;
  // Declared after the streams it writes to, so it is destroyed before them.
  host::Host host{output, errors};
};

ConsoleTest::ConsoleTest() : console_(std::make_unique<Console>()) {}

// Defined here because the header only declares Console, and destroying it needs the full type.
ConsoleTest::~ConsoleTest() = default;

std::string ConsoleTest::run(std::string_view script) {
  std::istringstream input{std::string(script)};
  return runInput(input);
}

std::string ConsoleTest::run(std::string_view first, const std::function<void()>& between,
                             std::string_view rest) {
  InterruptedText text(first, between, rest);
  std::istream input(&text);
  return runInput(input);
}

std::string ConsoleTest::runInput(std::istream& input) {
  constexpr std::size_t kShownOutput = 2000;
  const std::string errors = console_->run(input, false);
  const std::string& output = lastOutput();
  if (!errors.empty()) {
    // Shows the last 2000 bytes at most: of 5000 it skips 3000. The minimum keeps the subtraction
    // from wrapping when there is less.
    ADD_FAILURE() << errors << "after:\n"
                  << output.substr(output.size() - std::min(output.size(), kShownOutput));
  }
  return output;
}

std::string ConsoleTest::runFailing(std::string_view script) {
  std::string errors = console_->run(script, true);
  if (errors.empty()) ADD_FAILURE() << "no error in:\n" << script;
  return errors;
}

std::string ConsoleTest::runFailingWithin(std::string_view script,
                                          const std::function<void(const std::function<void()>&)>& within) {
  std::istringstream input{std::string(script)};
  const host::InputSource source{input, L"script", false, true};
  // The input and the room for text are set up before the caller's function starts, so a memory
  // limit it sets is not spent on them.
  console_->makeRoomForText();
  within([&] { console_->host.run(source); });
  console_->lastOutput = take(console_->output);
  return take(console_->errors);
}

std::string ConsoleTest::runAsCommand(const std::function<void()>& body, std::string_view answers) {
  std::istringstream input{std::string(answers)};
  console_->host.runAsCommand(body, {input, L"script", false, false});
  return take(console_->output) + take(console_->errors);
}

const std::string& ConsoleTest::lastOutput() const { return console_->lastOutput; }

OdDbDatabase& ConsoleTest::database() { return console_->host.database(); }

OdDbObjectId ConsoleTest::id(std::string_view name) { return console_->host.names().find(fromUtf8(name)); }

OdDbObjectId ConsoleTest::existingId(std::string_view name) {
  const OdDbObjectId found = id(name);
  if (found.isNull()) throw std::runtime_error("there is no " + std::string(name));
  return found;
}

int ConsoleTest::count(std::string_view dxfName) {
  const OdString wanted = fromUtf8(dxfName);
  int matches = 0;
  for (const OdDbObjectId entityId :
       database().getModelSpaceId().safeOpenObject<OdDbBlockTableRecord>()->entityIds()) {
    if (wanted.empty() || entityId.objectClass()->dxfName() == wanted) ++matches;
  }
  return matches;
}

host::Host& ConsoleTest::consoleHost() { return console_->host; }

void ConsoleTest::restart() {
  // The old host must be gone before the new one is made; assigning alone would have both alive
  // for a moment.
  console_.reset();
  console_ = std::make_unique<Console>();
}
