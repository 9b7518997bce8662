#include "sdk/KeywordList.h"

#include <algorithm>

#include "base/Text.h"

namespace {

OdArray<OdString> wordsOf(std::wstring_view text) {
  if (text.empty()) return {};
  OdArray<OdString> words = split(text, L' ');
  std::erase(words, OdString());
  return words;
}

OdString capitalsOf(std::wstring_view word) {
  OdString capitals(word);
  std::erase_if(capitals, [](wchar_t c) { return c < L'A' || c > L'Z'; });
  return capitals;
}

bool isAbbreviation(std::wstring_view word, std::wstring_view typed) {
  return equalsIgnoreCase(capitalsOf(word), typed);
}

bool isBeginning(std::wstring_view word, std::wstring_view typed) {
  return startsWithIgnoreCase(word, typed) && capitalsOf(word.substr(typed.size())).empty();
}

}  // namespace

KeywordList::KeywordList(std::wstring_view list) {
  const std::size_t divide = std::min(list.starts_with(L'_') ? 0 : list.find(L" _"), list.size());
  locals_ = wordsOf(list.substr(0, divide));
  if (divide < list.size()) globals_ = wordsOf(list.substr(list.find(L'_', divide) + 1));
  for (std::size_t i = globals_.size(); i < locals_.size(); ++i) globals_.push_back(locals_[i]);
}

int KeywordList::find(std::wstring_view answer) const {
  const bool global = answer.starts_with(L'_');
  if (global) answer.remove_prefix(1);
  if (answer.empty()) return -1;
  const OdArray<OdString>& words = global ? globals_ : locals_;
  for (const auto means : {&equalsIgnoreCase, &isAbbreviation, &isBeginning}) {
    for (int i = 0; i < countOf(words); ++i) {
      if (means(words[i], answer)) return i;
    }
  }
  return -1;
}
