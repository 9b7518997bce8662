// The values of a list value set as a user types them: decimal numbers between commas.
#pragma once

#include <optional>

#include "base/Types.h"

// The next number at or after the position, which is left on the comma behind it or at the end of the text.
// Fields that are no number are passed over: "+ 7" and "-1.5" are numbers, ".5", "5." and "1e3" are not.
std::optional<double> readListNumber(std::wstring_view text, std::size_t& position);
