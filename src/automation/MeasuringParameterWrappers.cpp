// The wrappers of the parameters that measure distances and angles, and so have value sets.
#include "automation/CBlockParameterEntityImpl.h"
#include "automation/ObjectMap.h"
#include "automation/ValueSetBinding.h"
#include "automation/ValueSetMembers.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"

namespace {

using Linear = KyDbBlockLinearParameterEntity;
using Polar = KyDbBlockPolarParameterEntity;
using Rotation = KyDbBlockRotationParameterEntity;
using XY = KyDbBlockXYParameterEntity;

// The wrappers refuse a smaller distance, each with a result of its own that clients tell apart.
constexpr double kSmallestDistance = 1e-6;
constexpr CTzResString kDistanceTooSmall{60920, L"*error*"};

// The common level of the wrappers with value sets. A concrete class names the id ranges of its
// sets in valueSets and binds the members themselves with KY_BIND_VALUE_SET; ShowProperty here
// uses those ranges to decide which rows the palette shows. Each set is tied to a quantity,
// through which its current kind is read from the entity.
class MeasuringParameterImpl : public CBlockTwoPointParameterEntityImpl {
 public:
  using CBlockTwoPointParameterEntityImpl::CBlockTwoPointParameterEntityImpl;

  // The rows of a value set come and go with its kind.
  HRESULT ShowProperty(DISPID id, bool* shown) override {
    for (const ValueSetMembers& set : valueSets()) {
      // Relies on the ids of a set being contiguous, with the list first and the maximum last. An
      // id outside this range may still belong to the next set, so the search goes on.
      if (id < set.list() || id > set.maximum()) continue;
      KyBlockParamValueSetType type{};
      // If the kind cannot be read, the failure is returned and `shown` is left as it was.
      if (const HRESULT result = valueSet(set.quantity).getType(&type); FAILED(result)) return result;
      // The increment must be picked out before the general rule below, which would otherwise show
      // it for every kind but a list. With kyIncrement the list is hidden while increment, minimum
      // and maximum are shown; with kyList the list alone is shown; with any other kind just the
      // minimum and maximum remain.
      if (id == set.increment()) return answer(shown, type == kyIncrement);
      return answer(shown, id == set.list() ? type == kyList : type != kyList);
    }
    // Reached for ids that belong to no value set; the hidden members of the palette are handled
    // there.
    return CBlockWrapper::ShowProperty(id, shown);
  }

 protected:
  virtual OdArray<ValueSetMembers> valueSets() const = 0;
  // Opened through own, so an entity of another class than the wrapper's is refused with
  // E_POINTER, although the type asked for is the general labelled parameter.
  ValueSetBinding valueSet(Quantity quantity) const {
    return {own<KyDbBlockPropParameterEntity>(), quantity};
  }
};

// What the linear and polar wrappers share. The entity is opened as Linear in both cases, which
// works because a polar parameter is also a linear one; own still passes along the class the
// wrapper belongs to.
class DistanceParameterImpl : public MeasuringParameterImpl, public virtual DistanceMembers {
 public:
  using MeasuringParameterImpl::MeasuringParameterImpl;

  HRESULT get_EndPoint(VARIANT* point) override { return own<Linear>().read(point, &Linear::getEndPosition); }
  HRESULT put_EndPoint(const VARIANT& point) override {
    return own<Linear>().write(&Linear::setEndPosition, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_DistName(BSTR* text) override { return own<Linear>().read(text, &Linear::getLabel); }
  HRESULT put_DistName(const BSTR& text) override { return own<Linear>().write(&Linear::setLabel, text); }
  HRESULT get_DistanceDesc(BSTR* text) override { return own<Linear>().read(text, &Linear::getDescription); }
  HRESULT put_DistanceDesc(const BSTR& text) override {
    return own<Linear>().write(&Linear::setDescription, text);
  }
  // Reading the distance is common to both wrappers, but put_Distance is left to them, since they
  // differ in the limit they test and in how they report it.
  HRESULT get_Distance(double* value) override { return own<Linear>().read(value, &Linear::getDistance); }
  HRESULT get_LabelDist(double* value) override { return own<Linear>().read(value, &Linear::getLabelOffset); }
  HRESULT put_LabelDist(double value) override { return own<Linear>().write(&Linear::setLabelOffset, value); }

 private:
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (!isMember(id, L"EndPoint")) return MeasuringParameterImpl::pointElements(id);
    // Replaces the family-wide end point with one opened as the wrapper's own class. kSpaceAxes
    // lets GetElementValue hand out the third coordinate as well; writing remains limited to the
    // plane.
    return PointElements(own<Linear>(), &Linear::getEndPosition, &Linear::setEndPosition, kSpaceAxes);
  }
};

class CBlockLinearParameterEntity final : public DistanceParameterImpl,
                                          public virtual IKyvoBlockLinearParameterEntity {
 public:
  using DistanceParameterImpl::DistanceParameterImpl;

  HRESULT put_Distance(double value) override {
    // Refuses finite values below the limit, zero and negative ones included: 0.0000005 fails,
    // while 0.000001 itself passes, unlike in the polar wrapper. NaN and the infinities are not
    // judged here and go on to setDistance.
    if (std::isfinite(value) && value < kSmallestDistance) {
      return RaiseArxException(interfaceId(), eValueTooSmall);
    }
    return own<Linear>().write(&Linear::setDistance, value);
  }
  HRESULT get_Angle(double* angle) override { return own<Linear>().read(angle, &Linear::getAngle); }
  HRESULT get_BaseLocation(KyBlockParamBaseLocation* location) override {
    return own<Linear>().read(location, &Linear::getBaseLocation);
  }
  HRESULT put_BaseLocation(KyBlockParamBaseLocation location) override {
    // The cast converts by number, so the automation enum and the entity's enum must keep the same
    // values.
    return own<Linear>().write(&Linear::setBaseLocation,
                               static_cast<Linear::ParameterBaseLocation>(location));
  }

  // The first argument is empty where a wrapper has a single value set. The polar and XY wrappers
  // have two and pass a name for each, which keeps their members apart.
  KY_BIND_VALUE_SET(, valueSet(Quantity::kDistance))

 private:
  OdArray<ValueSetMembers> valueSets() const override { return {kLinearDistances}; }
};

// Adds an angle with its own label, description and value set to what DistanceParameterImpl
// offers. The angle members open the entity as Polar, the inherited distance members as Linear.
class CBlockPolarParameterEntity final : public DistanceParameterImpl,
                                         public virtual IKyvoBlockPolarParameterEntity {
 public:
  using DistanceParameterImpl::DistanceParameterImpl;

  HRESULT put_Distance(double value) override {
    // Written as "greater than" on purpose of its effect on edge values: NaN compares false and is
    // refused along with zero, negatives and the limit itself.
    if (value > kSmallestDistance) return own<Polar>().write(&Polar::setDistance, value);
    // The error information has to be set before returning, as a COM client looks for it once it
    // sees the failed result. It names this wrapper's ProgID as the source and takes its text from
    // the dialog resources.
    SetErrorInfo(
        {.source = ProgIDFromCLSID(classInfo().id), .description = kDistanceTooSmall.loadFrom(g_hDialogLib)});
    return E_INVALIDARG;
  }
  HRESULT get_AngleName(BSTR* text) override { return own<Polar>().read(text, &Polar::getAngleLabel); }
  HRESULT put_AngleName(const BSTR& text) override { return own<Polar>().write(&Polar::setAngleLabel, text); }
  HRESULT get_AngleDesc(BSTR* text) override {
    return own<Polar>().read(text, &Polar::getAngleLabelDescription);
  }
  HRESULT put_AngleDesc(const BSTR& text) override {
    return own<Polar>().write(&Polar::setAngleLabelDescription, text);
  }
  HRESULT get_Angle(double* angle) override { return own<Polar>().read(angle, &Polar::getAngle); }
  HRESULT put_Angle(double angle) override { return own<Polar>().write(&Polar::setAngle, angle); }

  KY_BIND_VALUE_SET(Distance, valueSet(Quantity::kDistance))
  KY_BIND_VALUE_SET(Angle, valueSet(Quantity::kAngle))

 private:
  // Both sets must be listed: a set missing here would have its rows shown without regard to its
  // kind.
  OdArray<ValueSetMembers> valueSets() const override { return {kPolarDistances, kPolarAngles}; }
};

// Two distances, each with label, description, label offset and value set. The horizontal members
// use the entity's general label and description, the vertical ones use the separate Vert
// accessors, so the two halves are not symmetrical in name.
class CBlockXYParameterEntity final : public MeasuringParameterImpl,
                                      public virtual IKyvoBlockXYParameterEntity {
 public:
  using MeasuringParameterImpl::MeasuringParameterImpl;

  HRESULT get_EndPoint(VARIANT* point) override { return own<XY>().read(point, &XY::getEndPosition); }
  HRESULT put_EndPoint(const VARIANT& point) override {
    return own<XY>().write(&XY::setEndPosition, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_HorzName(BSTR* text) override { return own<XY>().read(text, &XY::getLabel); }
  HRESULT put_HorzName(const BSTR& text) override { return own<XY>().write(&XY::setLabel, text); }
  HRESULT get_HorzDistanceDesc(BSTR* text) override { return own<XY>().read(text, &XY::getDescription); }
  HRESULT put_HorzDistanceDesc(const BSTR& text) override {
    return own<XY>().write(&XY::setDescription, text);
  }
  HRESULT get_VertName(BSTR* text) override { return own<XY>().read(text, &XY::getVertLabel); }
  HRESULT put_VertName(const BSTR& text) override { return own<XY>().write(&XY::setVertLabel, text); }
  HRESULT get_VertDistanceDesc(BSTR* text) override {
    return own<XY>().read(text, &XY::getVertLabelDescription);
  }
  HRESULT put_VertDistanceDesc(const BSTR& text) override {
    return own<XY>().write(&XY::setVertLabelDescription, text);
  }
  HRESULT get_HorzDist(double* value) override { return own<XY>().read(value, &XY::getXDistance); }
  // Both distances go through putDistance, so that the same limit holds for either axis.
  HRESULT put_HorzDist(double value) override { return putDistance(&XY::setXDistance, value); }
  HRESULT get_VertDist(double* value) override { return own<XY>().read(value, &XY::getYDistance); }
  HRESULT put_VertDist(double value) override { return putDistance(&XY::setYDistance, value); }
  HRESULT get_HorzLabelDist(double* value) override { return own<XY>().read(value, &XY::getXLabelOffset); }
  HRESULT put_HorzLabelDist(double value) override { return own<XY>().write(&XY::setXLabelOffset, value); }
  HRESULT get_VertLabelDist(double* value) override { return own<XY>().read(value, &XY::getYLabelOffset); }
  HRESULT put_VertLabelDist(double value) override { return own<XY>().write(&XY::setYLabelOffset, value); }

  KY_BIND_VALUE_SET(Horz, valueSet(Quantity::kXDistance))
  KY_BIND_VALUE_SET(Vert, valueSet(Quantity::kYDistance))

 private:
  HRESULT putDistance(void (XY::*set)(double), double value) {
    // The limit applies to the size and not to the sign: -5 is written as it is, while 0, 0.000001
    // and -0.000001 are refused. NaN fails the comparison and is passed to the setter.
    if (std::abs(value) <= kSmallestDistance) return RaiseArxException(interfaceId(), eValueOutOfRange);
    return own<XY>().write(set, value);
  }

  OdArray<ValueSetMembers> valueSets() const override { return {kHorizontalDistances, kVerticalDistances}; }
  // EndPoint is opened here as XY; BasePoint and unknown members are left to the base classes,
  // ending in nullopt if nobody claims them.
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (!isMember(id, L"EndPoint")) return MeasuringParameterImpl::pointElements(id);
    return PointElements(own<XY>(), &XY::getEndPosition, &XY::setEndPosition, kSpaceAxes);
  }
};

// Measures an angle and has no distance, so it derives from MeasuringParameterImpl directly. It
// still inherits the two-point interface, and therefore has to override the end point members to
// refuse them.
class CBlockRotationParameterEntity final : public MeasuringParameterImpl,
                                            public virtual IKyvoBlockRotationParameterEntity {
 public:
  using MeasuringParameterImpl::MeasuringParameterImpl;

  // It has no end point.
  HRESULT get_EndPoint(VARIANT*) override { return E_INVALID_STATE; }
  HRESULT put_EndPoint(const VARIANT&) override { return E_INVALID_STATE; }

  HRESULT get_LabelDist(double* value) override {
    return own<Rotation>().read(value, &Rotation::getLabelOffset);
  }
  HRESULT put_LabelDist(double value) override {
    return own<Rotation>().write(&Rotation::setLabelOffset, value);
  }
  HRESULT get_AngleName(BSTR* text) override { return own<Rotation>().read(text, &Rotation::getLabel); }
  HRESULT put_AngleName(const BSTR& text) override {
    return own<Rotation>().write(&Rotation::setLabel, text);
  }
  HRESULT get_AngleDesc(BSTR* text) override { return own<Rotation>().read(text, &Rotation::getDescription); }
  HRESULT put_AngleDesc(const BSTR& text) override {
    return own<Rotation>().write(&Rotation::setDescription, text);
  }
  HRESULT get_OffsetRadius(double* value) override {
    return own<Rotation>().read(value, &Rotation::getRadius);
  }
  // A circle that has shrunk to its centre would lose the angle when the block is saved.
  HRESULT put_OffsetRadius(double value) override {
    // Compares with exact zero, so a negative or very small radius is passed on to setRadius.
    if (value == 0) return E_INVALIDARG;
    return own<Rotation>().write(&Rotation::setRadius, value);
  }
  HRESULT get_BaseAngle(double* angle) override {
    return own<Rotation>().read(angle, &Rotation::getBaseAngle);
  }
  HRESULT put_BaseAngle(double angle) override {
    return own<Rotation>().write(&Rotation::setBaseAngle, angle);
  }
  HRESULT get_Angle(double* angle) override { return own<Rotation>().read(angle, &Rotation::getAngle); }
  HRESULT put_Angle(double angle) override { return own<Rotation>().write(&Rotation::setAngle, angle); }

  KY_BIND_VALUE_SET(, valueSet(Quantity::kAngle))

 private:
  // The ids listed here and the quantity bound above must describe the same set, or the palette
  // would show rows by the kind of another one.
  OdArray<ValueSetMembers> valueSets() const override { return {kRotationAngles}; }
};

// Pairs each default interface with the function that creates its wrapper. A new measuring
// parameter is not reachable through this map until it has a row here.
constexpr ObjectMapEntry kWrappers[] = {
    objectEntry<CBlockLinearParameterEntity, IKyvoBlockLinearParameterEntity>(),
    objectEntry<CBlockPolarParameterEntity, IKyvoBlockPolarParameterEntity>(),
    objectEntry<CBlockXYParameterEntity, IKyvoBlockXYParameterEntity>(),
    objectEntry<CBlockRotationParameterEntity, IKyvoBlockRotationParameterEntity>(),
};

}  // namespace

// Returns a view of the static table, so callers need not copy or release it.
ObjectMap measuringParameterWrappers() { return kWrappers; }
