/*
 * Answers the properties that parameters of different kinds have in common, then adds a base point
 * and an end point in two further levels. Reads and writes go through the accessor that shared
 * returns, which receives a member pointer or small function to run on the opened entity. Where a
 * parameter may lack grips or a label, it is opened as the plain Parameter and a fallback is
 * supplied instead of a refusal. The pointElements overrides hand the palette the same getters and
 * setters as the point properties, so editing one coordinate and putting a whole point end in the
 * same setter.
 */
#include "automation/CBlockParameterEntityImpl.h"

#include "entities/parameters/KyDbBlockLinearParameterEntity.h"
#include "entities/parameters/KyDbBlockPropParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

using Parameter = KyDbBlockParameterEntity;
using GripParameter = KyDbBlockGripParameterEntity;
using PropParameter = KyDbBlockPropParameterEntity;

using Linear = KyDbBlockLinearParameterEntity;
using XY = KyDbBlockXYParameterEntity;

// The order is part of the contract: the cookie that GetPredefinedValue receives is an index into
// this table, so moving an entry changes what a cookie means.
constexpr std::array<LONG, 4> kGripCounts{kyNoGrip, kyOneGrip, kyTwoGrips, kyFourGrips};

// Linear, polar and XY parameters have an end point; the kinds with one grip have none, and read the origin.
OdGePoint3d endPointOf(const GripParameter& parameter) {
  // Polar parameters are caught by this first cast, since they can be opened as linear ones; that
  // is why they have no case of their own.
  if (const auto* linear = Linear::cast(&parameter)) return linear->getEndPosition();
  if (const auto* xy = XY::cast(&parameter)) return xy->getEndPosition();
  return OdGePoint3d::kOrigin;
}

// For a parameter that is neither linear nor XY this does nothing, and as it returns void the
// caller cannot tell.
void moveEndPoint(GripParameter& parameter, const OdGePoint3d& end) {
  if (auto* linear = Linear::cast(&parameter)) return linear->setEndPosition(end);
  if (auto* xy = XY::cast(&parameter)) xy->setEndPosition(end);
}

// The cast is made on a pointer, so another kind of entity gives null and thus false; a cast to a
// reference would throw.
bool isGripParameterEntity(const OdDbEntity& entity) { return dynamic_cast<const GripParameter*>(&entity); }

// Those with a label.
bool isPropParameterEntity(const OdDbEntity& entity) { return dynamic_cast<const PropParameter*>(&entity); }

// Builds the reader for a flag that only labelled parameters store; the others answer `otherwise`.
// The type test must come before the static_cast, which checks nothing itself. The captures are
// copies, so the returned function stays usable after this call has ended.
auto flagOr(bool (PropParameter::*isSet)() const, bool otherwise) {
  return [=](const Parameter& parameter) {
    return isPropParameterEntity(parameter) ? (static_cast<const PropParameter&>(parameter).*isSet)()
                                            : otherwise;
  };
}

// The writing counterpart of flagOr: without a label the value is dropped and no error is raised
// from here.
auto ifLabelled(void (PropParameter::*set)(bool)) {
  return [=](Parameter& parameter, bool on) {
    if (isPropParameterEntity(parameter)) (static_cast<PropParameter&>(parameter).*set)(on);
  };
}

}  // namespace

HRESULT CBlockParameterEntityImpl::get_ShowProperties(VARIANT_BOOL* on) {
  return shared<Parameter>().read(on, flagOr(&PropParameter::isShowProperties, true));
}

HRESULT CBlockParameterEntityImpl::put_ShowProperties(VARIANT_BOOL on) {
  return shared<Parameter>().write(ifLabelled(&PropParameter::setShowProperties), on);
}

// Opened as the plain Parameter so that a parameter without grips reads as 0, while put_Grips
// opens a GripParameter and refuses such an entity.
HRESULT CBlockParameterEntityImpl::get_Grips(KyBlockParamNoOfGrips* count) {
  return shared<Parameter>().read(count, [](const Parameter& parameter) {
    return isGripParameterEntity(parameter) ? static_cast<const GripParameter&>(parameter).getGripCount() : 0;
  });
}

HRESULT CBlockParameterEntityImpl::put_Grips(KyBlockParamNoOfGrips count) {
  return shared<GripParameter>().write(
      [&](GripParameter& parameter) { return parameter.setGripNumber(count) ? S_OK : E_FAIL; });
}

HRESULT CBlockParameterEntityImpl::get_ChainActions(VARIANT_BOOL* on) {
  return shared<Parameter>().read(on, flagOr(&PropParameter::isChainActions, false));
}

HRESULT CBlockParameterEntityImpl::put_ChainActions(VARIANT_BOOL on) {
  return shared<Parameter>().write(ifLabelled(&PropParameter::setChainActions), on);
}

HRESULT CBlockParameterEntityImpl::GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts,
                                                        OdArray<LONG>* cookies) {
  if (!isMember(id, L"Grips")) return CBlockWrapper::GetPredefinedStrings(id, texts, cookies);
  return shared<GripParameter>().open(OdDb::kForRead, [&](const GripParameter& parameter) {
    OdArray<BSTR> counts;
    for (const LONG count : kGripCounts) {
      // Counts above the parameter's own limit are not offered: with a limit of 2, an entry of 4
      // fails this test.
      if (count <= parameter.getGripLimit()) counts.push_back(std::to_wstring(count));
    }
    return KyOpmAnswerStrings(std::move(counts), texts, cookies);
  });
}

HRESULT CBlockParameterEntityImpl::GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) {
  if (!isMember(id, L"Grips")) return CBlockWrapper::GetPredefinedValue(id, cookie, value);
  // The range test has to precede the indexing, because the cookie comes from the caller. The
  // parameter is not opened here, so its grip limit plays no part.
  return isIndexOf(kGripCounts, cookie) ? answer(value, kGripCounts[cookie]) : E_INVALIDARG;
}

HRESULT CBlockOnePointParameterEntityImpl::get_BasePoint(VARIANT* point) {
  return shared<Parameter>().read(point, &Parameter::getPosition);
}

HRESULT CBlockOnePointParameterEntityImpl::put_BasePoint(const VARIANT& point) {
  return shared<Parameter>().write(&Parameter::setPosition, KyAxPoint3d::fromVariant(point));
}

// GetElementValue and SetElementValue of CBlockWrapper call this to learn whether a member is a
// point; nullopt makes them answer E_NOTIMPL.
std::optional<PointElements> CBlockOnePointParameterEntityImpl::pointElements(DISPID id) const {
  if (!isMember(id, L"BasePoint")) return std::nullopt;
  return PointElements(shared<Parameter>(), &Parameter::getPosition, &Parameter::setPosition);
}

HRESULT CBlockTwoPointParameterEntityImpl::get_BasePoint(VARIANT* point) {
  return shared<GripParameter>().read(point, &Parameter::getPosition);
}

HRESULT CBlockTwoPointParameterEntityImpl::put_BasePoint(const VARIANT& point) {
  return shared<GripParameter>().write(&Parameter::setPosition, KyAxPoint3d::fromVariant(point));
}

HRESULT CBlockTwoPointParameterEntityImpl::get_EndPoint(VARIANT* point) {
  return shared<GripParameter>().read(point, endPointOf);
}

HRESULT CBlockTwoPointParameterEntityImpl::put_EndPoint(const VARIANT& point) {
  return shared<GripParameter>().write(moveEndPoint, KyAxPoint3d::fromVariant(point));
}

// The linear, polar and XY wrappers override this to handle EndPoint themselves and come back here
// for BasePoint, so that branch must stay even if EndPoint changes.
std::optional<PointElements> CBlockTwoPointParameterEntityImpl::pointElements(DISPID id) const {
  if (isMember(id, L"EndPoint")) {
    return PointElements(shared<GripParameter>(), endPointOf, moveEndPoint);
  }
  if (!isMember(id, L"BasePoint")) return std::nullopt;
  return PointElements(shared<GripParameter>(), &Parameter::getPosition, &Parameter::setPosition);
}
