// The root of the 33 automation wrappers of the authoring elements. A wrapper holds no data of its element:
// every member opens it through `own` or `shared` for the length of one call.
//
// An interface that all wrappers have becomes a base of this class and joins its `implements`.
#pragma once

#include "automation/BlockInterfaces.h"
#include "sdk/automation/IKyvoDispatchImpl.h"

class CBlockWrapper : public IKyvoEntityDispatchImpl {
 public:
  explicit CBlockWrapper(const ClassInfo& classInfo);

 protected:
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
