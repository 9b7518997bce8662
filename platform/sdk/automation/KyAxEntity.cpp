#include "sdk/automation/KyAxEntity.h"

#include "kit/db/OdDbEntity.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/SymbolTables.h"
#include "kit/db/entities/OdDbBlockReference.h"
#include "kit/gi/Traversal.h"
#include "sdk/Documents.h"
#include "sdk/automation/AutomationObjects.h"

namespace {

constexpr std::wstring_view kByLayer = L"ByLayer";
constexpr double kMostArrayItems = 100'000;

using Transformation = std::optional<OdGeMatrix3d>;

KyAxAccess<OdDbEntity> entityOf(const KyAxObjectRef& ref) {
  return KyAxAccess<OdDbEntity>({ref, IKyvoEntity::kIid});
}

// An entity in no drawing names the records of the working one.
const OdDbDatabase& drawingOf(const OdDbEntity& entity) {
  const OdDbDatabase* database = entity.isDBResident() ? entity.database() : workingDatabase();
  if (!database) throw OdError(eNoDatabase);
  return *database;
}

OdString recordName(OdDbObjectId id) { return id.safeOpenObject<OdDbSymbolTableRecord>()->getName(); }

OdDbObjectId recordNamed(OdDbObjectId tableId, const OdString& name) {
  const OdDbObjectId id = tableId.safeOpenObject<OdDbSymbolTable>()->getAt(name);
  if (id.isNull()) throw OdError(eKeyNotFound);
  return id;
}

// One that flattens the entity or is not finite is of no use.
bool isUsable(const Transformation& matrix) {
  return matrix && matrix->origin.isFinite() && std::isnormal(matrix->det());
}

void applyTo(OdDbEntity& entity, const OdGeMatrix3d& matrix) { throwIfFailed(entity.transformBy(matrix)); }

HRESULT transform(const KyAxObjectRef& ref, const Transformation& matrix) {
  return isUsable(matrix) ? entityOf(ref).write(applyTo, matrix) : E_INVALIDARG;
}

// Makes a copy for each matrix, and lets `handOut` answer with their ids.
HRESULT makeCopies(const KyAxObjectRef& ref, const OdArray<Transformation>& matrices,
                   const std::function<HRESULT(const OdDbObjectIdArray&)>& handOut) {
  for (const Transformation& matrix : matrices) {
    if (!isUsable(matrix)) return E_INVALIDARG;
  }
  const OdDbObjectId original = ref.objectId();
  return KyAxChange(original, IKyvoEntity::kIid, [&] {
    if (!original.isValid()) throw OdError(eNoDatabase);
    OdDbObjectIdArray copies;
    for (const Transformation& matrix : matrices) {
      copies.push_back(original.database()->deepCloneObjects({original}, original.ownerId()).front());
      if (!matrix->isIdentity()) applyTo(*copies.back().safeOpenObject<OdDbEntity>(OdDb::kForWrite), *matrix);
    }
    return handOut(copies);
  });
}

HRESULT makeCopy(const KyAxObjectRef& ref, IDispatch* application, const Transformation& matrix,
                 ComPtr<IDispatch>* copy) {
  return makeCopies(ref, {matrix}, [&](const OdDbObjectIdArray& ids) {
    return KyAxGetIUnknownOfObject(copy, ids.front(), application);
  });
}

HRESULT makeArray(const KyAxObjectRef& ref, const OdArray<Transformation>& matrices, VARIANT* copies) {
  return makeCopies(ref, matrices,
                    [&](const OdDbObjectIdArray& ids) { return answer(copies, automationObjectsOf(ids)); });
}

Transformation mirroring(const OdGePoint3d& point, const OdGeVector3d& normal) {
  return normal.isZeroLength() ? Transformation() : OdGeMatrix3d::mirroring(point, normal);
}

}  // namespace

HRESULT KyAxGetLayer(const KyAxObjectRef& ref, BSTR* name) {
  return entityOf(ref).read(name, [](const OdDbEntity& entity) {
    return recordName(entity.layerId().isNull() ? drawingOf(entity).getCLAYER() : entity.layerId());
  });
}

HRESULT KyAxPutLayer(const KyAxObjectRef& ref, const BSTR& name) {
  return entityOf(ref).write(
      [&](OdDbEntity& entity) { entity.setLayer(recordNamed(drawingOf(entity).getLayerTableId(), name)); });
}

HRESULT KyAxGetLinetype(const KyAxObjectRef& ref, BSTR* name) {
  return entityOf(ref).read(name, [](const OdDbEntity& entity) {
    return entity.linetypeId().isNull() ? OdString(kByLayer) : recordName(entity.linetypeId());
  });
}

HRESULT KyAxPutLinetype(const KyAxObjectRef& ref, const BSTR& name) {
  return entityOf(ref).write([&](OdDbEntity& entity) {
    const bool byLayer = equalsIgnoreCase(name, kByLayer);
    entity.setLinetype(byLayer ? OdDbObjectId() : recordNamed(drawingOf(entity).getLinetypeTableId(), name));
  });
}

HRESULT KyAxGetColor(const KyAxObjectRef& ref, LONG* color) {
  return entityOf(ref).read(color, &OdDbEntity::colorIndex);
}

HRESULT KyAxPutColor(const KyAxObjectRef& ref, LONG color) {
  if (color < kColorByBlock || color > kColorByLayer) return E_INVALIDARG;
  return entityOf(ref).write(&OdDbEntity::setColorIndex, static_cast<ColorIndex>(color));
}

HRESULT KyAxGetVisible(const KyAxObjectRef& ref, VARIANT_BOOL* visible) {
  return entityOf(ref).read(visible,
                            [](const OdDbEntity& entity) { return entity.visibility() == OdDb::kVisible; });
}

HRESULT KyAxPutVisible(const KyAxObjectRef& ref, VARIANT_BOOL visible) {
  return entityOf(ref).write(&OdDbEntity::setVisibility, visible ? OdDb::kVisible : OdDb::kInvisible);
}

HRESULT KyAxHighlight(const KyAxObjectRef& ref, VARIANT_BOOL on) {
  return entityOf(ref).open(OdDb::kForRead, [&](OdDbEntity& entity) {
    on ? entity.highlight() : entity.unhighlight();
    return S_OK;
  });
}

HRESULT KyAxUpdate(const KyAxObjectRef& ref) {
  return entityOf(ref).open(OdDb::kForRead, [](const OdDbEntity& entity) {
    KyApDocument* document = kyDocManagerPtr()->documentOf(entity.database());
    if (!document) throw OdError(eNoDocument);
    document->documentView().redraw();
    return S_OK;
  });
}

HRESULT KyAxGetBoundingBox(const KyAxObjectRef& ref, VARIANT* minPoint, VARIANT* maxPoint) {
  if (!minPoint || !maxPoint) return E_POINTER;
  return entityOf(ref).open(OdDb::kForRead, [&](const OdDbEntity& entity) {
    OdGeExtents3d extents;
    if (const OdResult result = entity.getGeomExtents(extents); result != eOk) {
      const auto* reference = OdDbBlockReference::cast(&entity);
      const OdString why = reference ? whyLeftOut(*reference) : OdString();
      return RaiseArxException(IKyvoEntity::kIid, result,
                               why.empty() ? why : formatText(L"the reference has no extents: %s", why));
    }
    KyAxPoint3d::setVariant(*minPoint, extents.minPoint());
    KyAxPoint3d::setVariant(*maxPoint, extents.maxPoint());
    return S_OK;
  });
}

HRESULT KyAxMove(const KyAxObjectRef& ref, const VARIANT& from, const VARIANT& to) {
  const auto start = KyAxPoint3d::fromVariant(from);
  const auto end = KyAxPoint3d::fromVariant(to);
  return start && end ? transform(ref, OdGeMatrix3d::translation(*end - *start)) : E_INVALIDARG;
}

HRESULT KyAxRotate(const KyAxObjectRef& ref, const VARIANT& base, double angle) {
  const auto centre = KyAxPoint3d::fromVariant(base);
  return centre ? transform(ref, OdGeMatrix3d::rotation(angle, *centre)) : E_INVALIDARG;
}

HRESULT KyAxRotate3D(const KyAxObjectRef& ref, const VARIANT& first, const VARIANT& second, double angle) {
  const auto start = KyAxPoint3d::fromVariant(first);
  const auto end = KyAxPoint3d::fromVariant(second);
  if (!start || !end || start->isEqualTo(*end)) return E_INVALIDARG;
  return transform(ref, OdGeMatrix3d::rotation(angle, *start, (*end - *start).normal()));
}

HRESULT KyAxScaleEntity(const KyAxObjectRef& ref, const VARIANT& base, double factor) {
  const auto centre = KyAxPoint3d::fromVariant(base);
  return centre && factor > 0 ? transform(ref, OdGeMatrix3d::scaling(factor, *centre)) : E_INVALIDARG;
}

HRESULT KyAxTransformBy(const KyAxObjectRef& ref, const VARIANT& matrix) {
  return transform(ref, KyAxMatrix3d::fromVariant(matrix));
}

HRESULT KyAxCopy(const KyAxObjectRef& ref, IDispatch* application, ComPtr<IDispatch>* copy) {
  return makeCopy(ref, application, OdGeMatrix3d(), copy);
}

HRESULT KyAxMirror(const KyAxObjectRef& ref, IDispatch* application, const VARIANT& first,
                   const VARIANT& second, ComPtr<IDispatch>* image) {
  const auto start = KyAxPoint3d::fromVariant(first);
  const auto end = KyAxPoint3d::fromVariant(second);
  if (!start || !end) return E_INVALIDARG;
  return makeCopy(ref, application, mirroring(*start, OdGeVector3d::kZAxis.crossProduct(*end - *start)),
                  image);
}

HRESULT KyAxMirror3D(const KyAxObjectRef& ref, IDispatch* application, const VARIANT& first,
                     const VARIANT& second, const VARIANT& third, ComPtr<IDispatch>* image) {
  const auto a = KyAxPoint3d::fromVariant(first);
  const auto b = KyAxPoint3d::fromVariant(second);
  const auto c = KyAxPoint3d::fromVariant(third);
  if (!a || !b || !c) return E_INVALIDARG;
  return makeCopy(ref, application, mirroring(*a, (*b - *a).crossProduct(*c - *a)), image);
}

HRESULT KyAxArrayPolar(const KyAxObjectRef& ref, LONG count, double angleToFill, const VARIANT& centre,
                       VARIANT* copies) {
  const auto pivot = KyAxPoint3d::fromVariant(centre);
  if (!pivot || count < 2 || count > kMostArrayItems || angleToFill == 0) return E_INVALIDARG;
  // In a whole turn the last item must not fall on the first.
  const bool wholeTurn = std::abs(angleToFill) >= kTwoPi - OdGeContext::gTol;
  const double step = angleToFill / (wholeTurn ? count : count - 1);
  OdArray<Transformation> matrices;
  for (LONG item = 1; item < count; ++item) matrices.push_back(OdGeMatrix3d::rotation(item * step, *pivot));
  return makeArray(ref, matrices, copies);
}

HRESULT KyAxArrayRectangular(const KyAxObjectRef& ref, LONG rows, LONG columns, LONG levels,
                             const OdGeVector3d& spacing, VARIANT* copies) {
  if (rows < 1 || columns < 1 || levels < 1) return E_INVALIDARG;
  if (static_cast<double>(rows) * columns * levels > kMostArrayItems) return E_INVALIDARG;
  OdArray<Transformation> matrices;
  for (LONG item = 1; item < rows * columns * levels; ++item) {
    const LONG column = item % columns;
    const LONG row = item / columns % rows;
    const LONG level = item / columns / rows;
    matrices.push_back(OdGeMatrix3d::translation({column * spacing.x, row * spacing.y, level * spacing.z}));
  }
  return makeArray(ref, matrices, copies);
}

HRESULT KyAxGetTrueColor(const KyAxObjectRef&, VARIANT*) { return E_NOTIMPL; }
HRESULT KyAxPutTrueColor(const KyAxObjectRef&, const VARIANT&) { return E_NOTIMPL; }
HRESULT KyAxGetLinetypeScale(const KyAxObjectRef&, double*) { return E_NOTIMPL; }
HRESULT KyAxPutLinetypeScale(const KyAxObjectRef&, double) { return E_NOTIMPL; }
HRESULT KyAxIntersectWith(const KyAxObjectRef&, const ComPtr<IDispatch>&, LONG, VARIANT*) {
  return E_NOTIMPL;
}
HRESULT KyAxGetPlotStyleName(const KyAxObjectRef&, BSTR*) { return E_NOTIMPL; }
HRESULT KyAxPutPlotStyleName(const KyAxObjectRef&, const BSTR&) { return E_NOTIMPL; }
HRESULT KyAxGetLineWeight(const KyAxObjectRef&, LONG*) { return E_NOTIMPL; }
HRESULT KyAxPutLineWeight(const KyAxObjectRef&, LONG) { return E_NOTIMPL; }
HRESULT KyAxGetEntityTransparency(const KyAxObjectRef&, BSTR*) { return E_NOTIMPL; }
HRESULT KyAxPutEntityTransparency(const KyAxObjectRef&, const BSTR&) { return E_NOTIMPL; }
HRESULT KyAxGetHyperlinks(const KyAxObjectRef&, IDispatch*, ComPtr<IDispatch>*) { return E_NOTIMPL; }
HRESULT KyAxGetMaterial(const KyAxObjectRef&, BSTR*) { return E_NOTIMPL; }
HRESULT KyAxPutMaterial(const KyAxObjectRef&, const BSTR&) { return E_NOTIMPL; }
