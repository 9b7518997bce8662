#include "sdk/automation/IKyvoBaseObjectImpl.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/automation/KyAxDocLock.h"

HRESULT IRetrieveApplicationImpl::SetApplicationObject(IDispatch* application) {
  return application_ ? E_FAIL : answer(&application_, ComPtr<IDispatch>(application));
}

HRESULT IRetrieveApplicationImpl::GetApplicationObject(ComPtr<IDispatch>* application) {
  if (FAILED(answer(application, application_))) return E_POINTER;
  return application_ ? S_OK : E_FAIL;
}

HRESULT IConnectionPointContainerImpl::FindConnectionPoint(const IID& sinkInterface,
                                                           ComPtr<IConnectionPoint>* point) {
  for (ConnectedSinks* sinks : {&objectSinks_, &propertySinks_}) {
    if (sinks->sinkInterface() == sinkInterface) return answer(point, sinks->connectionPoint(*this));
  }
  return CONNECT_E_NOCONNECTION;
}

void IConnectionPointContainerImpl::fireModified(IKyvoObject& object, DISPID id) const {
  // A sink may release the last reference to the object.
  const ComPtr<IKyvoObject> held(&object);
  objectSinks_.fire<IKyvoObjectEvents>([&](IKyvoObjectEvents& sink) { sink.Modified(object); });
  propertySinks_.fire<IPropertyNotifySink>([&](IPropertyNotifySink& sink) { sink.OnChanged(id); });
}

IKyvoBaseObjectImpl::IKyvoBaseObjectImpl(const ClassInfo& classInfo, CComModule* server)
    : CComObject(server), classInfo_(classInfo) {}

IKyvoBaseObjectImpl::~IKyvoBaseObjectImpl() { unlink(); }

bool IKyvoBaseObjectImpl::implements(const IID& iid) const {
  return GetTypeInfo().isOrExtends(iid) ||
         isOneOf<ISupportErrorInfo, IKyvoBaseObject, IRetrieveApplication, IConnectionPointContainer>(iid);
}

HRESULT IKyvoBaseObjectImpl::SetObjectId(OdDbObjectId id) {
  if (!ref_.objectId().isNull()) return E_FAIL;
  if (id.isNull()) return E_NOTIMPL;
  ref_.acquire(id);
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::GetObjectId(OdDbObjectId* id) { return answer(id, ref_.objectId()); }

HRESULT IKyvoBaseObjectImpl::Clone(OdDbObjectId, ComPtr<IUnknown>*) { return E_NOTIMPL; }

HRESULT IKyvoBaseObjectImpl::GetClassID(CLSID* classId) { return answer(classId, classInfo_.id); }

HRESULT IKyvoBaseObjectImpl::NullObjectId() {
  unlink();
  ref_.acquire(OdDbObjectId());
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::OnModified() {
  fireModified(*this, DISPID_UNKNOWN);
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::InterfaceSupportsErrorInfo(const IID&) { return E_NOTIMPL; }

// Another object may have been bound to the same id, and be the one that is linked.
void IKyvoBaseObjectImpl::unlink() {
  if (KyAxGetOleLinkManager().GetIUnknown(ref_.objectId()) == this) {
    KyAxSafeSetIUnknow(ref_.objectId(), nullptr);
  }
}

bool IKyvoBaseObject2Impl::implements(const IID& iid) const {
  return isOneOf<IKyvoBaseObject2>(iid) || IKyvoBaseObjectImpl::implements(iid);
}

HRESULT IKyvoBaseObject2Impl::ForceDbResident(VARIANT_BOOL* forced) { return answer(forced, VARIANT_TRUE); }

HRESULT IKyvoBaseObject2Impl::AddToDb(OdDbObjectId* id, OdDbObjectId ownerId) {
  if (!id) return E_POINTER;
  auto entity = ref_.heldObject().as<OdDbEntity>();
  if (!entity || !ownerId.isValid()) return reportAddToDbError();

  const KyAxDocLock lock(ownerId);
  try {
    OdDbTransaction transaction(*ownerId.database());
    *id = ownerId.safeOpenObject<OdDbBlockTableRecord>(OdDb::kForWrite)->appendOdDbEntity(*entity);
    // Letting go of the entity closes it, which belongs to the same step of undo.
    ref_.acquire(*id);
    entity.reset();
    transaction.commit();
    return S_OK;
  } catch (const OdError&) {
    return reportAddToDbError();
  }
}

HRESULT IKyvoBaseObject2Impl::reportAddToDbError() const {
  SetErrorInfo({interfaceId(), ProgIDFromCLSID(classInfo_.id), L"Failed to add square to database"});
  return E_FAIL;
}

HRESULT IKyvoBaseObject2Impl::CreateObject(OdDbObjectId) { return E_NOTIMPL; }

HRESULT IKyvoBaseObject2Impl::IsBound(VARIANT_BOOL* bound) {
  return answer(bound, toVariantBool(!ref_.isNull()));
}

HRESULT IKyvoBaseObject2Impl::SetObject(const OdDbObjectPtr& object) {
  if (!object) return E_POINTER;
  if (object->isDBResident()) return SetObjectId(object->objectId());
  unlink();
  ref_.acquire(object);
  return S_OK;
}

HRESULT IKyvoBaseObject2Impl::GetObject(OdDbObjectPtr* object) {
  if (!object) return E_POINTER;
  *object = ref_.release();
  return ref_.objectId().isNull() ? S_OK : E_FAIL;
}

HRESULT IKyvoBaseObject2Impl::OnPropertyModified(DISPID id) {
  fireModified(*this, id);
  return S_OK;
}

HRESULT IKyvoBaseObject2Impl::ReleaseObject() {
  ref_.release();
  return S_OK;
}
