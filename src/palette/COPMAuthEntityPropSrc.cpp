/*
 * Chooses the extra palette rows of an authoring element. The element is opened from its id, its
 * class decides between the two helpers, and its kind then picks the rows: by branches for an
 * action, from the table kValueSets for a parameter. An element of another class gets no rows, and
 * that counts as success.
 */
#include "palette/COPMAuthEntityPropSrc.h"

#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockParameterEntity.h"
#include "palette/ActionProperties.h"
#include "palette/ValueSetProperties.h"

namespace {

using Appearance = CDynamicPropertyImp::Appearance;
using Set = CActionSelectionSetProperty::Set;

// In the order of Appearance: weight, name id, description id.
constexpr Appearance kObjects{20, 60900, 60901};
constexpr Appearance kStretchedObjects{20, 60905, 60906};
constexpr Appearance kRotatedObjects{21, 60907, 60908};

struct ValueSetRows {
  ParameterKind parameter;
  ValueSetMembers members;
  LONG listWeight;
  // The maximum of an angle has a row of the wrapper's own.
  std::optional<Appearance> maximum;
};

// A kind may have several entries, and the rows keep the order of the table. An entry without a
// maximum adds a list only.
constexpr ValueSetRows kValueSets[] = {
    {ParameterKind::kLinear, kLinearDistances, 32, Appearance{34, 60263, 60422}},
    {ParameterKind::kPolar, kPolarDistances, 25, Appearance{27, 60263, 60422}},
    {ParameterKind::kPolar, kPolarAngles, 30},
    {ParameterKind::kXY, kHorizontalDistances, 26, Appearance{28, 60242, 60473}},
    {ParameterKind::kXY, kVerticalDistances, 30, Appearance{32, 60247, 60478}},
    {ParameterKind::kRotation, kRotationAngles, 26},
};

OdArray<ComPtr<IUnknown>> actionProperties(ActionKind kind) {
  const auto objectSet = [](const Appearance& appearance, Set set) {
    return makeComObject<CActionSelectionSetProperty>(appearance, set);
  };
  if (kind == ActionKind::kLookup) return {makeComObject<CLookupActionTableProperty>()};
  if (kind != ActionKind::kPolarStretch) return {objectSet(kObjects, Set::kActedOn)};
  // A polar stretch keeps two object sets, so it gets a row for each.
  return {objectSet(kStretchedObjects, Set::kActedOn), objectSet(kRotatedObjects, Set::kRotated)};
}

// The lists come before the maxima.
OdArray<ComPtr<IUnknown>> parameterProperties(ParameterKind kind, const ComPtr<IDispatch>& wrapper) {
  OdArray<ComPtr<IUnknown>> properties, maxima;
  for (const ValueSetRows& set : kValueSets) {
    if (set.parameter != kind) continue;
    properties.push_back(makeComObject<CParameterListProperty>(set.listWeight, wrapper, set.members));
    if (set.maximum) maxima.push_back(makeComObject<COPMUnspecifiedProp>(*set.maximum, wrapper, set.members));
  }
  // For kPolar the two matching entries give three rows: the list of distances with weight 25, the
  // list of angles with weight 30, then the maximum distance with weight 27.
  properties.insert(properties.end(), maxima.begin(), maxima.end());
  return properties;
}

}  // namespace

HRESULT COPMAuthEntityPropSrc::makeProperties(IUnknown& object, OdDbObjectId id,
                                              Properties& properties) const {
  const auto entity = id.openObject<OdDbEntity>();
  if (!entity) return E_ACCESSDENIED;
  if (const auto action = entity.as<KyDbBlockActionEntity>()) {
    properties = actionProperties(action->kind());
  } else if (const auto parameter = entity.as<KyDbBlockParameterEntity>()) {
    // The rows work through the automation object that the palette passed. If it has no IDispatch,
    // they get a null wrapper, which they have to cope with.
    properties = parameterProperties(parameter->kind(), queryInterface<IDispatch>(&object));
  }
  return S_OK;
}
