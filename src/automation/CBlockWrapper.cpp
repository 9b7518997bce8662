#include "automation/CBlockWrapper.h"

#include <algorithm>

#include "automation/AutomationServer.h"
#include "common/ElementClasses.h"
#include "entities/KyDbBlockElementEntity.h"

namespace {

using Element = KyDbBlockElementEntity;

// The sinks are given this number whichever property changed.
constexpr DISPID kNotifiedDispId = 1;

const OdRxClass* entityClassOf(const CLSID& classId) {
  const auto classes = elementClasses();
  const auto found = std::ranges::find(classes, classId, &ElementClass::classId);
  return found == classes.end() ? nullptr : found->desc();
}

bool hasName(const Element& element) { return isParameterEntity(&element) || isActionEntity(&element); }

}  // namespace

CBlockWrapper::CBlockWrapper(const ClassInfo& classInfo)
    : IKyvoEntityDispatchImpl(classInfo, &comModule()), entityClass_(entityClassOf(classInfo.id)) {}

HRESULT CBlockWrapper::notifyNonResidentChange(HRESULT written) {
  if (SUCCEEDED(written) && ref().objectId().isNull()) OnPropertyModified(kNotifiedDispId);
  return written;
}

HRESULT CBlockElementEntityImpl::get_Name(BSTR* text) {
  return shared<Element>().read(text, [](const Element& element) {
    return hasName(element) ? std::optional(element.getName()) : std::nullopt;
  });
}

HRESULT CBlockElementEntityImpl::put_Name(const BSTR& text) {
  return notifyNonResidentChange(shared<Element>().write([&](Element& element) {
    if (!hasName(element)) return E_INVALID_STATE;
    element.setName(text);
    return S_OK;
  }));
}
