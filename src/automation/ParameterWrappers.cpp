// The wrappers of the parameters that measure nothing, and those of the abstract families above them.
#include "automation/CBlockParameterEntityImpl.h"
#include "automation/ObjectMap.h"
#include "automation/PointComponents.h"
#include "entities/actions/KyDbBlockActionEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockLookupParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"

namespace {

using Alignment = KyDbBlockAlignmentParameterEntity;
using Flip = KyDbBlockFlipParameterEntity;
using Lookup = KyDbBlockLookupParameterEntity;
using Point = KyDbBlockPointParameterEntity;

using CBlockElementEntity = CBlockElementEntityImpl;
using CBlockParameterEntity = CBlockParameterEntityImpl;
using CBlockOnePointParameterEntity = CBlockOnePointParameterEntityImpl;
using CBlockTwoPointParameterEntity = CBlockTwoPointParameterEntityImpl;
using CBlockBasepointParameterEntity =
    PlainWrapper<CBlockOnePointParameterEntityImpl, IKyvoBlockBasepointParameterEntity>;

class CBlockAlignmentParameterEntity final : public CBlockTwoPointParameterEntityImpl,
                                             public virtual IKyvoBlockAlignmentParameterEntity {
 public:
  using CBlockTwoPointParameterEntityImpl::CBlockTwoPointParameterEntityImpl;

  HRESULT get_EndPoint(VARIANT* point) override {
    return own<Alignment>().read(point, &Alignment::getEndPoint);
  }
  HRESULT put_EndPoint(const VARIANT& point) override {
    return own<Alignment>().write(&Alignment::setEndPoint, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_Angle(double* angle) override { return own<Alignment>().read(angle, &Alignment::getAngle); }
  HRESULT put_Angle(double angle) override { return own<Alignment>().write(&Alignment::setAngle, angle); }
  HRESULT get_AlignmentType(KyBlockParamAlignType* type) override {
    return own<Alignment>().read(type, &Alignment::getAlignmentType);
  }
  HRESULT put_AlignmentType(KyBlockParamAlignType type) override {
    return own<Alignment>().write(&Alignment::setAlignmentType, static_cast<Alignment::AlignmentType>(type));
  }
};

class CBlockFlipParameterEntity final : public CBlockTwoPointParameterEntityImpl,
                                        public virtual IKyvoBlockFlipParameterEntity {
 public:
  using CBlockTwoPointParameterEntityImpl::CBlockTwoPointParameterEntityImpl;

  HRESULT get_EndPoint(VARIANT* point) override { return own<Flip>().read(point, &Flip::getEndPoint); }
  HRESULT put_EndPoint(const VARIANT& point) override {
    return own<Flip>().write(&Flip::setEndPoint, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_FlipLabel(BSTR* text) override { return own<Flip>().read(text, &Flip::getLabel); }
  HRESULT put_FlipLabel(const BSTR& text) override { return own<Flip>().write(&Flip::setLabel, text); }
  HRESULT get_FlipDescription(BSTR* text) override { return own<Flip>().read(text, &Flip::getDescription); }
  HRESULT put_FlipDescription(const BSTR& text) override {
    return own<Flip>().write(&Flip::setDescription, text);
  }
  HRESULT get_BaseStateLabel(BSTR* text) override { return own<Flip>().read(text, &Flip::getStBase); }
  HRESULT put_BaseStateLabel(const BSTR& text) override { return own<Flip>().write(&Flip::setStBase, text); }
  HRESULT get_FlippedStateLabel(BSTR* text) override { return own<Flip>().read(text, &Flip::getStFlip); }
  HRESULT put_FlippedStateLabel(const BSTR& text) override {
    return own<Flip>().write(&Flip::setStFlip, text);
  }
  HRESULT get_LabelPosition(VARIANT* point) override {
    return readPoint2d(own<Flip>(), &Flip::getLabelPosition, point);
  }
  HRESULT put_LabelPosition(const VARIANT& point) override {
    return own<Flip>().write(&Flip::setLabelPosition, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_Angle(double* angle) override { return own<Flip>().read(angle, &Flip::getAngle); }
  HRESULT put_Angle(double angle) override { return own<Flip>().write(&Flip::setAngle, angle); }

 private:
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (isMember(id, L"EndPoint")) {
      return PointElements(own<Flip>(), &Flip::getEndPoint, &Flip::setEndPoint, kSpaceAxes);
    }
    if (!isMember(id, L"LabelPosition")) return CBlockTwoPointParameterEntityImpl::pointElements(id);
    return PointElements(own<Flip>(), &Flip::getLabelPosition, &Flip::setLabelPosition, kSpaceAxes);
  }
};

class CBlockPointParameterEntity final : public CBlockOnePointParameterEntityImpl,
                                         public virtual IKyvoBlockPointParameterEntity {
 public:
  using CBlockOnePointParameterEntityImpl::CBlockOnePointParameterEntityImpl;

  HRESULT get_LabelPosition(VARIANT* point) override {
    return readPoint2d(own<Point>(), &Point::getLabelPosition, point);
  }
  HRESULT put_LabelPosition(const VARIANT& point) override {
    return own<Point>().write(&Point::setLabelPosition, KyAxPoint3d::fromVariant(point));
  }
  HRESULT get_PositionName(BSTR* text) override { return own<Point>().read(text, &Point::getLabel); }
  HRESULT put_PositionName(const BSTR& text) override { return own<Point>().write(&Point::setLabel, text); }
  HRESULT get_PositionDesc(BSTR* text) override { return own<Point>().read(text, &Point::getDescription); }
  HRESULT put_PositionDesc(const BSTR& text) override {
    return own<Point>().write(&Point::setDescription, text);
  }

 private:
  std::optional<PointElements> pointElements(DISPID id) const override {
    if (!isMember(id, L"LabelPosition")) return CBlockOnePointParameterEntityImpl::pointElements(id);
    return PointElements(own<Point>(), &Point::getLabelPosition, &Point::setLabelPosition);
  }
};

// They run together, with nothing between them.
OdString actionNamesOf(const Lookup& lookup) {
  OdString names;
  for (const OdDbObjectId id : lookup.getActionObjIds()) {
    if (const auto action = id.openObject<KyDbBlockActionEntity>()) names += action->getName();
  }
  return names;
}

class CBlockLookupParameterEntity final : public CBlockOnePointParameterEntityImpl,
                                          public virtual IKyvoBlockLookupParameterEntity {
 public:
  using CBlockOnePointParameterEntityImpl::CBlockOnePointParameterEntityImpl;

  HRESULT get_LookupName(BSTR* text) override { return own<Lookup>().read(text, &Lookup::getLabel); }
  HRESULT put_LookupName(const BSTR& text) override { return own<Lookup>().write(&Lookup::setLabel, text); }
  HRESULT get_LookupDesc(BSTR* text) override { return own<Lookup>().read(text, &Lookup::getDescription); }
  HRESULT put_LookupDesc(const BSTR& text) override {
    return own<Lookup>().write(&Lookup::setDescription, text);
  }
  HRESULT get_LookupAction(BSTR* text) override { return own<Lookup>().read(text, actionNamesOf); }
};

class CBlockVisibilityParameterEntity final : public CBlockOnePointParameterEntityImpl,
                                              public virtual IKyvoBlockVisibilityParameterEntity {
 public:
  using CBlockOnePointParameterEntityImpl::CBlockOnePointParameterEntityImpl;

  HRESULT get_VisibilityName(BSTR* text) override { return own<Lookup>().read(text, &Lookup::getLabel); }
  HRESULT put_VisibilityName(const BSTR& text) override {
    return own<Lookup>().write(&Lookup::setLabel, text);
  }
  HRESULT get_VisibilityDesc(BSTR* text) override {
    return own<Lookup>().read(text, &Lookup::getDescription);
  }
  HRESULT put_VisibilityDesc(const BSTR& text) override {
    return own<Lookup>().write(&Lookup::setDescription, text);
  }
};

constexpr ObjectMapEntry kWrappers[] = {
    objectEntry<CBlockElementEntity, IKyvoBlockElementEntity>(),
    objectEntry<CBlockParameterEntity, IKyvoBlockParameterEntity>(),
    objectEntry<CBlockOnePointParameterEntity, IKyvoBlockOnePointParameterEntity>(),
    objectEntry<CBlockTwoPointParameterEntity, IKyvoBlockTwoPointParameterEntity>(),
    objectEntry<CBlockBasepointParameterEntity, IKyvoBlockBasepointParameterEntity>(),
    objectEntry<CBlockAlignmentParameterEntity, IKyvoBlockAlignmentParameterEntity>(),
    objectEntry<CBlockFlipParameterEntity, IKyvoBlockFlipParameterEntity>(),
    objectEntry<CBlockPointParameterEntity, IKyvoBlockPointParameterEntity>(),
    objectEntry<CBlockLookupParameterEntity, IKyvoBlockLookupParameterEntity>(),
    objectEntry<CBlockVisibilityParameterEntity, IKyvoBlockVisibilityParameterEntity>(),
};

}  // namespace

ObjectMap parameterWrappers() { return kWrappers; }
