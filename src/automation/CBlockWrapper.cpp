/*
 * Connects an automation wrapper to the property palette and to the entity it stands for. The
 * constructor looks up the palette tables by default interface and the entity class by class id;
 * after that the wrapper keeps no element data. Coordinate edits ask the virtual pointElements for
 * a point and then read or write one axis of it. The name property at the end shows the usual path
 * of a write: open the entity, change it, and pass the result through notifyNonResidentChange.
 */
#include "automation/CBlockWrapper.h"

#include "automation/AutomationServer.h"
#include "common/CTzResString.h"
#include "common/ElementClasses.h"
#include "entities/KyDbBlockElementEntity.h"

namespace {

using Element = KyDbBlockElementEntity;

// The sinks are given this number whichever property changed.
constexpr DISPID kNotifiedDispId = 1;

const OdRxClass* entityClassOf(const CLSID& classId) {
  const auto classes = elementClasses();
  const ElementClass* found = findBy(classes, &ElementClass::classId, classId);
  return found ? found->desc() : nullptr;
}

bool hasName(const Element& element) { return isParameterEntity(&element) || isActionEntity(&element); }

}  // namespace

// The palette is held by reference, so what paletteOf returns has to outlive the wrapper.
CBlockWrapper::CBlockWrapper(const ClassInfo& classInfo)
    : IKyvoEntityDispatchImpl(classInfo, &comModule()),
      palette_(paletteOf(*classInfo.defaultInterface)),
      entityClass_(entityClassOf(classInfo.id)) {}

HRESULT CBlockWrapper::ShowProperty(DISPID id, bool* shown) {
  // Hidden members are settled first, so the extension's own answer cannot bring them back.
  if (contains(palette_.hidden, id)) return answer(shown, false);
  return IOPMPropertyExtensionImpl::ShowProperty(id, shown);
}

HRESULT CBlockWrapper::GetElementValue(DISPID id, LONG cookie, VARIANT* value) {
  const std::optional<PointElements> point = pointElements(id);
  if (!point) return E_NOTIMPL;
  // A point declared with kSpaceAxes skips this test, so its third coordinate can be read even
  // though SetElementValue accepts plane axes alone.
  if (point->readableAxes == kPlaneAxes && cookie >= kPlaneAxes) return E_INVALIDARG;
  return point->read(cookie, value);
}

HRESULT CBlockWrapper::SetElementValue(DISPID id, LONG cookie, const VARIANT& value) {
  const std::optional<PointElements> point = pointElements(id);
  if (!point) return E_NOTIMPL;
  const double* coordinate = value.getIf<double>();
  // The cookie is signed and indexes kAxes below, hence both bounds. A value that does not hold a
  // double, such as an integer variant, is refused and not converted.
  if (cookie < 0 || cookie >= kPlaneAxes || !coordinate) return E_INVALIDARG;
  return point->write(kAxes[cookie], *coordinate);
}

// Ids are matched by the member's name in the type information, so renaming a property there
// without changing the literals at the callers makes this false. An unknown id is false too.
bool CBlockWrapper::isMember(DISPID id, std::wstring_view name) const {
  const MemberInfo* member = GetTypeInfo().findMember(id);
  return member && member->name == name;
}

bool CBlockWrapper::implements(const IID& iid) const {
  return isOneOf<IOPMPropertyExtension, IPerPropertyBrowsing, IOPMPropertyExpander, IOPMPropertyToolTips,
                 IKyPiPropertyDisplay, IKyPiCategorizeProperties, ICategorizeProperties>(iid) ||
         IKyvoEntityDispatchImpl::implements(iid);
}

HINSTANCE CBlockWrapper::GetResourceInstance() const { return g_hDialogLib; }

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
    // A grip is refused before anything is set, and the failed result keeps
    // notifyNonResidentChange from telling the sinks.
    if (!hasName(element)) return E_INVALID_STATE;
    element.setName(text);
    return S_OK;
  }));
}
