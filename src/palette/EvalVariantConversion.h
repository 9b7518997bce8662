// Between the values of dynamic properties and those of automation.
#pragma once

#include "kit/dynblock/OdDbEvalVariant.h"
#include "ole/Variant.h"

// VT_EMPTY for a type that the palette cannot show.
VARTYPE valueTypeOf(OdDb::DwgDataType type);

// An 8-bit integer widens to 32 bits.
VARIANT toVariant(const OdDbEvalVariant& value);
// Nothing when the value does not convert to that type.
std::optional<OdDbEvalVariant> toEvalVariant(const VARIANT& value, OdDb::DwgDataType type);
