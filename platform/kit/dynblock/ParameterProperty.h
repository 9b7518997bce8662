// The properties of a parameter node, and the values that they can take.
#pragma once

#include <optional>

#include "kit/dynblock/OdDbBlockParameter.h"
#include "kit/dynblock/OdDbEvalVariant.h"

namespace dynblock {

enum class Quantity { kX, kY, kDistance, kDistanceX, kDistanceY, kAngle, kFlip, kVisibility, kLookup };

// The name of the quantity in lookup columns and among a reference's values.
const wchar_t* connectionOf(Quantity quantity);
// In any case.
std::optional<Quantity> quantityOf(std::wstring_view connection);

struct PropertyKey {
  OdDbEvalNodeId nodeId = 0;
  Quantity quantity = Quantity::kX;

  auto operator<=>(const PropertyKey&) const = default;
};

using PropertyValues = std::map<PropertyKey, OdDbEvalVariant>;

struct ParameterProperty {
  OdSmartPtr<OdDbBlockParameter> parameter;
  Quantity quantity;
  OdString name;
  OdString description;
  // The parameter's own; null for a quantity that has none.
  const OdDbBlockParamValueSet* valueSet = nullptr;

  PropertyKey key() const { return {parameter->nodeId(), quantity}; }
  OdDb::DwgDataType type() const;
  // Empty unless the values are a choice from a list. Those of a lookup property are its table's business.
  OdArray<OdDbEvalVariant> allowedValues() const;
  // The value as a reference keeps it: of the property's type and snapped to its value set. Nothing for one
  // that the property cannot take.
  std::optional<OdDbEvalVariant> accept(const OdDbEvalVariant& value) const;
};

// None for null.
OdArray<ParameterProperty> propertiesOf(const OdSmartPtr<OdDbBlockParameter>& parameter);
std::optional<ParameterProperty> findProperty(const OdDbEvalGraph& graph, const PropertyKey& key);

}  // namespace dynblock
