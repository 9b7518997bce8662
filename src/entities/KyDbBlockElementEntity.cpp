#include "entities/KyDbBlockElementEntity.h"

#include <algorithm>

#include "bedit/CTzBeditData.h"
#include "common/ElementClasses.h"
#include "common/OpenHelpers.h"
#include "kit/db/OdDbHostAppServices.h"
#include "kit/db/OdDbUndoLog.h"
#include "sdk/SystemVariables.h"

// Hands the database's notifications to the element itself. It is attached to nothing else.
class KyDbBlockElementReactor final : public OdDbEntityReactor {
  void erased(OdDbObject& object, bool erasing) override {
    static_cast<KyDbBlockElementEntity&>(object).erased(erasing);
  }
  void modified(OdDbObject& object) override { static_cast<KyDbBlockElementEntity&>(object).modified(); }
};

namespace {

constinit KyDbBlockElementReactor elementReactor;

// Of the names or labels in use that begin with some text, what follows that text.
using Endings = OdArray<OdString>;

// `visit(element, note)` gives `note` the element's texts. Nothing when there is no working model space.
template <class Visit>
std::optional<Endings> takenEndings(const OdString& beginning, Visit visit) {
  const auto modelSpace = openModelSpace(workingDatabase());
  if (!modelSpace) return std::nullopt;
  Endings endings;
  const auto note = [&](const OdString& text) {
    if (startsWithIgnoreCase(text, beginning)) endings.push_back(text.substr(beginning.size()));
  };
  for (const OdDbObjectId id : modelSpace->entityList()) {
    // Most of a large block is geometry, which need not be opened.
    if (!isElementClass(id.objectClass())) continue;
    if (const OdDbObjectPtr element = id.openObject()) {
      visit(static_cast<KyDbBlockElementEntity&>(*element), note);
    }
  }
  return endings;
}

std::optional<Endings> nameEndings(const OdString& beginning) {
  return takenEndings(beginning, [](const KyDbBlockElementEntity& element, const auto& note) {
    if (element.isNamedElement()) note(element.getName());
  });
}

std::optional<Endings> labelEndings(const OdString& beginning) {
  return takenEndings(beginning, [](const KyDbBlockElementEntity& element, const auto& note) {
    for (int i = 0; i < element.getLabelNumber(); ++i) note(element.getLabelName(i));
  });
}

OdString firstFreeNumbered(const OdString& base, const Endings& endings) {
  // There are too few endings to take all of these numbers.
  OdArray<bool> taken(endings.size() + 1);
  for (const OdString& ending : endings) {
    if (ending.starts_with(L'0') || !std::all_of(ending.begin(), ending.end(), isDigit)) continue;
    if (const std::int64_t index = parseInteger(ending).value_or(0) - 1; isIndexOf(taken, index)) {
      taken[index] = true;
    }
  }
  return formatText(L"%s%d", base, indexOf(taken, false) + 1);
}

}  // namespace

KyDbBlockElementEntity::KyDbBlockElementEntity() { addReactor(&elementReactor); }

void KyDbBlockElementEntity::setName(const OdString& name) {
  assertWriteEnabled();
  if (name.empty() || (isNamedElement() && IsNameExist(name))) return;
  name_ = name;
}

bool KyDbBlockElementEntity::IsNameExist(const OdString& name) {
  const auto endings = nameEndings(name);
  return !endings || contains(*endings, OdString());
}

bool KyDbBlockElementEntity::IsLabelExist(const OdString& label) {
  const auto endings = labelEndings(label);
  return !endings || contains(*endings, OdString());
}

OdString KyDbBlockElementEntity::getSequenceName(const OdString& base) {
  const auto endings = nameEndings(base);
  if (!endings) return {};
  return contains(*endings, OdString()) ? firstFreeNumbered(base, *endings) : base;
}

OdString KyDbBlockElementEntity::getSequenceLabel(const OdString& base) {
  const auto endings = labelEndings(base);
  return endings ? firstFreeNumbered(base, *endings) : OdString();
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
