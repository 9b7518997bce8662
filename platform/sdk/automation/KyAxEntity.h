// The work behind the standard members of an entity. A failure of the kit is raised, and arguments that
// describe no transformation are E_INVALIDARG. Copies join the block of their original.
#pragma once

#include "sdk/automation/KyAxAccess.h"

// Layers and linetypes go by name and must exist; the linetype may also be "ByLayer".
HRESULT KyAxGetLayer(const KyAxObjectRef& ref, BSTR* name);
HRESULT KyAxPutLayer(const KyAxObjectRef& ref, const BSTR& name);
HRESULT KyAxGetLinetype(const KyAxObjectRef& ref, BSTR* name);
HRESULT KyAxPutLinetype(const KyAxObjectRef& ref, const BSTR& name);
HRESULT KyAxGetColor(const KyAxObjectRef& ref, LONG* color);
HRESULT KyAxPutColor(const KyAxObjectRef& ref, LONG color);
HRESULT KyAxGetVisible(const KyAxObjectRef& ref, VARIANT_BOOL* visible);
HRESULT KyAxPutVisible(const KyAxObjectRef& ref, VARIANT_BOOL visible);
HRESULT KyAxHighlight(const KyAxObjectRef& ref, VARIANT_BOOL on);
HRESULT KyAxUpdate(const KyAxObjectRef& ref);
HRESULT KyAxGetBoundingBox(const KyAxObjectRef& ref, VARIANT* minPoint, VARIANT* maxPoint);

HRESULT KyAxMove(const KyAxObjectRef& ref, const VARIANT& from, const VARIANT& to);
HRESULT KyAxRotate(const KyAxObjectRef& ref, const VARIANT& base, double angle);
HRESULT KyAxRotate3D(const KyAxObjectRef& ref, const VARIANT& first, const VARIANT& second, double angle);
HRESULT KyAxScaleEntity(const KyAxObjectRef& ref, const VARIANT& base, double factor);
HRESULT KyAxTransformBy(const KyAxObjectRef& ref, const VARIANT& matrix);

HRESULT KyAxCopy(const KyAxObjectRef& ref, IDispatch* application, ComPtr<IDispatch>* copy);
// The original stays.
HRESULT KyAxMirror(const KyAxObjectRef& ref, IDispatch* application, const VARIANT& first,
                   const VARIANT& second, ComPtr<IDispatch>* image);
HRESULT KyAxMirror3D(const KyAxObjectRef& ref, IDispatch* application, const VARIANT& first,
                     const VARIANT& second, const VARIANT& third, ComPtr<IDispatch>* image);
// The counts take in the original, which is not among the copies.
HRESULT KyAxArrayPolar(const KyAxObjectRef& ref, LONG count, double angleToFill, const VARIANT& centre,
                       VARIANT* copies);
HRESULT KyAxArrayRectangular(const KyAxObjectRef& ref, LONG rows, LONG columns, LONG levels,
                             const OdGeVector3d& spacing, VARIANT* copies);

// The drawing kit has none of these things, so they answer E_NOTIMPL.
HRESULT KyAxGetTrueColor(const KyAxObjectRef& ref, VARIANT* color);
HRESULT KyAxPutTrueColor(const KyAxObjectRef& ref, const VARIANT& color);
HRESULT KyAxGetLinetypeScale(const KyAxObjectRef& ref, double* scale);
HRESULT KyAxPutLinetypeScale(const KyAxObjectRef& ref, double scale);
HRESULT KyAxIntersectWith(const KyAxObjectRef& ref, const ComPtr<IDispatch>& other, LONG extendOption,
                          VARIANT* points);
HRESULT KyAxGetPlotStyleName(const KyAxObjectRef& ref, BSTR* name);
HRESULT KyAxPutPlotStyleName(const KyAxObjectRef& ref, const BSTR& name);
HRESULT KyAxGetLineWeight(const KyAxObjectRef& ref, LONG* weight);
HRESULT KyAxPutLineWeight(const KyAxObjectRef& ref, LONG weight);
HRESULT KyAxGetEntityTransparency(const KyAxObjectRef& ref, BSTR* transparency);
HRESULT KyAxPutEntityTransparency(const KyAxObjectRef& ref, const BSTR& transparency);
HRESULT KyAxGetHyperlinks(const KyAxObjectRef& ref, IDispatch* application, ComPtr<IDispatch>* hyperlinks);
HRESULT KyAxGetMaterial(const KyAxObjectRef& ref, BSTR* name);
HRESULT KyAxPutMaterial(const KyAxObjectRef& ref, const BSTR& name);
