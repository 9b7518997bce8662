// The eight classes of grip, which differ in little but their names and glyphs.
#include "common/ElementClasses.h"
#include "common/Texts.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockAlignmentGripEntity.h"
#include "entities/grips/KyDbBlockFlipGripEntity.h"
#include "entities/grips/KyDbBlockLinearGripEntity.h"
#include "entities/grips/KyDbBlockPolarGripEntity.h"
#include "entities/grips/KyDbBlockRotationGripEntity.h"
#include "entities/grips/KyDbBlockVisibilityGripEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "sdk/GripOutlines.h"
#include "sdk/SystemVariables.h"

namespace {

constexpr CTzResString kBaseXEndYGrip{4368, L"基点X-端点Y 夹点"};
constexpr CTzResString kEndXBaseYGrip{4369, L"端点X-基点Y 夹点"};

void registerIfMissing(OdRxClass*& slot) {
  if (slot) return;
  for (const ElementClass& elementClass : elementClasses()) {
    if (elementClass.slot == &slot) elementClass.rxInit();
  }
}

}  // namespace

OdString KyDbBlockAlignmentGripEntity::getGripType() const { return texts::kAlignment.load(); }

OdGePoint3dArray KyDbBlockAlignmentGripEntity::getPointCtrl(const OdGePoint3d& centre,
                                                            const OdGeVector3d& direction, double size) {
  return tzdbBlockAlignmentGripEntityGetPointCtrl(centre, direction, size);
}

OdGeVector3d KyDbBlockAlignmentGripEntity::directionFor(const KyDbBlockGripParameterEntity& parameter) const {
  using Alignment = KyDbBlockAlignmentParameterEntity;
  const Alignment* alignment = Alignment::cast(&parameter);
  if (!alignment) return getDirection();
  const OdGeVector3d towardEnd = alignment->getEndPoint() - position_;
  const bool tangent = alignment->getAlignmentType() == Alignment::AlignmentType::kTangent;
  return tangent ? towardEnd.rotatedBy(-kHalfPi) : towardEnd;
}

// Its direction starts from its own position, which an offset changes.
void KyDbBlockAlignmentGripEntity::modified() {
  if (const auto parameter = getParameterEntity()) PropModify(*parameter);
}

OdString KyDbBlockFlipGripEntity::getGripType() const { return texts::kFlip.load(); }

OdGePoint3dArray KyDbBlockFlipGripEntity::getPointCtrl(const OdGePoint3d& centre,
                                                       const OdGeVector3d& direction, double size) {
  return tzdbBlockFlipGripEntityGetPointCtrl(centre, direction, size);
}

OdGeVector3d KyDbBlockFlipGripEntity::directionFor(const KyDbBlockGripParameterEntity& parameter) const {
  const auto* flip = KyDbBlockFlipParameterEntity::cast(&parameter);
  return flip ? flip->getEndPoint() - getBase() : getDirection();
}

OdString KyDbBlockLinearGripEntity::getGripType() const { return texts::kLinear.load(); }

OdGePoint3dArray KyDbBlockLinearGripEntity::getPointCtrl(const OdGePoint3d& centre,
                                                         const OdGeVector3d& direction, double size) {
  return tzdbBlockLinearGripEntityGetPointCtrl(centre, direction, size);
}

OdGeVector3d KyDbBlockLinearGripEntity::directionFor(const KyDbBlockGripParameterEntity& parameter) const {
  return getBase() - parameter.getGripPosition(1 - getSerialInParam());
}

OdString KyDbBlockXYGripEntity::getGripType() const { return texts::kCartesian.load(); }

OdGePoint3dArray KyDbBlockXYGripEntity::getPointCtrl(const OdGePoint3d& centre, double size) {
  return tzdbBlockXYGripEntityGetPointCtrl(centre, {}, size);
}

void KyDbBlockXYGripEntity::initName() {
  const auto parameter = getParameterEntity();
  if (!parameter) return;
  const int serial = getSerialInParam();
  if (parameter->kind() == ParameterKind::kPoint) {
    KyDbBlockGripEntity::initName();
  } else if (serial == 0 || serial == 1) {
    nameAfterEnd();
  } else if (serial == 2 || serial == 3) {
    name_ = (serial == 2 ? kBaseXEndYGrip : kEndXBaseYGrip).load();
  }
}

OdString KyDbBlockPolarGripEntity::getGripType() const { return texts::kPolar.load(); }

KyDbBlockLookupGripEntity::KyDbBlockLookupGripEntity() {
  registerIfMissing(rxClassOf<KyDbBlockLookupGripEntity>);
}

OdString KyDbBlockLookupGripEntity::getGripType() const { return texts::kLookup.load(); }

OdGePoint3dArray KyDbBlockLookupGripEntity::getPointCtrl(const OdGePoint3d& centre, double size) {
  const auto corner = [&](double degrees) {
    return centre + OdGeVector3d::polar(1.5 * size, toRadians(degrees));
  };
  return {corner(-90), corner(30), corner(150), corner(-90)};
}

KyDbBlockVisibilityGripEntity::KyDbBlockVisibilityGripEntity() {
  registerIfMissing(rxClassOf<KyDbBlockVisibilityGripEntity>);
}

OdString KyDbBlockVisibilityGripEntity::getGripType() const { return texts::kVisibility.load(); }

OdString KyDbBlockRotationGripEntity::getGripType() const { return texts::kRotation.load(); }

bool KyDbBlockRotationGripEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  const OdGiTraitsGuard guard(worldDraw);
  OdGiSubEntityTraits& traits = worldDraw.subEntityTraits();
  if (const auto color = readSysVar<std::int16_t>(L"GRIPDYNCOLOR")) traits.setColor(*color);
  traits.setFillType(kOdGiFillAlways);
  worldDraw.geometry().circle(getPosition(), GetGripSize());
  setOutlineTraits(worldDraw);
  worldDraw.geometry().circle(position_, GetGripSize());
  return true;
}
