// The console's text: answers read from a script or a terminal, prompts and messages, and error lines.
#pragma once

#include <deque>
#include <iosfwd>
#include <optional>

#include "base/Types.h"

namespace host {

struct InputSource {
  std::istream& stream;
  OdString name;  // for error lines
  bool terminal = false;
  bool keepGoing = false;
};

class Console {
 public:
  Console(std::ostream& output, std::ostream& errors) : output_(output), errors_(errors) {}

  // Shows a text as it stands.
  void print(std::wstring_view text);
  // Shows it on a line of its own.
  void printLine(std::wstring_view text);
  void flush();

  // The next answer, without its quotes: empty for Enter, nothing for a cancel. Once a script has had an
  // error, or the input has ended, every question of the command is cancelled.
  std::optional<OdString> ask(std::wstring_view prompt);
  // Likewise, but all the answers that are left on the line, or else those of the next line that has any.
  std::optional<OdArray<OdString>> askLine(std::wstring_view prompt);

  // Prints the error line and skips the rest of the input line. A script has one such line to a command.
  void reportError(std::wstring_view what);
  bool isTerminal() const { return source_ && source_->terminal; }

  // The rest is for the command loop.
  void beginInput(const InputSource& source);
  // Whether the input has had no error.
  bool endInput();
  // As ask(), but nothing means that there will be no more commands, and a cancel is an empty text.
  std::optional<OdString> askCommand(std::wstring_view prompt);
  // The answers of this line come before the input's; those that the next command leaves over are dropped.
  void insertMacro(std::wstring_view line);

 private:
  struct Answer {
    enum Kind { kText, kCancel, kUnclosedQuote };

    Kind kind = kText;
    OdString text;
    bool quoted = false;
  };

  static std::deque<Answer> splitAnswers(std::wstring_view line);
  bool readLine();
  bool awaitAnswer(std::wstring_view prompt, bool emptyLineIsEnter);
  bool awaitCommandAnswer(std::wstring_view prompt, bool emptyLineIsEnter);
  std::optional<OdString> takeAnswer();
  std::deque<Answer>& pending() { return macro_.empty() ? line_ : macro_; }
  void endLine();

  std::ostream& output_;
  std::ostream& errors_;
  const InputSource* source_ = nullptr;
  std::deque<Answer> line_;
  std::deque<Answer> macro_;
  std::int64_t lineNumber_ = 0;
  int forcedCancels_ = 0;
  bool lineIsBlank_ = false;
  bool macroIsNew_ = false;
  bool cancelling_ = false;
  bool failed_ = false;
  bool atLineStart_ = true;
  bool justAnswered_ = false;
};

}  // namespace host
