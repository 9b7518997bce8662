// The two members of a value set that a wrapper's own rows cannot show. Both are read and written through the
// wrapper, so that its checks and its document lock apply, and are shown when it would show that member.
#pragma once

#include "automation/ValueSetMembers.h"
#include "palette/CDynamicPropertyImp.h"

class CValueSetProperty : public CDynamicPropertyImp {
 public:
  HRESULT GetCategoryName(PROPCAT category, LCID locale, BSTR* name) final;

 protected:
  // The wrapper may be null.
  CValueSetProperty(const Appearance& appearance, ComPtr<IDispatch> wrapper, Quantity quantity, DISPID member)
      : CDynamicPropertyImp(appearance), wrapper_(std::move(wrapper)), quantity_(quantity), member_(member) {}

  PROPCAT getCategoryId() const final;
  bool wrapperShowsMember(bool otherwise) const;

  const ComPtr<IDispatch> wrapper_;
  const Quantity quantity_;
  const DISPID member_;
};

// The allowed values as one text; its button opens the value-list dialog.
class CParameterListProperty final : public CValueSetProperty {
 public:
  CParameterListProperty(LONG weight, ComPtr<IDispatch> wrapper, const ValueSetMembers& set)
      : CValueSetProperty({weight}, std::move(wrapper), set.quantity, set.list()) {}

  HRESULT GetDisplayName(BSTR* name) override;
  HRESULT GetDescription(BSTR* description) override;
  // The procedure holds this property, and so its wrapper, until the palette lets go of it.
  HRESULT GetCustomDialogProc(OPMDialogProc* procedure) override;

 private:
  bool isShownFor(const OdDbEntity& entity) const override;
  HRESULT getValueOf(const OdDbEntity& entity, VARIANT& value) const override;

  bool editValueList() const;
};

// The maximum of a distance, where the empty text stands for none.
class COPMUnspecifiedProp final : public CValueSetProperty {
 public:
  COPMUnspecifiedProp(const Appearance& appearance, ComPtr<IDispatch> wrapper, const ValueSetMembers& set)
      : CValueSetProperty(appearance, std::move(wrapper), set.quantity, set.maximum()) {}

  HRESULT IsPropertyReadOnly(bool* readOnly) override { return answer(readOnly, false); }
  HRESULT GetCurrentValueName(BSTR* name) override { return answer(name, kNoUnitsValueName); }
  // These two work on the wrapper's element, whatever the id.
  HRESULT GetCurrentValueData(std::int64_t objectId, VARIANT* value) override;
  HRESULT SetCurrentValueData(std::int64_t objectId, const VARIANT& value) override;

 private:
  bool isShownFor(const OdDbEntity&) const override { return wrapperShowsMember(true); }

  HRESULT removeMaximum() const;
};
