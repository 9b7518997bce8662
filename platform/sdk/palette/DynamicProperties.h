// Rows that a module adds to the property palette of one object, beyond the members of its automation object.
//
// An object id is its 64-bit number.
#pragma once

#include <functional>

#include "ole/PropertyBrowsing.h"

class OdRxClass;

// The names by which a property tells how its numbers are shown.
inline constexpr std::wstring_view kAngleValueName = L"ACAD_ANGLE";
inline constexpr std::wstring_view kDistanceValueName = L"ACAD_DISTANCE";
inline constexpr std::wstring_view kAreaValueName = L"ACAD_AREA";
inline constexpr std::wstring_view kNoUnitsValueName = L"ACAD_NOUNITS";

struct IPropertySource : virtual IUnknown {
  static constexpr IID kIid = "{61D0A8E3-C792-4956-8E96-594315B95902}"_guid;

  virtual HRESULT get_Name(BSTR* name) = 0;
  // For an automation object: an array of objects that have IDynamicProperty, or an empty variant.
  virtual HRESULT GetProperties(IUnknown* object, VARIANT* properties) = 0;
};

struct IDynamicProperty : virtual IUnknown {
  static constexpr IID kIid = "{8B384028-ACA9-11D1-A2B4-080009DC639A}"_guid;

  virtual HRESULT GetGUID(GUID* id) = 0;
  virtual HRESULT GetDisplayName(BSTR* name) = 0;
  // A property that is not enabled is not shown.
  virtual HRESULT IsPropertyEnabled(std::int64_t objectId, bool* enabled) = 0;
  virtual HRESULT IsPropertyReadOnly(bool* readOnly) = 0;
  virtual HRESULT GetDescription(BSTR* description) = 0;
  virtual HRESULT GetCurrentValueName(BSTR* name) = 0;
  virtual HRESULT GetCurrentValueType(VARTYPE* type) = 0;
  virtual HRESULT GetCurrentValueData(std::int64_t objectId, VARIANT* value) = 0;
  virtual HRESULT SetCurrentValueData(std::int64_t objectId, const VARIANT& value) = 0;
  virtual HRESULT Connect(IUnknown* sink) = 0;
  virtual HRESULT Disconnect() = 0;
};

// The choices of a property.
struct IDynamicEnumProperty : virtual IUnknown {
  static constexpr IID kIid = "{8B384028-ACB1-11D1-A2B4-080009DC639A}"_guid;

  virtual HRESULT GetNumPropertyValues(LONG* count) = 0;
  virtual HRESULT GetPropValueName(LONG index, BSTR* name) = 0;
  virtual HRESULT GetPropValueData(LONG index, VARIANT* value) = 0;
};

// What a row's button does. False when the user gave up.
using OPMDialogProc = std::function<bool()>;

struct IDynamicDialogProperty : virtual IUnknown {
  static constexpr IID kIid = "{8B384028-ACB2-11D1-A2B4-080009DC639A}"_guid;

  virtual HRESULT GetCustomDialogProc(OPMDialogProc* procedure) = 0;
  virtual HRESULT GetMacroName(BSTR* name) = 0;
};

// Names a source for the objects of a class without registering it. A module exports a pointer to its entry
// as "OPM_DYNP".
struct OPMDynamicPropertyMapEntry {
  HRESULT (*create)(IUnknown* outer, const IID& iid, ComPtr<IUnknown>* object);
  OdRxClass* (*rxClass)();
  IID iid;
};
