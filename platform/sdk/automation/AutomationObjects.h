// Finding the automation object of a drawing object, of a drawing or of the application, and the way back.
#pragma once

#include "sdk/automation/IKyvoBaseObject.h"
#include "sdk/automation/KyvoInterfaces.h"

ComPtr<IDispatch> kyedGetIDispatch();
ComPtr<IKyvoDatabase> KyAxGetDatabase(const OdDbDatabase& database);
// Null when the drawing is not open as a document.
ComPtr<IDispatch> KyAxGetDocument(const OdDbDatabase& database);

// Of the class that the object names, else a plain one. While it lives it is the one that is handed out for
// that id, and it is told when the object is modified.
HRESULT KyAxGetIUnknownOfObject(ComPtr<IDispatch>* object, OdDbObjectId id, IDispatch* application);
// The same for this application; null on any failure.
ComPtr<IDispatch> automationObjectOf(OdDbObjectId id);
// An array of VT_UNKNOWN, or an empty variant for no ids.
VARIANT automationObjectsOf(const OdDbObjectIdArray& ids);
// An automation object calls this when it stops standing for the id.
void KyAxForgetIUnknown(OdDbObjectId id, const IKyvoBaseObject& object);

// Null for anything that does not stand for an object of a drawing.
OdDbObjectId objectIdOf(IUnknown* object);
