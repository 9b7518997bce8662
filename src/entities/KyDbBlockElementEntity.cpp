#include "entities/KyDbBlockElementEntity.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "entities/ElementTexts.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/SystemVariables.h"

namespace {

void forgetTexts(const OdDbObject& object) {
  if (CTzBeditData* editor = getBeditData(object.database())) editor->elementTexts.forget(object.objectId());
}

}  // namespace

// Hands the database's notifications to the element itself. It is attached to nothing else.
class KyDbBlockElementReactor final : public OdDbEntityReactor {
  void erased(OdDbObject& object, bool erasing) override {
    forgetTexts(object);
    static_cast<KyDbBlockElementEntity&>(object).erased(erasing);
  }
  void modified(OdDbObject& object) override {
    forgetTexts(object);
    static_cast<KyDbBlockElementEntity&>(object).modified();
  }
};

namespace {

constinit KyDbBlockElementReactor elementReactor;

// `ask(texts, modelSpace)` answers from the texts of the working model space's elements: the editor's, or
// else ones read for this question alone. Nothing when there is no working model space.
template <class Answer, class Ask>
std::optional<Answer> askTexts(Ask ask) {
  const OdDbDatabase* const database = workingDatabase();
  const auto modelSpace = openModelSpace(database);
  if (!modelSpace) return std::nullopt;
  if (CTzBeditData* editor = getBeditData(database)) return ask(editor->elementTexts, *modelSpace);
  ElementTexts texts;
  return ask(texts, *modelSpace);
}

}  // namespace

KyDbBlockElementEntity::KyDbBlockElementEntity() { addReactor(&elementReactor); }

void KyDbBlockElementEntity::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.empty() || (isNamedElement() && IsNameExist(name))) return;
  name_ = name;
}

bool KyDbBlockElementEntity::IsNameExist(const OdString& name) {
  return askTexts<bool>([&](ElementTexts& texts, const OdDbBlockTableRecord& modelSpace) {
           return texts.holds(modelSpace, ElementTexts::kNames, name);
         })
      .value_or(true);
}

bool KyDbBlockElementEntity::IsLabelExist(const OdString& label) {
  return askTexts<bool>([&](ElementTexts& texts, const OdDbBlockTableRecord& modelSpace) {
           return texts.holds(modelSpace, ElementTexts::kLabels, label);
         })
      .value_or(true);
}

OdString KyDbBlockElementEntity::getSequenceName(const OdString& base) {
  return askTexts<OdString>([&](ElementTexts& texts, const OdDbBlockTableRecord& modelSpace) {
           return texts.holds(modelSpace, ElementTexts::kNames, base)
                      ? texts.firstFreeNumbered(modelSpace, ElementTexts::kNames, base)
                      : base;
         })
      .value_or(OdString());
}

OdString KyDbBlockElementEntity::getSequenceLabel(const OdString& base) {
  return askTexts<OdString>([&](ElementTexts& texts, const OdDbBlockTableRecord& modelSpace) {
           return texts.firstFreeNumbered(modelSpace, ElementTexts::kLabels, base);
         })
      .value_or(OdString());
}

void KyDbBlockElementEntity::addValAsce(OdArray<double>& values, double value) {
  const auto place = std::find_if(values.begin(), values.end(), [&](double entry) { return entry >= value; });
  if (place == values.end() || *place != value) values.insert(place, value);
}

int KyDbBlockElementEntity::getAngleChange(double angle, double first, double second) {
  const bool outside = second > first ? angle < first || angle > second : second < angle && angle < first;
  if (!outside) return 0;
  const double toFirst = first - angle + (angle > first ? kTwoPi : 0);
  const double fromSecond = angle - second + (angle < second ? kTwoPi : 0);
  return fromSecond > toFirst ? -1 : 1;
}

void KyDbBlockElementEntity::changeAngle(double angle, double& first, double& second) {
  if (const int end = getAngleChange(angle, first, second)) (end < 0 ? first : second) = angle;
}

double KyDbBlockElementEntity::getElementSize(int units) {
  constexpr double kUnitsPerViewHeight = 500;
  return units * readSysVar<double>(L"VIEWSIZE").value_or(0) / kUnitsPerViewHeight;
}

double KyDbBlockElementEntity::getElementSize(std::wstring_view sizeVariable) {
  return getElementSize(readSysVar<std::int16_t>(sizeVariable).value_or(0));
}

OdResult KyDbBlockElementEntity::dwgInFields(OdDbDwgFiler& filer) {
  OdDbEntity::dwgInFields(filer);
  filer.read(position_, name_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) {
    setVisibility(filer.next<bool>() ? OdDb::kVisible : OdDb::kInvisible);
  }
  return filer.filerStatus();
}

void KyDbBlockElementEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  OdDbEntity::dwgOutFields(filer);
  filer.write(position_, name_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(visibility() == OdDb::kVisible);
}

void KyDbBlockElementEntity::erased(bool /*erasing*/) {
  if (CTzBeditData* editor = getBeditData(database())) editor->actionMaps.objectErased(objectId());
}

bool KyDbBlockElementEntity::isUndoing() const { return database() && database()->undoLog().isUndoing(); }

OdResult KyDbBlockElementEntity::subGetClassID(CLSID& classId) const {
  const ElementClass* elementClass = findElementClass(isA());
  if (!elementClass) return eClassNotRegistered;
  classId = elementClass->classId;
  return eOk;
}

OdResult KyDbBlockElementEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  writeField(position_, matrix * position_);
  return eOk;
}

OdResult KyDbBlockElementEntity::subGetOsnapPoints(OdDb::OsnapMode mode, OdGePoint3dArray& points) const {
  assertReadEnabled();
  if (mode == OdDb::kOsModeNode || mode == OdDb::kOsModeIns) points.push_back(position_);
  return eOk;
}

OdResult KyDbBlockElementEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(getPosition());
  return eOk;
}

OdResult KyDbBlockElementEntity::subMoveGripPointsAt(const OdArray<int>& indices,
                                                     const OdGeVector3d& offset) {
  assertWriteEnabled();
  for (const int index : indices) {
    if (index == 0) writeField(position_, position_ + offset);
  }
  return eOk;
}

// The glyphs follow the zoom, so a zoom to the extents must not depend on them.
OdResult KyDbBlockElementEntity::subGetGeomExtents(OdGeExtents3d& extents) const {
  OdGePoint3dArray points{getPosition()};
  subGetGripPoints(points);
  for (const OdGePoint3d& point : points) extents.addPoint(point);
  return eOk;
}
