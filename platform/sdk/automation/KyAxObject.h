// The work behind the standard members of any drawing object. A failure of the kit is raised.
#pragma once

#include "sdk/automation/KyAxAccess.h"

HRESULT KyAxGetHandle(const KyAxObjectRef& ref, BSTR* handle);
// The way back; null when the text is the handle of no object.
OdDbObjectId KyAxIdOfHandle(const OdDbDatabase& database, const BSTR& handle);
// The name of its runtime class.
HRESULT KyAxGetObjectName(const KyAxObjectRef& ref, BSTR* name);
// Two arrays of one length, the tags and their values; both are empty variants when there is no such data.
HRESULT KyAxGetXData(const KyAxObjectRef& ref, const BSTR& appName, VARIANT* types, VARIANT* values);
// Replaces the section of each application that is named; the first item must name one.
HRESULT KyAxSetXData(const KyAxObjectRef& ref, const VARIANT& types, const VARIANT& values);
HRESULT KyAxErase(const KyAxObjectRef& ref);
HRESULT KyAxHasExtensionDictionary(const KyAxObjectRef& ref, VARIANT_BOOL* has);
// It is made when missing.
HRESULT KyAxGetExtensionDictionary(const KyAxObjectRef& ref, IDispatch* application,
                                   ComPtr<IDispatch>* dictionary);
HRESULT KyAxGetOwnerId(const KyAxObjectRef& ref, std::int64_t* id);
// Tells the objects of one drawing apart.
inline LONG KyAxGetObjectId32(std::int64_t id) { return static_cast<LONG>(id); }
