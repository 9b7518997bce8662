#include "common/CTzResString.h"

HMODULE g_hKeywordLib = nullptr;
HMODULE g_hPromptLib = nullptr;
HMODULE g_hDialogLib = nullptr;

OdString CTzResString::loadFrom(HMODULE library) const {
  OdString text = LoadStringW(library, id);
  return text.empty() && defaultText ? defaultText : text;
}
