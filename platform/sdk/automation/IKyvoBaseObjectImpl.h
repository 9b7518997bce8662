// What every automation object of a drawing object is built on: the binding, the application object, the
// events and late binding. It keeps nothing of the object but the reference.
#pragma once

#include "ole/ComObject.h"
#include "ole/ConnectionPoints.h"
#include "ole/ErrorInfo.h"
#include "sdk/automation/IKyvoBaseObject.h"
#include "sdk/automation/KyAxObjectRef.h"
#include "sdk/automation/KyvoInterfaces.h"

class IRetrieveApplicationImpl : public virtual IRetrieveApplication {
 public:
  HRESULT SetApplicationObject(IDispatch* application) final;
  HRESULT GetApplicationObject(ComPtr<IDispatch>* application) final;

 protected:
  IDispatch* application() const { return application_.get(); }

 private:
  ComPtr<IDispatch> application_;
};

// The connection points for the two kinds of sink that hear of a change.
class IConnectionPointContainerImpl : public virtual IConnectionPointContainer {
 public:
  HRESULT FindConnectionPoint(const IID& sinkInterface, ComPtr<IConnectionPoint>* point) final;

 protected:
  void fireModified(IKyvoObject& object, DISPID id) const;

 private:
  ConnectedSinks objectSinks_{IKyvoObjectEvents::kIid};
  ConnectedSinks propertySinks_{IPropertyNotifySink::kIid};
};

class IKyvoBaseObjectImpl : public CComObject,
                            public IDispatchImpl,
                            public IRetrieveApplicationImpl,
                            public IConnectionPointContainerImpl,
                            public virtual IKyvoObject,
                            public virtual IKyvoBaseObject,
                            public virtual ISupportErrorInfo {
 public:
  // The class gives the ids and the type information, and must outlive the object.
  explicit IKyvoBaseObjectImpl(const ClassInfo& classInfo, CComModule* server = nullptr);
  ~IKyvoBaseObjectImpl() override;

  const InterfaceInfo& GetTypeInfo() const final { return *classInfo_.defaultInterface; }

  HRESULT SetObjectId(OdDbObjectId id) final;
  HRESULT GetObjectId(OdDbObjectId* id) final;
  HRESULT Clone(OdDbObjectId ownerId, ComPtr<IUnknown>* clone) final;
  HRESULT GetClassID(CLSID* classId) final;
  HRESULT NullObjectId() final;
  HRESULT OnModified() final;

  HRESULT InterfaceSupportsErrorInfo(const IID& iid) final;

 protected:
  // The default interface with all that it extends, and those above.
  bool implements(const IID& iid) const override;

  const ClassInfo& classInfo() const { return classInfo_; }
  const IID& interfaceId() const { return GetTypeInfo().id; }
  const KyAxObjectRef& ref() const { return ref_; }

 private:
  friend class IKyvoBaseObject2Impl;

  void unlink();

  const ClassInfo& classInfo_;
  KyAxObjectRef ref_;
};

// Adds the holding of an object that is in no drawing yet.
class IKyvoBaseObject2Impl : public IKyvoBaseObjectImpl, public virtual IKyvoBaseObject2 {
 public:
  using IKyvoBaseObjectImpl::IKyvoBaseObjectImpl;

  HRESULT ForceDbResident(VARIANT_BOOL* forced) final;
  HRESULT AddToDb(OdDbObjectId* id, OdDbObjectId ownerId) final;
  HRESULT CreateObject(OdDbObjectId ownerId) final;
  HRESULT IsBound(VARIANT_BOOL* bound) final;
  HRESULT SetObject(const OdDbObjectPtr& object) final;
  HRESULT GetObject(OdDbObjectPtr* object) final;
  HRESULT OnPropertyModified(DISPID id) final;
  HRESULT ReleaseObject() final;

 protected:
  bool implements(const IID& iid) const override;

 private:
  HRESULT reportAddToDbError() const;
};
