// The plain questions of the command line. Enter answers the empty text, a cancel nothing.
#pragma once

#include <optional>

#include "common/CTzResString.h"

// The global keyword, spelled as listed.
std::optional<OdString> askKeyword(std::wstring_view prompt, const CTzResString& keywords);

std::optional<OdString> askText(std::wstring_view prompt);
// Without the blanks at its ends.
std::optional<OdString> askName(const CTzResString& prompt);
