// Matching names against wildcard patterns.
#pragma once

#include "base/Types.h"

// In a pattern "*" is any run of characters, "?" any one, "#" a digit, "@" a letter and "." neither of the
// two; "[a-c]" is one of a set and "[~a-c]" one outside it; "`" takes the meaning from the next character.
// Commas part alternatives, and one that starts with "~" matches what the rest of it does not.
bool kyutWcMatchEx(std::wstring_view text, std::wstring_view pattern, bool ignoreCase);
