// The values set on a reference, as its extension dictionary keeps them: one record for each parameter, named
// by its node id, that holds pairs of a connection's name and a value.
#pragma once

#include "kit/dynblock/ParameterProperty.h"

namespace dynblock {

// As they are stored, whether or not the block's graph still knows them.
PropertyValues readReferenceValues(const OdDbObject& reference);
// The object that holds them, if any. Every write makes a new one, so the same id means the same values.
OdDbObjectId referenceValuesId(const OdDbObject& reference);
// Replaces them all. The reference is open for write.
void writeReferenceValues(OdDbObject& reference, const PropertyValues& values);

}  // namespace dynblock
