// The authoring elements of a drawing as text, for comparing what an edit session holds before and after.
#pragma once

#include <string>

#include "kit/db/OdDbDatabase.h"

// One line for each entity in model space: for an element all its values and links, for geometry its points.
// No id appears, and the lines are sorted, so a block that was saved and loaded again reads the same.
std::string describeElements(const OdDbDatabase& database);
