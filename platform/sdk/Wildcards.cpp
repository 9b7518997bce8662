#include "sdk/Wildcards.h"

#include <algorithm>

#include "base/Text.h"

namespace {

struct Token {
  enum Kind { kRun, kAny, kDigit, kLetter, kOther, kInSet, kNotInSet, kLiteral };

  Kind kind;
  // The literal character, or the members of the set.
  std::wstring_view characters;
};

struct Alternative {
  bool negated = false;
  OdArray<Token> tokens;
};

std::wstring_view take(std::wstring_view& pattern, std::size_t count) {
  const std::wstring_view taken = pattern.substr(0, count);
  pattern.remove_prefix(taken.size());
  return taken;
}

Token takeToken(std::wstring_view& pattern) {
  constexpr std::wstring_view kSigns = L"*?#@.";  // in the order of their kinds
  const std::wstring_view first = take(pattern, 1);
  if (const int sign = indexOf(kSigns, first[0]); sign >= 0) return {static_cast<Token::Kind>(sign)};
  if (first == L"`" && !pattern.empty()) return {Token::kLiteral, take(pattern, 1)};
  const std::size_t close = first == L"[" ? pattern.find(L']') : std::wstring_view::npos;
  if (close == std::wstring_view::npos) return {Token::kLiteral, first};
  const std::wstring_view members = take(pattern, close + 1).substr(0, close);
  return members.starts_with(L'~') ? Token{Token::kNotInSet, members.substr(1)}
                                   : Token{Token::kInSet, members};
}

OdArray<Alternative> parse(std::wstring_view pattern) {
  OdArray<Alternative> alternatives(1);
  while (!pattern.empty()) {
    Alternative& current = alternatives.back();
    if (pattern.front() == L',') {
      take(pattern, 1);
      alternatives.emplace_back();
    } else if (pattern.front() == L'~' && current.tokens.empty() && !current.negated) {
      take(pattern, 1);
      current.negated = true;
    } else {
      current.tokens.push_back(takeToken(pattern));
    }
  }
  return alternatives;
}

bool isInSet(wchar_t c, std::wstring_view members) {
  while (!members.empty()) {
    const std::wstring_view range = take(members, members.size() >= 3 && members[1] == L'-' ? 3 : 1);
    if (c >= range.front() && c <= range.back()) return true;
  }
  return false;
}

bool matches(const Token& token, wchar_t c) {
  constexpr wchar_t kFirstAccentedLetter = L'À';
  const bool isDigit = isInSet(c, L"0-9");
  const bool isLetter = isInSet(c, L"A-Za-z") || c >= kFirstAccentedLetter;
  switch (token.kind) {
    case Token::kDigit:
      return isDigit;
    case Token::kLetter:
      return isLetter;
    case Token::kOther:
      return !isDigit && !isLetter;
    case Token::kInSet:
    case Token::kLiteral:
      return isInSet(c, token.characters);
    case Token::kNotInSet:
      return !isInSet(c, token.characters);
    default:
      return true;
  }
}

// Only the latest run is ever lengthened, so no pattern takes more than quadratic time.
bool matches(const OdArray<Token>& tokens, std::wstring_view text) {
  auto next = tokens.begin();
  auto afterRun = tokens.begin();
  std::size_t runEnd = 0;
  for (std::size_t at = 0; at < text.size();) {
    if (next != tokens.end() && next->kind == Token::kRun) {
      afterRun = ++next;
      runEnd = at;
    } else if (next != tokens.end() && matches(*next, text[at])) {
      ++next;
      ++at;
    } else if (afterRun != tokens.begin()) {
      next = afterRun;
      at = ++runEnd;
    } else {
      return false;
    }
  }
  return std::all_of(next, tokens.end(), [](const Token& token) { return token.kind == Token::kRun; });
}

}  // namespace

bool kyutWcMatchEx(std::wstring_view text, std::wstring_view pattern, bool ignoreCase) {
  if (ignoreCase) return kyutWcMatchEx(toUpper(text), toUpper(pattern), false);
  const OdArray<Alternative> alternatives = parse(pattern);
  return std::any_of(alternatives.begin(), alternatives.end(), [&](const Alternative& alternative) {
    return matches(alternative.tokens, text) != alternative.negated;
  });
}
