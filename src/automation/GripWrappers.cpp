// The wrappers of the grips. They differ only in their ids, and each works on any grip.
#include "automation/CBlockWrapper.h"
#include "automation/ObjectMap.h"
#include "automation/PointComponents.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"

namespace {

using Grip = KyDbBlockGripEntity;

// A grip may have no parameter, so the pointer is tested before its name is read; nullopt then
// stands for "no name", which differs from an empty one.
std::optional<OdString> parameterNameOf(const Grip& grip) {
  const auto parameter = grip.getParameterEntity();
  return parameter ? std::optional(parameter->getName()) : std::nullopt;
}

// Holds the whole behaviour of the grip wrappers; the aliases below add just an interface. The
// property writes here pass through notifyNonResidentChange, so a new setter should do the same or
// sinks of a grip outside a drawing will miss the change.
class CBlockGripEntityImpl : public CBlockWrapper, public virtual IKyvoBlockGripEntity {
 public:
  using CBlockWrapper::CBlockWrapper;

  HRESULT get_Position(VARIANT* point) override { return readPoint2d(grip(), &Grip::getPosition, point); }
  HRESULT put_Position(const VARIANT& point) override {
    return notifyNonResidentChange(grip().write(&Grip::setPosition, KyAxPoint3d::fromVariant(point)));
  }
  HRESULT get_OffsetX(double* value) override {
    return readComponent(grip(), &Grip::getOffset, &OdGePoint3d::x, value);
  }
  // The offset is stored as one point, so a single component is written by reading the point,
  // replacing that component and setting it again. Putting 7 on an offset of (3, 5, 0) gives (7,
  // 5, 0). This is why both the getter and the setter are passed.
  HRESULT put_OffsetX(double value) override {
    return notifyNonResidentChange(
        writeComponent(grip(), &Grip::getOffset, &Grip::setOffset, &OdGePoint3d::x, value));
  }
  HRESULT get_OffsetY(double* value) override {
    return readComponent(grip(), &Grip::getOffset, &OdGePoint3d::y, value);
  }
  HRESULT put_OffsetY(double value) override {
    return notifyNonResidentChange(
        writeComponent(grip(), &Grip::getOffset, &Grip::setOffset, &OdGePoint3d::y, value));
  }
  HRESULT get_GripType(BSTR* text) override { return grip().read(text, &Grip::getGripType); }
  HRESULT get_ParameterName(BSTR* text) override { return grip().read(text, parameterNameOf); }
  HRESULT get_InsertionCycling(VARIANT_BOOL* on) override { return grip().read(on, &Grip::isLoop); }
  HRESULT put_InsertionCycling(VARIANT_BOOL on) override {
    return notifyNonResidentChange(grip().write(&Grip::setLoop, on));
  }

 private:
  // Uses shared and not own, so that any grip will do whichever wrapper is asked; an entity that
  // is no grip ends in E_INVALID_STATE, the default refusal.
  KyAxAccess<Grip> grip() const { return shared<Grip>(); }

  // Position is the one member here that is a point. The offsets are already separate numbers, so
  // the palette edits them as ordinary properties.
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (!isMember(id, L"Position")) return std::nullopt;
    return PointElements(grip(), &Grip::getPosition, &Grip::setPosition);
  }
};

using CBlockGripEntity = CBlockGripEntityImpl;
using CBlockXYGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockXYGripEntity>;
using CBlockLinearGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockLinearGripEntity>;
using CBlockRotationGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockRotationGripEntity>;
using CBlockPolarGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockPolarGripEntity>;
using CBlockLookupGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockLookupGripEntity>;
using CBlockVisibilityGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockVisibilityGripEntity>;
using CBlockFlipGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockFlipGripEntity>;
using CBlockAlignmentGripEntity = PlainWrapper<CBlockGripEntityImpl, IKyvoBlockAlignmentGripEntity>;
using CBlockPropertiesTableGripEntity =
    PlainWrapper<CBlockGripEntityImpl, IKyvoBlockPropertiesTableGripEntity>;

// A further kind of grip needs an alias above and a row here. The first row takes the
// implementation class directly, because it already implements IKyvoBlockGripEntity; the others go
// through PlainWrapper to gain their interface, without which objectEntry would not compile.
constexpr ObjectMapEntry kWrappers[] = {
    objectEntry<CBlockGripEntity, IKyvoBlockGripEntity>(),
    objectEntry<CBlockXYGripEntity, IKyvoBlockXYGripEntity>(),
    objectEntry<CBlockLinearGripEntity, IKyvoBlockLinearGripEntity>(),
    objectEntry<CBlockRotationGripEntity, IKyvoBlockRotationGripEntity>(),
    objectEntry<CBlockPolarGripEntity, IKyvoBlockPolarGripEntity>(),
    objectEntry<CBlockLookupGripEntity, IKyvoBlockLookupGripEntity>(),
    objectEntry<CBlockVisibilityGripEntity, IKyvoBlockVisibilityGripEntity>(),
    objectEntry<CBlockFlipGripEntity, IKyvoBlockFlipGripEntity>(),
    objectEntry<CBlockAlignmentGripEntity, IKyvoBlockAlignmentGripEntity>(),
    objectEntry<CBlockPropertiesTableGripEntity, IKyvoBlockPropertiesTableGripEntity>(),
};

}  // namespace

// The result is a view and not a copy. It stays valid because the table has static storage.
ObjectMap gripWrappers() { return kWrappers; }
