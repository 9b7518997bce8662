/*
 * Compares doubles by their absolute difference first and, for tight tolerances, by the relative
 * one.
 */
#include "common/Tolerance.h"

#include <algorithm>
#include <cmath>

#include "kit/ge/Geometry.h"

bool equalWithTol(double a, double b, double tolerance) {
  constexpr double kRelativeBelow = 1e-7;
  const double difference = std::abs(a - b);
  if (!(difference > tolerance)) return true;
  // With 1e-10, 1000000 and 1000000.00001 are equal: they differ by 1e-5, but relatively by 1e-11.
  return tolerance < kRelativeBelow && !(difference / std::max(std::abs(a), std::abs(b)) > tolerance);
}

int compareWithTol(double a, double b, double tolerance) {
  if (equalWithTol(a, b, tolerance)) return 0;
  return a - b > tolerance ? 1 : -1;
}

double reducedAngle(double angle) {
  const double direction = withinOneTurn(angle);
  return equalWithTol(direction, kTwoPi) ? 0 : direction;
}
