// Distances and angles as the user reads them.
#pragma once

#include "base/Types.h"

// Values of LUNITS and AUNITS.
constexpr int kDegreeUnits = 0;
constexpr int kScientificUnits = 1;
constexpr int kRadianUnits = 3;

struct NumberFormat {
  int unit;
  int precision;
};

// Those of the working drawing; without one, those of a new drawing.
NumberFormat distanceFormat();
NumberFormat angleFormat();

OdString formatDistance(double distance, NumberFormat format = distanceFormat());
// As it is given, even beyond one turn.
OdString formatAngle(double angle, NumberFormat format = angleFormat());
