#include "sdk/automation/IKyvoDispatchImpl.h"

#include "sdk/automation/AutomationObjects.h"

HRESULT IKyvoObjectDispatchImpl::get_Database(ComPtr<IKyvoDatabase>* database) {
  const OdDbDatabase* drawing = ref().objectId().database();
  return drawing ? answer(database, KyAxGetDatabase(*drawing))
                 : RaiseArxException(interfaceId(), eNoDatabase);
}

HRESULT IKyvoObjectDispatchImpl::get_Document(ComPtr<IDispatch>* document) {
  const OdDbDatabase* drawing = ref().objectId().database();
  if (!drawing) return RaiseArxException(interfaceId(), eNoDatabase);
  const ComPtr<IDispatch> found = KyAxGetOleLinkManager().GetDocIDispatch(*drawing);
  return found ? answer(document, found) : RaiseArxException(interfaceId(), eNoDocument);
}

HRESULT IKyvoObjectDispatchImpl::get_ObjectID32(LONG* id) {
  if (id) *id = KyAxGetObjectId32(ref().objectId().asOldId());
  return S_OK;
}

HRESULT IKyvoObjectDispatchImpl::get_OwnerID32(LONG* id) {
  std::int64_t owner = 0;
  const HRESULT result = KyAxGetOwnerId(ref(), &owner);
  if (id) *id = KyAxGetObjectId32(owner);
  return result;
}
