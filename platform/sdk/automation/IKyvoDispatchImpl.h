// The standard members, which all automation objects answer alike by forwarding to the automation library.
// As they stand, the two classes serve the objects and entities that have no automation class of their own.
#pragma once

#include "sdk/automation/IKyvoBaseObjectImpl.h"
#include "sdk/automation/KyAxEntity.h"
#include "sdk/automation/KyAxObject.h"

class IKyvoObjectDispatchImpl : public IKyvoBaseObject2Impl {
 public:
  using IKyvoBaseObject2Impl::IKyvoBaseObject2Impl;

  HRESULT get_Handle(BSTR* handle) final { return KyAxGetHandle(ref(), handle); }
  HRESULT get_ObjectName(BSTR* name) final { return KyAxGetObjectName(ref(), name); }
  HRESULT GetXData(const BSTR& appName, VARIANT* types, VARIANT* values) final {
    return KyAxGetXData(ref(), appName, types, values);
  }
  HRESULT SetXData(const VARIANT& types, const VARIANT& values) final {
    return KyAxSetXData(ref(), types, values);
  }
  HRESULT Delete() final { return KyAxErase(ref()); }
  HRESULT get_ObjectID(std::int64_t* id) final { return answer(id, ref().objectId().asOldId()); }
  HRESULT get_Application(ComPtr<IDispatch>* application) final { return GetApplicationObject(application); }
  HRESULT get_Database(ComPtr<IKyvoDatabase>* database) final;
  HRESULT get_HasExtensionDictionary(VARIANT_BOOL* has) final {
    return KyAxHasExtensionDictionary(ref(), has);
  }
  HRESULT GetExtensionDictionary(ComPtr<IDispatch>* dictionary) final {
    return KyAxGetExtensionDictionary(ref(), application(), dictionary);
  }
  HRESULT get_OwnerID(std::int64_t* id) final { return KyAxGetOwnerId(ref(), id); }
  HRESULT get_Document(ComPtr<IDispatch>* document) final;
  HRESULT Erase() final { return Delete(); }
  HRESULT get_ObjectID32(LONG* id) final;
  HRESULT get_OwnerID32(LONG* id) final;
};

class IKyvoEntityDispatchImpl : public IKyvoObjectDispatchImpl, public virtual IKyvoEntity {
 public:
  using IKyvoObjectDispatchImpl::IKyvoObjectDispatchImpl;

  HRESULT get_Layer(BSTR* name) final { return KyAxGetLayer(ref(), name); }
  HRESULT put_Layer(const BSTR& name) final { return KyAxPutLayer(ref(), name); }
  HRESULT get_Linetype(BSTR* name) final { return KyAxGetLinetype(ref(), name); }
  HRESULT put_Linetype(const BSTR& name) final { return KyAxPutLinetype(ref(), name); }
  HRESULT get_Visible(VARIANT_BOOL* visible) final { return KyAxGetVisible(ref(), visible); }
  HRESULT put_Visible(VARIANT_BOOL visible) final { return KyAxPutVisible(ref(), visible); }
  HRESULT ArrayPolar(LONG count, double angleToFill, const VARIANT& centre, VARIANT* copies) final {
    return KyAxArrayPolar(ref(), count, angleToFill, centre, copies);
  }
  HRESULT ArrayRectangular(LONG rows, LONG columns, LONG levels, double rowSpacing, double columnSpacing,
                           double levelSpacing, VARIANT* copies) final {
    return KyAxArrayRectangular(ref(), rows, columns, levels, {columnSpacing, rowSpacing, levelSpacing},
                                copies);
  }
  HRESULT Highlight(VARIANT_BOOL on) final { return KyAxHighlight(ref(), on); }
  HRESULT Copy(ComPtr<IDispatch>* copy) final { return KyAxCopy(ref(), application(), copy); }
  HRESULT Move(const VARIANT& from, const VARIANT& to) final { return KyAxMove(ref(), from, to); }
  HRESULT Rotate(const VARIANT& base, double angle) final { return KyAxRotate(ref(), base, angle); }
  HRESULT Rotate3D(const VARIANT& first, const VARIANT& second, double angle) final {
    return KyAxRotate3D(ref(), first, second, angle);
  }
  HRESULT Mirror(const VARIANT& first, const VARIANT& second, ComPtr<IDispatch>* image) final {
    return KyAxMirror(ref(), application(), first, second, image);
  }
  HRESULT Mirror3D(const VARIANT& first, const VARIANT& second, const VARIANT& third,
                   ComPtr<IDispatch>* image) final {
    return KyAxMirror3D(ref(), application(), first, second, third, image);
  }
  HRESULT ScaleEntity(const VARIANT& base, double factor) final {
    return KyAxScaleEntity(ref(), base, factor);
  }
  HRESULT TransformBy(const VARIANT& matrix) final { return KyAxTransformBy(ref(), matrix); }
  HRESULT Update() final { return KyAxUpdate(ref()); }
  HRESULT GetBoundingBox(VARIANT* minPoint, VARIANT* maxPoint) final {
    return KyAxGetBoundingBox(ref(), minPoint, maxPoint);
  }
  HRESULT get_EntityName(BSTR* name) final { return KyAxGetObjectName(ref(), name); }
  HRESULT get_Color(LONG* color) final { return KyAxGetColor(ref(), color); }
  HRESULT put_Color(LONG color) final { return KyAxPutColor(ref(), color); }

  HRESULT get_TrueColor(VARIANT* color) final { return KyAxGetTrueColor(ref(), color); }
  HRESULT put_TrueColor(const VARIANT& color) final { return KyAxPutTrueColor(ref(), color); }
  HRESULT get_LinetypeScale(double* scale) final { return KyAxGetLinetypeScale(ref(), scale); }
  HRESULT put_LinetypeScale(double scale) final { return KyAxPutLinetypeScale(ref(), scale); }
  HRESULT IntersectWith(const ComPtr<IDispatch>& other, LONG extendOption, VARIANT* points) final {
    return KyAxIntersectWith(ref(), other, extendOption, points);
  }
  HRESULT get_PlotStyleName(BSTR* name) final { return KyAxGetPlotStyleName(ref(), name); }
  HRESULT put_PlotStyleName(const BSTR& name) final { return KyAxPutPlotStyleName(ref(), name); }
  HRESULT get_Lineweight(LONG* weight) final { return KyAxGetLineWeight(ref(), weight); }
  HRESULT put_Lineweight(LONG weight) final { return KyAxPutLineWeight(ref(), weight); }
  HRESULT get_EntityTransparency(BSTR* transparency) final {
    return KyAxGetEntityTransparency(ref(), transparency);
  }
  HRESULT put_EntityTransparency(const BSTR& transparency) final {
    return KyAxPutEntityTransparency(ref(), transparency);
  }
  HRESULT get_Hyperlinks(ComPtr<IDispatch>* hyperlinks) final {
    return KyAxGetHyperlinks(ref(), application(), hyperlinks);
  }
  HRESULT get_Material(BSTR* name) final { return KyAxGetMaterial(ref(), name); }
  HRESULT put_Material(const BSTR& name) final { return KyAxPutMaterial(ref(), name); }
  HRESULT get_EntityType(LONG*) final { return E_NOTIMPL; }
};
