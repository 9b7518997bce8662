// Where the wrappers have their six value sets: each is five members with consecutive DISPIDs.
#pragma once

#include "entities/parameters/ValueSet.h"
#include "ole/IDispatch.h"

struct ValueSetMembers {
  Quantity quantity;
  DISPID type;

  constexpr DISPID list() const { return type + 1; }
  constexpr DISPID increment() const { return type + 2; }
  constexpr DISPID minimum() const { return type + 3; }
  constexpr DISPID maximum() const { return type + 4; }
};

constexpr ValueSetMembers kLinearDistances{Quantity::kDistance, 12};
constexpr ValueSetMembers kPolarDistances{Quantity::kDistance, 15};
constexpr ValueSetMembers kPolarAngles{Quantity::kAngle, 20};
constexpr ValueSetMembers kHorizontalDistances{Quantity::kXDistance, 16};
constexpr ValueSetMembers kVerticalDistances{Quantity::kYDistance, 21};
constexpr ValueSetMembers kRotationAngles{Quantity::kAngle, 14};
