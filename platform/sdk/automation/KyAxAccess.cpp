#include "sdk/automation/KyAxAccess.h"

#include "kit/db/OdDbUndoLog.h"
#include "ole/ErrorInfo.h"
#include "sdk/automation/KyAxDocLock.h"

namespace {

// Where the codes that an interface defines for itself begin.
constexpr HRESULT kFirstInterfaceError = toHResult(0x80040200);

HRESULT raisingErrors(const IID& interfaceId, const std::function<HRESULT()>& run) {
  try {
    return run();
  } catch (const OdError& error) {
    return RaiseArxException(interfaceId, error.code());
  }
}

}  // namespace

HRESULT RaiseArxException(const IID& interfaceId, OdResult code, std::wstring_view detail) {
  SetErrorInfo({.interfaceId = interfaceId, .description = OdError(code, detail).description()});
  return kFirstInterfaceError + code;
}

HRESULT KyAxChange(OdDbObjectId id, const IID& interfaceId, const std::function<HRESULT()>& change) {
  const KyAxDocLock lock(id);
  if (lock.lockStatus() == eNoDatabase) return raisingErrors(interfaceId, change);
  if (lock.lockStatus() != eOk) return E_ACCESSDENIED;
  return raisingErrors(interfaceId, [&] {
    OdDbTransaction transaction(*id.database());
    const HRESULT result = change();
    if (SUCCEEDED(result)) transaction.commit();
    return result;
  });
}

HRESULT KyAxTarget::open(OdDb::OpenMode mode, ClassTest accepts,
                         const std::function<HRESULT(OdDbObject&)>& use) const {
  const auto openAndUse = [&] {
    const KyAxObjectRefPtr<OdDbObject> object(ref, mode);
    OdResult status = object.openStatus();
    if (object && (!accepts(object.get()) || (rxClass && !object->isKindOf(rxClass)))) {
      status = eNotThatKindOfClass;
    }
    if (status == eOk) return use(*object);
    return refusal ? *refusal : RaiseArxException(interfaceId, status);
  };
  return mode == OdDb::kForWrite ? KyAxChange(ref.objectId(), interfaceId, openAndUse)
                                 : raisingErrors(interfaceId, openAndUse);
}

namespace conversion {

HRESULT store(VARIANT_BOOL& out, bool truth) { return answer(&out, toVariantBool(truth)); }

HRESULT store(VARIANT& out, const OdGePoint3d& point) {
  KyAxPoint3d::setVariant(out, point);
  return S_OK;
}

HRESULT store(VARIANT& out, const OdGePoint2d& point) {
  KyAxPoint2d::setVariant(out, point);
  return S_OK;
}

HRESULT store(VARIANT& out, const OdArray<OdGePoint2d>& points) {
  KyAxPoint2dArray::setVariant(out, points);
  return S_OK;
}

HRESULT store(VARIANT& out, const OdArray<double>& numbers) {
  return answer(&out, SAFEARRAY::ofDoubles(numbers));
}

}  // namespace conversion
