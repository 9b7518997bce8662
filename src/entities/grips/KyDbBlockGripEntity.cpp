#include "entities/grips/KyDbBlockGripEntity.h"

#include "common/CTzResString.h"
#include "entities/ElementDrawing.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "sdk/Documents.h"

namespace {

constexpr CTzResString kGrip{4365, L"夹点"};
constexpr CTzResString kBaseGrip{4366, L"基准夹点"};
constexpr CTzResString kEndGrip{4367, L"端点夹点"};

bool isPickedFirst(OdDbObjectId id) {
  const KyApDocument* document = currentDocument();
  return document && contains(document->pickfirstSelection(), id);
}

}  // namespace

void KyDbBlockGripEntity::associateTo(OdDbObjectId parameterId, int serial) {
  writeField(parameterId_, parameterId);
  serial_ = serial;
  initName();
}

OdSmartPtr<KyDbBlockGripParameterEntity> KyDbBlockGripEntity::getParameterEntity(OdDb::OpenMode mode) const {
  return getParameterId().openObject<KyDbBlockGripParameterEntity>(mode);
}

void KyDbBlockGripEntity::initName() { name_ = kGrip.load(); }

void KyDbBlockGripEntity::nameAfterEnd() { name_ = (serial_ == 0 ? kEndGrip : kBaseGrip).load(); }

void KyDbBlockGripEntity::setBase(const OdGePoint3d& base) {
  // Every change of the parameter comes here, and most of them are none of this grip.
  if (base == getBase()) return;
  writeField(base_, base);
  setPosition(hasOffset() ? position_ : base);
}

void KyDbBlockGripEntity::setOffset(const OdGePoint3d& offset) {
  writeField(offset_, offset);
  writeField(position_, base_ + offset.asVector());
}

void KyDbBlockGripEntity::setPosition(const OdGePoint3d& position) {
  writeField(position_, position);
  writeField(offset_, asPoint(position - base_));
}

OdResult KyDbBlockGripEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockElementEntity::dwgInFields(filer);
  filer.read(base_, offset_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.read(parameterId_, serial_, loop_);
  return filer.filerStatus();
}

void KyDbBlockGripEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockElementEntity::dwgOutFields(filer);
  filer.write(base_, offset_);
  if (filer.filerType() == OdDbDwgFiler::kUndoFiler) filer.write(parameterId_, serial_, loop_);
}

void KyDbBlockGripEntity::erased(bool erasing) {
  if (const auto parameter = isUndoing() ? nullptr : getParameterEntity(OdDb::kForWrite)) {
    parameter->eraseGrip(serial_, objectId(), erasing);
  }
  KyDbBlockElementEntity::erased(erasing);
}

bool KyDbBlockGripEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  assertReadEnabled();
  const OdGePoint3dArray outline = GetGripPoint();
  constexpr std::size_t kClosedTriangle = 4;
  if (outline.size() < kClosedTriangle) return true;

  const OdGiTraitsGuard guard(worldDraw);
  setWorldDrawColor(worldDraw, L"BGRIPOBJCOLOR");
  const bool filled = !worldDraw.database() || worldDraw.database()->getFILLMODE();
  worldDraw.subEntityTraits().setFillType(filled ? kOdGiFillAlways : kOdGiFillNever);
  if (!worldDraw.geometry().polygon({outline.data(), outline.size() - 1})) return false;
  setOutlineTraits(worldDraw);
  return worldDraw.geometry().polyline(outline);
}

OdResult KyDbBlockGripEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  setPosition(matrix * position_);
  return eOk;
}

// A selected parameter shows a grip point of its own in the same place.
OdResult KyDbBlockGripEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  if (hasOffset() || !isPickedFirst(getParameterId())) points.push_back(getPosition());
  return eOk;
}

OdResult KyDbBlockGripEntity::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  assertWriteEnabled();
  if (!indices.empty() && indices.front() == 0) setPosition(position_ + offset);
  return eOk;
}
