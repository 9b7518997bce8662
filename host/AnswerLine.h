// A line of input, taken apart into its answers as they are wanted.
#pragma once

#include "base/Types.h"

namespace host {

struct Answer {
  enum Kind { kText, kCancel, kUnclosedQuote, kTooLong };

  Kind kind = kText;
  OdString text;  // without its quotes
  bool quoted = false;

  // As it was typed.
  OdString spelling() const { return quoted ? L'"' + text + L'"' : text; }
};

class AnswerLine {
 public:
  AnswerLine() = default;
  explicit AnswerLine(OdString text);
  // Stands for a line too long to be held: its one answer is kTooLong.
  static AnswerLine tooLong();

  // Whether no answer is left; a comment is none.
  bool empty() const { return next_ == text_.size() || text_[next_] == L';'; }
  // Whether it never held anything but blanks.
  bool isBlank() const { return blank_; }
  // The line must not be empty.
  Answer take();
  Answer peek() const { return AnswerLine(*this).take(); }

 private:
  void skipBlanksFrom(std::size_t place);
  std::size_t closingQuote() const;

  OdString text_;
  std::size_t next_ = 0;
  bool blank_ = true;
  bool tooLong_ = false;
};

}  // namespace host
