#include "sdk/automation/IKyvoBaseObjectImpl.h"

#include "kit/db/OdDbBlockTableRecord.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/automation/AutomationObjects.h"
#include "sdk/automation/KyAxDocLock.h"

IKyvoBaseObjectImpl::IKyvoBaseObjectImpl(const ClassInfo& classInfo, CComModule* server)
    : CComObject(server), classInfo_(classInfo) {}

IKyvoBaseObjectImpl::~IKyvoBaseObjectImpl() { KyAxForgetIUnknown(ref_.objectId(), *this); }

bool IKyvoBaseObjectImpl::implements(const IID& iid) const {
  return GetTypeInfo().isOrExtends(iid) || isOneOf<ISupportErrorInfo, IKyvoBaseObject, IKyvoBaseObject2,
                                                   IRetrieveApplication, IConnectionPointContainer>(iid);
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
  KyAxForgetIUnknown(ref_.objectId(), *this);
  ref_.acquire(OdDbObjectId());
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::OnModified() { return OnPropertyModified(DISPID_UNKNOWN); }

HRESULT IKyvoBaseObjectImpl::ForceDbResident(VARIANT_BOOL* forced) { return answer(forced, VARIANT_TRUE); }

HRESULT IKyvoBaseObjectImpl::AddToDb(OdDbObjectId* id, OdDbObjectId ownerId) {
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

HRESULT IKyvoBaseObjectImpl::reportAddToDbError() const {
  SetErrorInfo({interfaceId(), ProgIDFromCLSID(classInfo_.id), L"Failed to add square to database"});
  return E_FAIL;
}

HRESULT IKyvoBaseObjectImpl::CreateObject(OdDbObjectId) { return E_NOTIMPL; }

HRESULT IKyvoBaseObjectImpl::IsBound(VARIANT_BOOL* bound) {
  return answer(bound, toVariantBool(!ref_.isNull()));
}

HRESULT IKyvoBaseObjectImpl::SetObject(const OdDbObjectPtr& object) {
  if (!object) return E_POINTER;
  if (object->isDBResident()) return SetObjectId(object->objectId());
  KyAxForgetIUnknown(ref_.objectId(), *this);
  ref_.acquire(object);
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::GetObject(OdDbObjectPtr* object) {
  if (!object) return E_POINTER;
  *object = ref_.release();
  return ref_.objectId().isNull() ? S_OK : E_FAIL;
}

HRESULT IKyvoBaseObjectImpl::OnPropertyModified(DISPID id) {
  // A sink may release the last reference to this object.
  const ComPtr<IKyvoObject> self(this);
  objectSinks_.fire<IKyvoObjectEvents>([&](IKyvoObjectEvents& sink) { sink.Modified(*self); });
  propertySinks_.fire<IPropertyNotifySink>([&](IPropertyNotifySink& sink) { sink.OnChanged(id); });
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::ReleaseObject() {
  ref_.release();
  return S_OK;
}

HRESULT IKyvoBaseObjectImpl::SetApplicationObject(IDispatch* application) {
  return application_ ? E_FAIL : answer(&application_, ComPtr<IDispatch>(application));
}

HRESULT IKyvoBaseObjectImpl::GetApplicationObject(ComPtr<IDispatch>* application) {
  if (FAILED(answer(application, application_))) return E_POINTER;
  return application_ ? S_OK : E_FAIL;
}

HRESULT IKyvoBaseObjectImpl::FindConnectionPoint(const IID& sinkInterface, ComPtr<IConnectionPoint>* point) {
  for (ConnectedSinks* sinks : {&objectSinks_, &propertySinks_}) {
    if (sinks->sinkInterface() == sinkInterface) return answer(point, sinks->connectionPoint(*this));
  }
  return CONNECT_E_NOCONNECTION;
}

HRESULT IKyvoBaseObjectImpl::InterfaceSupportsErrorInfo(const IID&) { return E_NOTIMPL; }
