#include "Console.h"

#include <algorithm>
#include <istream>
#include <ostream>
#include <tuple>
#include <utility>

#include "base/Format.h"
#include "base/Text.h"

namespace host {
namespace {

// A command that goes on asking after so many cancels will never stop by itself.
constexpr int kMostForcedCancels = 1000;
constexpr std::size_t kLongestError = 1000;
// A longer line is refused rather than held, so that no input can use up the memory.
constexpr std::size_t kLongestLine = std::size_t{1} << 24;

// Typed text whose bytes were carried as they came: a broken sequence shows as one U+FFFD, as it does in any
// other text that is read as UTF-8.
OdString asReadAsUtf8(std::wstring_view text) { return fromUtf8(toSystemText(text)); }

std::wstring_view problemOf(Answer::Kind kind) {
  return kind == Answer::kTooLong ? L"the line is longer than 16 MiB" : L"a quote is not closed";
}

// As std::getline, but it stops at kLongestLine bytes, sets `cut` and leaves the rest of that line unread.
bool readLineUpTo(std::istream& input, std::string& bytes, bool& cut) {
  std::streambuf& buffer = *input.rdbuf();
  bool any = false;
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    any = true;
    if (c == '\n') return true;
    if (bytes.size() == kLongestLine) return cut = true;
    bytes.push_back(static_cast<char>(c));
  }
  input.setstate(std::ios::eofbit);
  return any;
}

// Skips what is left of a line; false at the end of the input.
bool skipLine(std::istream& input) {
  std::streambuf& buffer = *input.rdbuf();
  for (int c = buffer.sbumpc(); c != std::char_traits<char>::eof(); c = buffer.sbumpc()) {
    if (c == '\n') return true;
  }
  input.setstate(std::ios::eofbit);
  return false;
}

// A long line loses the middle of its longest quoted part, which is mostly a path, so that what went wrong
// stays whole; only a reason that is too long by itself is cut at its end.
OdString asOneLine(std::wstring_view text) {
  constexpr std::wstring_view kLeftOut = L"\u2026";
  OdString line(text);
  std::ranges::replace_if(
      line, [](wchar_t c) { return c < L' '; }, L' ');
  line = trimmed(line);
  if (line.size() <= kLongestError) return line;
  std::size_t longest = 0, longestSize = 0;
  for (std::size_t open = line.find(L'"'); open != line.npos;) {
    const std::size_t close = line.find(L'"', open + 1);
    if (close == line.npos) break;
    if (close - open - 1 > longestSize)
      std::tie(longest, longestSize) = std::pair(open + 1, close - open - 1);
    open = line.find(L'"', close + 1);
  }
  const std::size_t excess = line.size() - kLongestError + kLeftOut.size();
  if (longestSize > excess) {
    const std::size_t kept = longestSize - excess;
    line.replace(longest + (kept + 1) / 2, excess, kLeftOut);
  }
  return line.size() <= kLongestError ? line : line.substr(0, kLongestError - 3) + L"...";
}

}  // namespace

void Console::print(std::wstring_view text) {
  if (text.empty()) return;
  if (std::exchange(lineBreakGiven_, false) && text.front() == L'\n') text.remove_prefix(1);
  if (text.empty()) return;
  output_ << toUtf8(text);
  atLineStart_ = text.back() == L'\n';
}

void Console::printLine(std::wstring_view text) {
  endLine();
  echo(text);
}

void Console::flush() { output_.flush(); }

void Console::echo(std::wstring_view text) {
  output_ << toUtf8(text) << '\n';
  atLineStart_ = lineBreakGiven_ = true;
}

void Console::endLine() {
  if (!atLineStart_) echo({});
}

std::optional<OdString> Console::ask(std::wstring_view prompt) {
  while (awaitAnswer(prompt, EmptyLine::kIsEnter)) {
    Answer answer = pending().empty() ? Answer() : take();
    echoAnswer(answer.spelling());
    if (answer.kind == Answer::kText) return answered(std::move(answer.text));
    if (answer.kind == Answer::kCancel) break;
    reportError(problemOf(answer.kind));
  }
  return std::nullopt;
}

std::optional<OdArray<OdString>> Console::askLine(std::wstring_view prompt) {
  while (awaitAnswer(prompt, EmptyLine::kIsSkipped)) {
    OdArray<OdString> texts, spellings;
    Answer answer;
    while (answer.kind == Answer::kText && !pending().empty()) {
      answer = take();
      texts.push_back(answered(answer.text));
      spellings.push_back(answer.spelling());
    }
    echoAnswer(join(spellings, L" "));
    if (answer.kind == Answer::kText) return texts;
    if (answer.kind == Answer::kCancel) break;
    reportError(problemOf(answer.kind));
  }
  return std::nullopt;
}

std::optional<OdString> Console::peek() {
  if (!source_ || cancelling_ || !readUntilAnswer({}, EmptyLine::kIsSkipped)) return std::nullopt;
  return answered(pending().peek().text);
}

std::optional<OdString> Console::askCommand(std::wstring_view prompt, std::wstring_view atEnd) {
  while (!failed_ || source_->keepGoing) {
    // A script gets no prompt that it has no answer for.
    if (isTerminal()) print(prompt);
    if (!readUntilAnswer(prompt, EmptyLine::kIsSkipped)) {
      if (atEnd.empty() || !isTerminal() || std::exchange(endGivenAsCommand_, true)) break;
      source_->stream.clear();
      echo(atEnd);
      return OdString(atEnd);
    }
    if (!isTerminal()) print(prompt);
    Answer answer = take();
    echoAnswer(answer.spelling());
    if (answer.kind == Answer::kCancel) return OdString();
    if (answer.kind == Answer::kUnclosedQuote || answer.kind == Answer::kTooLong) {
      reportError(problemOf(answer.kind));
      endCommand();
    } else if (!answer.text.empty()) {
      return answered(std::move(answer.text));
    }
  }
  return std::nullopt;
}

// Shows the prompt; false when the question must be cancelled.
bool Console::awaitAnswer(std::wstring_view prompt, EmptyLine emptyLine) {
  if (!source_) return false;
  if (cancelling_) {
    if (++forcedCancels_ > kMostForcedCancels) throw std::runtime_error("the command cannot be cancelled");
    return false;
  }
  print(prompt);
  if (readUntilAnswer(prompt, emptyLine)) return true;
  if (!endsQuietly_) reportError(L"the input ended inside a command");
  cancelling_ = true;
  return false;
}

// False at the end of the input. Otherwise an answer is pending, or an empty line has been read for Enter.
bool Console::readUntilAnswer(std::wstring_view prompt, EmptyLine emptyLine) {
  while (pending().empty()) {
    if (!readLine()) return false;
    if (line_.isBlank() && emptyLine == EmptyLine::kIsEnter) break;
    if (line_.empty() && isTerminal()) print(prompt);
  }
  return true;
}

bool Console::readLine() {
  std::istream& input = source_->stream;
  if (input.rdbuf()->in_avail() <= 0) flush();
  // As for std::getline, the end of the input stays the end, also at a terminal until askCommand reads on.
  if (!input.good()) return false;
  if (std::exchange(restOfLineUnread_, false) && !skipLine(input)) return false;
  std::string bytes;
  if (!readLineUpTo(input, bytes, restOfLineUnread_)) return false;
  ++lineNumber_;
  endGivenAsCommand_ = lineAnswered_ = false;
  line_ = restOfLineUnread_ ? AnswerLine::tooLong() : AnswerLine(fromSystemText(bytes));
  if (isTerminal()) atLineStart_ = lineBreakGiven_ = true;
  return true;
}

Answer Console::take() {
  if (!macro_.empty()) return macro_.take();
  lineAnswered_ = true;
  return line_.take();
}

OdString Console::answered(OdString text) const { return keepsBytes_ ? text : asReadAsUtf8(text); }

void Console::echoAnswer(std::wstring_view spelling) {
  const bool justTyped = isTerminal() && atLineStart_;
  if (!justTyped) echo(asReadAsUtf8(spelling));
}

void Console::reportError(std::wstring_view what) {
  line_ = macro_ = {};
  if (cancelling_) return;
  endLine();
  flush();
  const OdString place = source_ ? formatText(L"%s:%d: ", source_->name, lineNumber_) : OdString();
  errors_ << toUtf8(L"error: " + place + asOneLine(what) + L"\n") << std::flush;
  if (source_ && !source_->terminal) failed_ = cancelling_ = true;
}

bool Console::inputHasEnded() const { return source_ && !source_->stream.good(); }

void Console::reportLackOfMemory() {
  line_ = macro_ = {};
  if (cancelling_) return;
  endLine();
  flush();
  errors_ << "error: not enough memory, not even to say which command it took back\n" << std::flush;
  if (source_ && !source_->terminal) failed_ = cancelling_ = true;
}

void Console::setSource(const InputSource* source) {
  endCommand();
  flush();
  source_ = source;
  line_ = {};
  lineNumber_ = 0;
  restOfLineUnread_ = endGivenAsCommand_ = lineAnswered_ = failed_ = false;
}

void Console::refuseRestOfLine() {
  // A line that a command has only looked ahead at is the next command's.
  if (!source_ || cancelling_ || !lineAnswered_ || line_.empty()) return;
  // A quoted answer is named as it was typed, and the empty one as what it stands for.
  const Answer left = line_.peek();
  const OdString named = !left.quoted        ? L'"' + left.text + L'"'
                         : left.text.empty() ? OdString(L"an Enter (\"\")")
                                             : left.spelling();
  reportError(formatText(L"the command has ended, and %s is left on its line", named));
}

bool Console::endCommand() {
  endLine();
  macro_ = {};
  forcedCancels_ = 0;
  return !std::exchange(cancelling_, false);
}

}  // namespace host
