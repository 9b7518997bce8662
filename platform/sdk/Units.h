// Distances and angles as text, in the units of the working drawing.
#pragma once

#include <optional>

#include "kit/db/NumberFormat.h"
#include "kit/ge/Geometry.h"

// For a unit format or a precision: the drawing's own (LUNITS, LUPREC, AUNITS, AUPREC).
constexpr int kCurrentUnits = -1;

OdString kydbRToS(double distance, int unit = kCurrentUnits, int precision = kCurrentUnits);
// Reads plain decimals and exponents in every unit format.
std::optional<double> kydbDisToF(std::wstring_view text, int unit = kCurrentUnits);

// These two bring the angle into one turn; the raw forms do not.
OdString kydbAngToS(double angle, int unit = kCurrentUnits, int precision = kCurrentUnits);
std::optional<double> kydbAngToF(std::wstring_view text, int unit = kCurrentUnits);
OdString kydbRawAngToS(double angle, int unit = kCurrentUnits, int precision = kCurrentUnits);
std::optional<double> kydbRawAngToF(std::wstring_view text, int unit = kCurrentUnits);

// The direction from one point to another, in [0, 2π).
inline double kyutAngle(const OdGePoint3d& from, const OdGePoint3d& to) { return (to - from).angle(); }
