// The kinds of parameter and action that a user can ask for.
#pragma once

#include <cstdint>

enum class ParameterKind : std::int32_t {
  kNone = 0,
  kPoint = 1,
  kLinear = 2,
  kPolar = 3,
  kXY = 4,
  kRotation = 5,
  kAlignment = 6,
  kFlip = 7,
  kVisibility = 8,
  kLookup = 9,
  kBasePoint = 10,
};

enum class ActionKind : std::int32_t {
  kNone = 0,
  kMove = 1,
  kScale = 2,
  kStretch = 3,
  kPolarStretch = 4,
  kRotate = 5,
  kFlip = 6,
  kArray = 7,
  kLookup = 8,
};
