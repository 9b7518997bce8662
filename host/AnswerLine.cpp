#include "AnswerLine.h"

#include "base/Text.h"

namespace host {
namespace {

// A script may open with a byte-order mark, and its lines may end in a carriage return.
bool isSeparator(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\uFEFF'; }

}  // namespace

AnswerLine::AnswerLine(OdString text) : text_(std::move(text)) {
  skipBlanksFrom(0);
  blank_ = next_ == text_.size();
}

AnswerLine AnswerLine::tooLong() {
  AnswerLine line(L"...");
  line.tooLong_ = true;
  return line;
}

Answer AnswerLine::take() {
  if (tooLong_) {
    next_ = text_.size();
    return {Answer::kTooLong, text_};
  }
  const std::size_t start = next_;
  if (text_[start] != L'"') {
    std::size_t end = start;
    while (end < text_.size() && !isSeparator(text_[end])) ++end;
    skipBlanksFrom(end);
    OdString word = text_.substr(start, end - start);
    return {equalsIgnoreCase(word, L"^C") ? Answer::kCancel : Answer::kText, std::move(word)};
  }
  const std::size_t end = closingQuote();
  if (end == text_.npos) {
    next_ = text_.size();
    return {Answer::kUnclosedQuote, text_.substr(start)};
  }
  skipBlanksFrom(end + 1);
  return {Answer::kText, text_.substr(start + 1, end - start - 1), true};
}

void AnswerLine::skipBlanksFrom(std::size_t place) {
  next_ = place;
  while (next_ < text_.size() && isSeparator(text_[next_])) ++next_;
}

// Only a quote at the end of a word closes, so a text may have quotes in it.
std::size_t AnswerLine::closingQuote() const {
  std::size_t quote = next_;
  do {
    quote = text_.find(L'"', quote + 1);
  } while (quote != text_.npos && quote + 1 < text_.size() && !isSeparator(text_[quote + 1]));
  return quote;
}

}  // namespace host
