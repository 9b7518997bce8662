// Localised texts, and the libraries that they come from.
#pragma once

#include "base/Library.h"

// Open while the module is mapped; null when the library is missing.
extern HMODULE g_hKeywordLib;  // keywords and the local names of commands
extern HMODULE g_hPromptLib;   // prompts and messages
extern HMODULE g_hDialogLib;   // dialog templates and palette texts

// A text by its id, with the built-in text that serves when the library lacks it:
//
//   constexpr CTzResString kNoBlocks{4109, L"\n未找到块。"};
//   kyedPrompt(kNoBlocks.load());
struct CTzResString {
  std::uint32_t id = 0;
  const wchar_t* defaultText = L"";

  OdString load() const { return loadFrom(g_hPromptLib); }
  OdString loadKeyword() const { return loadFrom(g_hKeywordLib); }
  OdString loadFrom(HMODULE library) const;
};
