// The settings that belong to a drawing.
#pragma once

#include <span>

#include "kit/db/OdResBuf.h"

struct HeaderVariable {
  enum Lifetime { kSaved, kSession };

  const wchar_t* name;
  OdResBuf initial;
  // For a number.
  double minimum = -HUGE_VAL;
  double maximum = HUGE_VAL;
  Lifetime lifetime = kSaved;
  // For a whole number, unless empty: the only values of that range that it takes.
  std::span<const int> only = {};

  // eInvalidInput for a value of another type, or eValueOutOfRange.
  OdResult check(const OdResBuf& value) const;
  // A file may hold any value of the range; one that is not taken is read as the initial value.
  OdResBuf asRead(const OdResBuf& filed) const;
};

// The saved ones are filed in this order.
std::span<const HeaderVariable> headerVariables();
// The variable's place in that list, or -1; case is ignored.
int findHeaderVariable(std::wstring_view name);
