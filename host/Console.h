// The console's text: answers read from a script or a terminal, prompts and messages, and error lines.
#pragma once

#include <iosfwd>
#include <optional>

#include "AnswerLine.h"
#include "base/Scope.h"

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

  // The text of the next answer, on this line or a later one, which stays to be read.
  std::optional<OdString> peek();
  // Whether answers are left on the line that is being read.
  bool lineHasAnswers() { return source_ && !cancelling_ && !pending().empty(); }

  // While it lasts, or as `keep` says, answers keep the bytes of their line that are not UTF-8 (see
  // fromSystemText), as a file name must. Otherwise each shows as U+FFFD, as text that the drawing holds
  // does.
  ScopedValue<bool> keepingBytes(bool keep = true) { return {keepsBytes_, keep}; }

  // Prints the error line and skips the rest of the input line. A script has one such line to a command.
  void reportError(std::wstring_view what);
  // As reportError, where memory is so short that the line cannot be made; it takes none.
  void reportLackOfMemory();
  bool isTerminal() const { return source_ && source_->terminal; }
  // Whether the last reading met the end of the input, which at a terminal reading on may take back.
  bool inputHasEnded() const;
  // While it lasts, the end of the input at a question only cancels it, with no error line.
  ScopedValue<bool> endingQuietly() { return {endsQuietly_, true}; }

  // The rest is for the command loop.

  // Null while there is no input. The source must last until it is replaced.
  void setSource(const InputSource* source);
  // Whether the source is a script, and has had an error.
  bool hasFailed() const { return failed_; }
  // Nothing when there will be no more commands; empty for a cancel. At a terminal, where reading goes on
  // after Ctrl-D, the end of the input gives `atEnd` in place of a command, as if it had been typed, unless
  // the input has ended again since then with no line read.
  std::optional<OdString> askCommand(std::wstring_view prompt, std::wstring_view atEnd = {});
  // The answers of this line come before those of the input, until the next command has ended.
  void insertMacro(OdString line) { macro_ = AnswerLine(std::move(line)); }
  // What a command has left on its line is an error, and is not run.
  void refuseRestOfLine();
  // Or, after the user's break, it is dropped without a word.
  void dropRestOfLine() { line_ = macro_ = {}; }
  // False when the command was cancelled by an error.
  bool endCommand();

 private:
  enum class EmptyLine { kIsEnter, kIsSkipped };

  AnswerLine& pending() { return macro_.empty() ? line_ : macro_; }
  bool readLine();
  // The next answer, which must be pending.
  Answer take();
  bool readUntilAnswer(std::wstring_view prompt, EmptyLine emptyLine);
  bool awaitAnswer(std::wstring_view prompt, EmptyLine emptyLine);
  void echoAnswer(std::wstring_view spelling);
  void echo(std::wstring_view text);
  void endLine();
  OdString answered(OdString text) const;

  std::ostream& output_;
  std::ostream& errors_;
  const InputSource* source_ = nullptr;
  AnswerLine line_;
  AnswerLine macro_;
  std::int64_t lineNumber_ = 0;
  int forcedCancels_ = 0;
  bool cancelling_ = false;
  bool restOfLineUnread_ = false;  // of a line that was too long
  bool endGivenAsCommand_ = false;
  // An answer has been taken from the line that is being read.
  bool lineAnswered_ = false;
  bool failed_ = false;
  bool keepsBytes_ = false;
  bool endsQuietly_ = false;
  bool atLineStart_ = true;
  // The console itself has just ended a line, which serves a text that opens with a line break.
  bool lineBreakGiven_ = true;
};

}  // namespace host
