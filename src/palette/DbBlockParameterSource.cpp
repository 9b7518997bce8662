/*
 * Makes one palette row for each dynamic property of a block reference, and offers the host a map
 * entry from which it can create the source itself.
 */
#include "palette/DbBlockParameterSource.h"

#include "kit/db/entities/OdDbBlockReference.h"
#include "palette/CBlockReferenceDynamicProperty.h"

namespace {

// Holds the address of desc, not its result, so the class is not looked up while the module loads.
constexpr OPMDynamicPropertyMapEntry blockReferencePropertyMapEntry{
    &DbBlockParameterSource::CreateInstance, &OdDbBlockReference::desc, IPropertySource::kIid};

}  // namespace

// The extern "C" declaration in the header gives this constant external linkage; a const is
// otherwise local to its file.
const OPMDynamicPropertyMapEntry* const OPM_DYNP = &blockReferencePropertyMapEntry;

HRESULT DbBlockParameterSource::CreateInstance(IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object) {
  return createInstance([] { return std::make_unique<DbBlockParameterSource>(); }, outer, iid, object);
}

HRESULT DbBlockParameterSource::makeProperties(IUnknown&, OdDbObjectId id, Properties& properties) const {
  for (OdDbVariPartReferenceProperty& property : OdDbVariPartReference(id).getBlockProperties()) {
    // The row takes the property over and is its only holder from here on.
    properties.push_back(makeComObject<CBlockReferenceDynamicProperty>(std::move(property)));
  }
  return S_OK;
}
