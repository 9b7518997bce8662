// The copies that a saved block holds for its array actions, so that it looks right without being evaluated.
#pragma once

#include "kit/db/OdDbDatabase.h"

// Appends them to model space, tagged as array copies, and answers them. They are as visible as their
// originals. Throws eTooManyObjects, before it makes any, when they would be more than a million, or hold
// more than two million objects and points.
OdDbObjectIdArray addArrayActionCopies(OdDbDatabase& database, const OdDbObjectIdArray& elementIds);
