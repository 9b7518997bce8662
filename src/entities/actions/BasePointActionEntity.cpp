#include "entities/actions/BasePointActionEntity.h"

#include "entities/ElementDrawing.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"

void BasePointActionEntity::setBaseType(BaseType type) {
  assertWriteEnabled();
  if (std::exchange(baseType_, type) == type) return;
  if (const auto parameter = getParameterEntity()) basePosition_ = parameter->getPosition();
}

OdGePoint3d BasePointActionEntity::getBasePosition() const {
  if (isDBResident()) return readField(basePosition_);
  const auto parameter = getParameterEntity();
  return parameter ? parameter->getPosition() : OdGePoint3d::kOrigin;
}

bool BasePointActionEntity::subWorldDraw(OdGiWorldDraw& worldDraw) const {
  if (!KyDbBlockActionEntity::subWorldDraw(worldDraw)) return false;
  return !isIndependent() || drawFurcate(worldDraw, basePosition_, getElementSize(L"BGRIPOBJSIZE"));
}

OdResult BasePointActionEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.push_back(getPosition());
  if (isIndependent()) points.push_back(basePosition_);
  return eOk;
}

OdResult BasePointActionEntity::subMoveGripPointsAt(const OdArray<int>& indices, const OdGeVector3d& offset) {
  assertWriteEnabled();
  for (const int index : indices) {
    if (index == 0) {
      writeField(position_, position_ + offset);
    } else if (isIndependent()) {
      writeField(basePosition_, basePosition_ + offset);
    }
  }
  return eOk;
}
