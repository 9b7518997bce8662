// The two origins of the palette's rows. Both are reached through component interfaces alone, and a row that
// is hidden, nameless or cannot be read is left out.
#pragma once

#include "palette/PaletteRow.h"

namespace host {

// The members of an automation object, as far as `describer` has IOPMPropertyExtension and shows them. A
// point becomes a row for each element; any other array is left to the property sources.
void addMemberRows(OdArray<PaletteRow>& rows, const ComPtr<IDispatch>& object,
                   const ComPtr<IUnknown>& describer);

// What a property source has for an automation object.
void addSourceRows(OdArray<PaletteRow>& rows, const ComPtr<IDispatch>& object, IPropertySource& source);

}  // namespace host
