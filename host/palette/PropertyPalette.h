// The property palette of one entity, as it stands when it is made.
#pragma once

#include "palette/PaletteRow.h"

namespace host {

class PropertyPalette {
 public:
  // `moduleEntry` may be null.
  PropertyPalette(const ComPtr<IDispatch>& object, const OPMDynamicPropertyMapEntry* moduleEntry);

  // Empty for an object that gives none.
  const OdString& typeName() const { return typeName_; }
  // By category, and in each by weight.
  const OdArray<PaletteRow>& rows() const { return rows_; }
  // Null when there is none. Names that users chose win over built-in ones, and the exact name over one in
  // another case.
  const PaletteRow* find(const OdString& name) const;

 private:
  OdString typeName_;
  OdArray<PaletteRow> rows_;
};

}  // namespace host
