// Distances and angles as the lookup and value-list dialogs show, read and store them.
#pragma once

#include <optional>

#include "entities/parameters/ValueSet.h"

// In the drawing's units and precision.
OdString formatQuantity(double value, Quantity quantity);
std::optional<double> readQuantity(std::wstring_view text, Quantity quantity);
// As typed: an angle keeps its whole turns.
std::optional<double> readRawQuantity(std::wstring_view text, Quantity quantity);

// "2.5000" becomes "2.5" and "3.0000" "3"; a text with an exponent keeps its zeros.
OdString cutZeros(OdString text);
// The short form in which a typed value is shown: in lower case, with its zeros cut.
OdString formatTyped(double value, Quantity quantity);

// The text under which a lookup table stores a number.
OdString formatNumber(double value);
