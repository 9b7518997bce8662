// What the wrappers of all parameters answer alike, and the two levels that add their points.
#pragma once

#include "automation/CBlockWrapper.h"

// A parameter without a label always shows its properties and never chains actions, whatever is put.
class CBlockParameterEntityImpl : public CBlockElementEntityImpl, public virtual IKyvoBlockParameterEntity {
 public:
  using CBlockElementEntityImpl::CBlockElementEntityImpl;

  HRESULT get_ShowProperties(VARIANT_BOOL* on) final;
  HRESULT put_ShowProperties(VARIANT_BOOL on) final;
  HRESULT get_Grips(KyBlockParamNoOfGrips* count) final;
  // E_FAIL for a count that the parameter refuses.
  HRESULT put_Grips(KyBlockParamNoOfGrips count) final;
  HRESULT get_ChainActions(VARIANT_BOOL* on) final;
  HRESULT put_ChainActions(VARIANT_BOOL on) final;

  // The choices of Grips are the counts that the parameter can have.
  HRESULT GetPredefinedStrings(DISPID id, OdArray<BSTR>* texts, OdArray<LONG>* cookies) final;
  HRESULT GetPredefinedValue(DISPID id, LONG cookie, VARIANT* value) final;
};

class CBlockOnePointParameterEntityImpl : public CBlockParameterEntityImpl,
                                          public virtual IKyvoBlockOnePointParameterEntity {
 public:
  using CBlockParameterEntityImpl::CBlockParameterEntityImpl;

  HRESULT get_BasePoint(VARIANT* point) final;
  HRESULT put_BasePoint(const VARIANT& point) final;

 protected:
  std::optional<PointElements> pointElements(DISPID id) const override;
};

class CBlockTwoPointParameterEntityImpl : public CBlockParameterEntityImpl,
                                          public virtual IKyvoBlockTwoPointParameterEntity {
 public:
  using CBlockParameterEntityImpl::CBlockParameterEntityImpl;

  HRESULT get_BasePoint(VARIANT* point) final;
  HRESULT put_BasePoint(const VARIANT& point) final;
  // The end point of a linear, polar or XY parameter; the origin, which cannot be moved, for the others.
  // Every concrete wrapper has an end point of its own instead.
  HRESULT get_EndPoint(VARIANT* point) override;
  HRESULT put_EndPoint(const VARIANT& point) override;

 protected:
  std::optional<PointElements> pointElements(DISPID id) const override;
};
