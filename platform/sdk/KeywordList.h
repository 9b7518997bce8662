// The keywords that a prompt takes, and the ways in which they may be typed.
#pragma once

#include "base/Types.h"

class KeywordList {
 public:
  KeywordList() = default;
  // "Local Words _Global Words", paired by position. Without the second half, the words are both.
  explicit KeywordList(std::wstring_view list);

  // The place of the keyword that an answer means, or -1. "_x" is looked for among the globals and "x" among
  // the locals, in any case: first as a whole word, then as a word's capitals, then as a beginning that holds
  // all of those.
  int find(std::wstring_view answer) const;
  const OdString& global(int index) const { return globals_.at(index); }
  bool empty() const { return globals_.empty(); }
  const OdArray<OdString>& globals() const { return globals_; }

 private:
  OdArray<OdString> locals_;
  OdArray<OdString> globals_;
};
