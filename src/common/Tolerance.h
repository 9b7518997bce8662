// Comparing numbers that carry rounding errors.
#pragma once

// The tolerance of coordinates, distances and angles.
constexpr double kTolerance = 1e-10;

// Within `tolerance` of each other; with a tolerance below 1e-7, also relative to the larger magnitude.
// A difference that is not a number counts as equal.
bool equalWithTol(double a, double b, double tolerance = kTolerance);

// 0, 1 or -1.
int compareWithTol(double a, double b, double tolerance = kTolerance);

inline bool exceeds(double a, double b) { return compareWithTol(a, b) > 0; }
inline bool liesBelow(double a, double b) { return compareWithTol(a, b) < 0; }

// The same direction in [0, 2π), where an angle that misses a whole turn only by rounding is 0.
double reducedAngle(double angle);
