#include "entities/parameters/KyDbBlockFlipParameterEntity.h"

#include "common/Texts.h"
#include "entities/ElementDrawing.h"
#include "entities/grips/KyDbBlockFlipGripEntity.h"

namespace {

constexpr CTzResString kFlipLabel{4128, L"翻转状态"};
constexpr CTzResString kFlipped{4129, L"已翻转"};
constexpr CTzResString kNotFlipped{4130, L"未翻转"};

constexpr int kLabelGripPoint = ParameterAxis::kMirror + 1;

}  // namespace

KyDbBlockFlipParameterEntity::KyDbBlockFlipParameterEntity()
    : KyDbBlockPropParameterEntity(ParameterKind::kFlip),
      baseStateText_(kNotFlipped.load()),
      flippedStateText_(kFlipped.load()) {}

void KyDbBlockFlipParameterEntity::initParam() { initNames(texts::kFlip.load(), kFlipLabel.load()); }

OdSmartPtr<KyDbBlockGripEntity> KyDbBlockFlipParameterEntity::createGrip() const {
  return makeObject<KyDbBlockFlipGripEntity>();
}

void KyDbBlockFlipParameterEntity::setPosition(const OdGePoint3d& position) {
  writeField(end_, position + (end_ - position_));
  position_ = position;
}

void KyDbBlockFlipParameterEntity::setEndPoint(const OdGePoint3d& end) {
  assertWriteEnabled();
  if (!end.isEqualTo(position_)) writeField(end_, end);
}

OdResult KyDbBlockFlipParameterEntity::dwgInFields(OdDbDwgFiler& filer) {
  KyDbBlockPropParameterEntity::dwgInFields(filer);
  filer.read(end_, labelPosition_, baseStateText_, flippedStateText_);
  return filer.filerStatus();
}

void KyDbBlockFlipParameterEntity::dwgOutFields(OdDbDwgFiler& filer) const {
  KyDbBlockPropParameterEntity::dwgOutFields(filer);
  filer.write(end_, labelPosition_, baseStateText_, flippedStateText_);
}

OdResult KyDbBlockFlipParameterEntity::subGetGripPoints(OdGePoint3dArray& points) const {
  points.insert(points.end(), {position_, end_, axis().mirror(), labelPosition_});
  return eOk;
}

OdGePoint3dArray KyDbBlockFlipParameterEntity::nodePoints() const { return axis().points(); }

bool KyDbBlockFlipParameterEntity::moveGripPoint(int index, const OdGeVector3d& offset) {
  if (index == ParameterAxis::kBase || index == kLabelGripPoint)
    writeField(labelPosition_, labelPosition_ + offset);
  if (!ParameterAxis::hasGripPoint(index)) return index == kLabelGripPoint;
  writeField(end_, axis().endAfterDrag(index, offset));
  if (index == ParameterAxis::kBase) writeField(position_, position_ + offset);
  return true;
}

OdResult KyDbBlockFlipParameterEntity::subTransformBy(const OdGeMatrix3d& matrix) {
  setLabelPosition(matrix * labelPosition_);
  writeField(end_, matrix * end_);
  return KyDbBlockPropParameterEntity::subTransformBy(matrix);
}

bool KyDbBlockFlipParameterEntity::drawGlyphs(OdGiWorldDraw& worldDraw) const {
  return drawPoint(worldDraw, position_) && axis().draw(worldDraw) &&
         drawLabel(worldDraw, getLabel(), labelPosition_, getLabelHeight());
}
