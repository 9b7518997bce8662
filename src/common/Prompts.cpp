/*
 * Puts questions through the input calls and folds their result codes into optionals.
 */
#include "common/Prompts.h"

#include "base/Text.h"
#include "sdk/Input.h"

std::optional<OdString> askKeyword(std::wstring_view prompt, const CTzResString& keywords) {
  if (kyedInitGet(0, keywords.loadKeyword()) != RTNORM) return std::nullopt;
  OdString keyword;
  const int result = kyedGetKword(prompt, keyword);
  // A bare Enter arrives as RTNONE and must count as an answer, not as a cancel.
  return result == RTNORM || result == RTNONE ? std::optional(keyword) : std::nullopt;
}

std::optional<OdString> askText(std::wstring_view prompt) {
  OdString text;
  return kyedGetString(prompt, text) == RTNORM ? std::optional(text) : std::nullopt;
}

std::optional<OdString> askName(const CTzResString& prompt) {
  const auto text = askText(prompt.load());
  // Blanks alone become the empty text.
  return text ? std::optional(trimmed(*text)) : std::nullopt;
}
