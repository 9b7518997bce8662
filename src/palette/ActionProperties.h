// The rows of actions whose buttons start a command on the selected action.
#pragma once

#include "palette/CDynamicPropertyImp.h"

// It has no value; its button opens the lookup table.
class CLookupActionTableProperty final : public CDynamicPropertyImp {
 public:
  CLookupActionTableProperty();

  HRESULT GetCustomDialogProc(OPMDialogProc* procedure) override;

 private:
  bool isShownFor(const OdDbEntity& entity) const override;
  HRESULT getValueOf(const OdDbEntity& entity, VARIANT& value) const override;
};

// Puts the count in the place of "%d". The text comes from a resource, so nothing else in it has a meaning.
OdString objectCountText(OdString text, int count);

// The number of objects in a set of an action; its button starts BACTIONSET.
class CActionSelectionSetProperty final : public CDynamicPropertyImp {
 public:
  // Only a polar stretch has the second.
  enum class Set { kActedOn, kRotated };

  CActionSelectionSetProperty(const Appearance& appearance, Set set)
      : CDynamicPropertyImp(appearance), set_(set) {}

  HRESULT GetCustomDialogProc(OPMDialogProc* procedure) override;

 private:
  bool isShownFor(const OdDbEntity& entity) const override;
  // E_INVALIDARG for an entity that has no such set.
  HRESULT getValueOf(const OdDbEntity& entity, VARIANT& value) const override;
  std::optional<OdDbObjectIdArray> objectsOf(const OdDbEntity& entity) const;

  Set set_;
};
