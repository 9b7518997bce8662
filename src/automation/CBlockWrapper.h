// The root of the 33 automation wrappers of the authoring elements. A wrapper holds no data of its element:
// every member opens it through `own` or `shared` for the length of one call.
#pragma once

#include "automation/BlockInterfaces.h"
#include "automation/PaletteTables.h"
#include "automation/PointComponents.h"
#include "sdk/automation/IKyvoDispatchImpl.h"

class CBlockWrapper : public IKyvoEntityDispatchImpl,
                      public IOPMPropertyExtensionImpl,
                      public IOPMPropertyToolTipsImpl,
                      public IKyPiPropertyDisplayImpl,
                      public IKyPiCategorizePropertiesImpl {
 public:
  explicit CBlockWrapper(const ClassInfo& classInfo);

  HRESULT ShowProperty(DISPID id, bool* shown) override;
  // The cookie of a point's element is the index of the coordinate, and its value is VT_R8.
  HRESULT GetElementValue(DISPID id, LONG cookie, VARIANT* value) override;
  HRESULT SetElementValue(DISPID id, LONG cookie, const VARIANT& value) override;

 protected:
  // Nothing for a member that the palette cannot reach coordinate by coordinate.
  virtual std::optional<PointElements> pointElements(DISPID) const { return std::nullopt; }
  bool isMember(DISPID id, std::wstring_view name) const;

  // For a member of the wrapper's own class: an entity that cannot be opened as that class is E_POINTER.
  template <class Entity>
  KyAxAccess<Entity> own() const {
    return KyAxAccess<Entity>({ref(), interfaceId(), E_POINTER, entityClass_});
  }

  // For a member that a whole family has: any Entity will do.
  template <class Entity>
  KyAxAccess<Entity> shared(HRESULT refusal = E_INVALID_STATE) const {
    return KyAxAccess<Entity>({ref(), interfaceId(), refusal});
  }

  // Passes on the result of a write. Nobody watches an entity that is in no drawing, so when the write
  // succeeded on one, the wrapper itself tells its sinks.
  HRESULT notifyNonResidentChange(HRESULT written);

 private:
  bool implements(const IID& iid) const final;
  const KyOpmTables& tables() const final { return palette_.tables; }
  HINSTANCE GetResourceInstance() const final;

  const WrapperPalette& palette_;
  // Null for a wrapper that no element names.
  const OdRxClass* entityClass_;
};

// Parameters and actions have a name; grips have none.
class CBlockElementEntityImpl : public CBlockWrapper, public virtual IKyvoBlockElementEntity {
 public:
  using CBlockWrapper::CBlockWrapper;

  HRESULT get_Name(BSTR* text) final;
  HRESULT put_Name(const BSTR& text) final;
};
