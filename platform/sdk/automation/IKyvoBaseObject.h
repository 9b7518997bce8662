// How the application ties an automation object to the drawing object that it stands for.
//
// An automation object is unbound, bound to an object of a drawing by its id, or holds an object that is in
// no drawing yet.
#pragma once

#include "kit/db/OdDbObject.h"
#include "ole/Variant.h"

struct IKyvoBaseObject : virtual IUnknown {
  static constexpr IID kIid = "{5F3C54C0-49E1-11CF-93D5-0800099EB3B7}"_guid;

  // E_FAIL when it has an id already; E_NOTIMPL for the null id, which asks for a new object to be made.
  virtual HRESULT SetObjectId(OdDbObjectId id) = 0;
  virtual HRESULT GetObjectId(OdDbObjectId* id) = 0;
  virtual HRESULT Clone(OdDbObjectId ownerId, ComPtr<IUnknown>* clone) = 0;
  virtual HRESULT GetClassID(CLSID* classId) = 0;
  // Unbinds it, and gives up an object that it holds.
  virtual HRESULT NullObjectId() = 0;
  // Tells the sinks that any property may have changed.
  virtual HRESULT OnModified() = 0;
};

struct IKyvoBaseObject2 : virtual IKyvoBaseObject {
  static constexpr IID kIid = "{ADAAAEC4-C7FE-11D5-8D60-0010830243CE}"_guid;

  virtual HRESULT ForceDbResident(VARIANT_BOOL* forced) = 0;
  // Appends the entity that it holds to a block, and binds to the new id.
  virtual HRESULT AddToDb(OdDbObjectId* id, OdDbObjectId ownerId) = 0;
  virtual HRESULT CreateObject(OdDbObjectId ownerId) = 0;
  virtual HRESULT IsBound(VARIANT_BOOL* bound) = 0;
  // An object of a drawing is bound by its id; any other is held.
  virtual HRESULT SetObject(const OdDbObjectPtr& object) = 0;
  // Hands out the object that it holds, and is then unbound. E_FAIL when it is bound by id.
  virtual HRESULT GetObject(OdDbObjectPtr* object) = 0;
  virtual HRESULT OnPropertyModified(DISPID id) = 0;
  virtual HRESULT ReleaseObject() = 0;
};

struct IRetrieveApplication : virtual IUnknown {
  static constexpr IID kIid = "{765B4640-664A-11CF-93F3-0800099EB3B7}"_guid;

  // E_FAIL when it has one, and when it has none.
  virtual HRESULT SetApplicationObject(IDispatch* application) = 0;
  virtual HRESULT GetApplicationObject(ComPtr<IDispatch>* application) = 0;
};
