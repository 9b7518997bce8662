/*
 * Turns a parameter node into the list of properties it offers, and decides which values each of
 * them takes. propertiesOf() picks the quantities by the parameter's class and ties each to its
 * value set, which accept() then relies on for angles and distances. A quantity's connection name
 * is its stable spelling outside the code, and the two lookups here convert between them.
 */
#include "kit/dynblock/ParameterProperty.h"

#include "base/Text.h"
#include "kit/dynblock/DynamicBlockNames.h"

namespace dynblock {

namespace {

// In the order of Quantity.
constexpr std::array kConnections{kUpdatedX,         kUpdatedY,         kUpdatedDistance,
                                  kUpdatedDistanceX, kUpdatedDistanceY, kUpdatedAngle,
                                  kUpdatedFlip,      kVisibilityState,  kLookupString};

// Text, infinities and NaN give nothing, so what accept() snaps is a real number. Integers are
// widened to double.
std::optional<double> finiteNumberOf(const OdDbEvalVariant& value) {
  return std::visit(
      []<class T>(const T& held) -> std::optional<double> {
        // Decided at compile time, since std::isfinite cannot be instantiated for a string.
        if constexpr (std::is_arithmetic_v<T>) {
          if (std::isfinite(held)) return static_cast<double>(held);
        }
        return std::nullopt;
      },
      value.value);
}

bool isLength(double distance) { return distance > OdGeContext::gTol; }

}  // namespace

// The enumerator is the index, so a new Quantity needs its name at the same place in the table.
const wchar_t* connectionOf(Quantity quantity) { return kConnections[static_cast<std::size_t>(quantity)]; }

std::optional<Quantity> quantityOf(std::wstring_view connection) {
  for (int index = 0; index < countOf(kConnections); ++index) {
    if (equalsIgnoreCase(connection, kConnections[index])) return static_cast<Quantity>(index);
  }
  return std::nullopt;
}

OdDb::DwgDataType ParameterProperty::type() const {
  if (quantity == Quantity::kFlip) return OdDb::kDwgInt16;
  return quantity == Quantity::kVisibility || quantity == Quantity::kLookup ? OdDb::kDwgText : OdDb::kDwgReal;
}

OdArray<OdDbEvalVariant> ParameterProperty::allowedValues() const {
  // The entries are 16-bit integers, the same type that accept() stores for a flip.
  if (quantity == Quantity::kFlip) return {{std::int16_t{0}}, {std::int16_t{1}}};
  OdArray<OdDbEvalVariant> values;
  if (const auto visibility = parameter.as<OdDbBlockVisibilityParameter>()) {
    for (const auto& state : visibility->states) values.push_back({state.name});
  } else if (valueSet && valueSet->useValueList) {
    // Without a value list the result stays empty, even if the value set restricts the value in
    // other ways.
    for (const double entry : valueSet->valueList) values.push_back({entry});
  }
  return values;
}

std::optional<OdDbEvalVariant> ParameterProperty::accept(const OdDbEvalVariant& value) const {
  // Text is never snapped: it is in the list or refused. The list of a lookup property is empty
  // here, so it accepts nothing.
  if (type() == OdDb::kDwgText) return contains(allowedValues(), value) ? std::optional(value) : std::nullopt;

  const std::optional<double> number = finiteNumberOf(value);
  if (!number) return std::nullopt;
  switch (quantity) {
    // Coordinates have no value set, so there is nothing to snap to, and negative ones are fine.
    case Quantity::kX:
    case Quantity::kY:
      return OdDbEvalVariant{*number};
    case Quantity::kAngle:
      return OdDbEvalVariant{valueSet->snapAngle(*number)};
    case Quantity::kFlip:
      // Compared before the cast, which would otherwise cut 0.5 down to 0 and accept it. A real
      // 1.0 passes and is kept as the integer 1.
      if (*number != 0 && *number != 1) return std::nullopt;
      return OdDbEvalVariant{static_cast<std::int16_t>(*number)};
    default:
      // Both the request and the result must be longer than the tolerance. A request of -5 is
      // refused even if the nearest permitted value is 10, and so is one that snaps to 0.
      const double distance = valueSet->snapDistance(*number);
      if (!isLength(*number) || !isLength(distance)) return std::nullopt;
      return OdDbEvalVariant{distance};
  }
}

OdArray<ParameterProperty> propertiesOf(const OdSmartPtr<OdDbBlockParameter>& parameter) {
  // Reads the parameter only when called, that is, after a cast below has succeeded, so a null
  // parameter gets through to the empty list at the end. The value sets are pointers into the
  // parameter, which the smart pointer in each property keeps alive.
  const auto first = [&](Quantity quantity, const OdDbBlockParamValueSet* valueSet = nullptr) {
    return ParameterProperty{parameter, quantity, parameter->label, parameter->description, valueSet};
  };
  if (const auto point = parameter.as<OdDbBlockPointParameter>()) {
    return {{parameter, Quantity::kX, point->label + L" X", point->description},
            {parameter, Quantity::kY, point->label + L" Y", point->description}};
  }
  if (const auto linear = parameter.as<OdDbBlockLinearParameter>()) {
    return {first(Quantity::kDistance, &linear->valueSet)};
  }
  if (const auto polar = parameter.as<OdDbBlockPolarParameter>()) {
    return {first(Quantity::kDistance, &polar->distanceValueSet),
            {parameter, Quantity::kAngle, polar->angleLabel, polar->angleDescription, &polar->angleValueSet}};
  }
  if (const auto xy = parameter.as<OdDbBlockXYParameter>()) {
    return {
        first(Quantity::kDistanceX, &xy->horizontalValueSet),
        {parameter, Quantity::kDistanceY, xy->verticalLabel, xy->verticalDescription, &xy->verticalValueSet}};
  }
  if (const auto rotation = parameter.as<OdDbBlockRotationParameter>()) {
    return {first(Quantity::kAngle, &rotation->valueSet)};
  }
  if (parameter.as<OdDbBlockFlipParameter>()) return {first(Quantity::kFlip)};
  if (parameter.as<OdDbBlockVisibilityParameter>()) return {first(Quantity::kVisibility)};
  if (parameter.as<OdDbBlockLookUpParameter>()) return {first(Quantity::kLookup)};
  return {};
}

std::optional<ParameterProperty> findProperty(const OdDbEvalGraph& graph, const PropertyKey& key) {
  // A node that is missing or is no parameter yields no properties, and so ends in nothing. The
  // list is a temporary that lives as long as the loop, so the match can be moved out of it.
  for (ParameterProperty& property : propertiesOf(graph.getNode<OdDbBlockParameter>(key.nodeId))) {
    if (property.quantity == key.quantity) return std::move(property);
  }
  return std::nullopt;
}

}  // namespace dynblock
