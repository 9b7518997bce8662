// Finding the automation object of a drawing object, of a drawing or of the application, and the way back.
#pragma once

#include "sdk/automation/IKyvoBaseObject.h"
#include "sdk/automation/KyvoInterfaces.h"

ComPtr<IDispatch> kyedGetIDispatch();
ComPtr<IKyvoDatabase> KyAxGetDatabase(const OdDbDatabase& database);

// Knows the automation objects that stand for drawings and for their objects. It holds no reference to them.
struct KyAxOleLinkManager {
  // Null when the drawing is not open as a document.
  virtual ComPtr<IDispatch> GetDocIDispatch(const OdDbDatabase& database) const = 0;
  // Null when no living one is linked to the id.
  virtual IKyvoBaseObject* GetIUnknown(OdDbObjectId id) const = 0;

 protected:
  ~KyAxOleLinkManager() = default;
};

const KyAxOleLinkManager& KyAxGetOleLinkManager();
// Links an automation object to the id, or with null none. The object may be erased or its drawing closed.
void KyAxSafeSetIUnknow(OdDbObjectId id, IKyvoBaseObject* object);

// Of the class that the object names, else a plain one. While it lives it is the one that is handed out for
// that id, and it is told when the object is modified.
HRESULT KyAxGetIUnknownOfObject(ComPtr<IDispatch>* object, OdDbObjectId id, IDispatch* application);
// The same for this application; null on any failure.
ComPtr<IDispatch> automationObjectOf(OdDbObjectId id);
// An array of VT_UNKNOWN, or an empty variant for no ids.
VARIANT automationObjectsOf(const OdDbObjectIdArray& ids);

// Null for anything that does not stand for an object of a drawing.
OdDbObjectId objectIdOf(IUnknown* object);
