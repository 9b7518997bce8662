// What LIST prints for each class of element, after the lines that all entities share.
#include "common/Texts.h"
#include "common/Tolerance.h"
#include "entities/actions/BasePointActionEntity.h"
#include "entities/actions/DisplacementActionEntity.h"
#include "entities/actions/KyDbBlockArrayActionEntity.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockAlignmentParameterEntity.h"
#include "entities/parameters/KyDbBlockBasepointParameterEntity.h"
#include "entities/parameters/KyDbBlockFlipParameterEntity.h"
#include "entities/parameters/KyDbBlockPointParameterEntity.h"
#include "entities/parameters/KyDbBlockPolarParameterEntity.h"
#include "entities/parameters/KyDbBlockRotationParameterEntity.h"
#include "entities/parameters/KyDbBlockVisibilityParameterEntity.h"
#include "entities/parameters/KyDbBlockXYParameterEntity.h"
#include "sdk/Input.h"
#include "sdk/Units.h"

namespace {

constexpr CTzResString kType{4136, L"类型"};
constexpr CTzResString kActionName{4138, L"动作名称"};
// Worded like texts::kBasePoint but under a number of its own: this one captions a point, while
// the shared one is the type word of the base point parameter.
constexpr CTzResString kBasePoint{4139, L"基点"};
constexpr CTzResString kBaseType{4140, L"基准类型"};
constexpr CTzResString kBasePosition{4141, L"基准位置"};
constexpr CTzResString kBaseOffset{4142, L"基准偏移"};
constexpr CTzResString kDependent{4143, L"依赖"};
constexpr CTzResString kIndependent{4144, L"独立"};
constexpr CTzResString kEndPoint{4145, L"端点"};
constexpr CTzResString kLabelPoint{4146, L"标签点"};
constexpr CTzResString kPositionLabel{4147, L"位置标签"};
constexpr CTzResString kDistanceLabelLine{4148, L"距离标签"};
constexpr CTzResString kAngleLabelLine{4149, L"角度标签"};
constexpr CTzResString kFlipLabel{4150, L"翻转标签"};
constexpr CTzResString kLookupLabel{4151, L"查寻标签"};
constexpr CTzResString kXLabel{4152, L"水平距离标签"};
constexpr CTzResString kYLabel{4153, L"垂直距离标签"};
constexpr CTzResString kBaseStateLabel{4154, L"基准状态标签"};
constexpr CTzResString kFlippedStateLabel{4155, L"已翻转的状态标签"};
constexpr CTzResString kVisibilityLabel{4156, L"可见性标签"};
constexpr CTzResString kLabelOffset{4157, L"标签偏移"};
constexpr CTzResString kRadius{4158, L"半径偏移"};
constexpr CTzResString kXLabelOffset{4159, L"水平标签偏移"};
constexpr CTzResString kYLabelOffset{4160, L"垂直标签偏移"};
constexpr CTzResString kRowOffset{4161, L"行偏移"};
constexpr CTzResString kColumnOffset{4162, L"列偏移"};
constexpr CTzResString kDistance{4163, L"距离"};
constexpr CTzResString kMultiplier{4164, L"距离乘数"};
constexpr CTzResString kXDistance{4165, L"水平距离"};
constexpr CTzResString kYDistance{4166, L"垂直距离"};
constexpr CTzResString kAngle{4167, L"角度"};
constexpr CTzResString kAngleOffset{4168, L"角度偏移"};
constexpr CTzResString kBaseAngle{4169, L"基准角度"};
constexpr CTzResString kNone{4171, L"无"};
constexpr CTzResString kList{4172, L"列表"};
// Used twice for a stepped set: as the word for its kind and as the caption of the step.
constexpr CTzResString kIncrement{4173, L"增量"};
constexpr CTzResString kMinimum{4181, L"最小值"};
constexpr CTzResString kMaximum{4184, L"最大值"};
constexpr CTzResString kAssociatedParameter{4192, L"关联参数的名称"};
constexpr CTzResString kGripLoop{4193, L"夹点循环"};
constexpr CTzResString kGripOffset{4194, L"基点偏移"};
constexpr CTzResString kAlignmentAngle{4196, L"对齐角度"};

// A row of the table that names only its kind falls back on the general captions for minimum and
// maximum, as the linear and angular rows do. The horizontal and vertical rows bring their own,
// since one XY listing can show both sets. kMinimum and kMaximum must stay declared above, as the
// defaults copy them.
struct ValueSetCaptions {
  CTzResString kind;
  CTzResString minimum = kMinimum;
  CTzResString maximum = kMaximum;
};

// In the order of Quantity.
constexpr ValueSetCaptions kValueSetCaptions[] = {
    {{4170, L"线性值集合类型"}},
    {{4178, L"角度值集合类型"}},
    {{4179, L"水平值集合的类型"}, {4182, L"水平最小值"}, {4185, L"水平最大值"}},
    {{4180, L"垂直值集合的类型"}, {4183, L"垂直最小值"}, {4186, L"垂直最大值"}},
};

// Each line starts with its line break instead of ending with one, so it can follow whatever was
// printed before. A text stands directly after the colon, a number in listNumber after a blank.
void listText(const CTzResString& caption, const OdString& text) {
  kyutPrintf(L"\n%s:%s", caption.load(), text);
}

// The number arrives as finished text, so distances, angles and the fixed "360" of
// maximumAngleText can share the layout.
void listNumber(const CTzResString& caption, const OdString& number) {
  kyutPrintf(L"\n%s: %s", caption.load(), number);
}

void listDistance(const CTzResString& caption, double distance) { listNumber(caption, kydbRToS(distance)); }

void listAngle(const CTzResString& caption, double angle) { listNumber(caption, kydbAngToS(angle)); }

void listPoint(const CTzResString& caption, const OdGePoint3d& point) {
  kyutPrintf(L"\n%s:X = %s, Y = %s, Z = %s", caption.load(), kydbRToS(point.x), kydbRToS(point.y),
             kydbRToS(point.z));
}

// A maximum that would read as no angle at all is the full circle.
OdString maximumAngleText(double angle) {
  const OdString text = kydbAngToS(angle);
  // Tests the text read back, not the angle itself, so that what counts is what the user would
  // see: a maximum printed as 0 comes out as 360. Text that cannot be read back is treated the
  // same way.
  return std::abs(kydbAngToF(text).value_or(0)) <= kTolerance ? L"360" : text;
}

void listValueSet(Quantity quantity, const ValueSet& set) {
  // The quantity is used as an index without a check, so a new Quantity needs its row in the table
  // at the same position.
  const ValueSetCaptions& captions = kValueSetCaptions[static_cast<int>(quantity)];
  if (set.kind == ValSetType::kList) listText(captions.kind, kList.load());
  const bool stepped = set.kind == ValSetType::kIncrement;
  // A list has printed its kind by now and ends here; its values are not listed.
  if (!stepped && set.kind != ValSetType::kNone) return;

  const bool angular = quantity == Quantity::kAngle;
  // Both functions have the same signature, so one pointer can stand for either.
  const auto listValue = angular ? listAngle : listDistance;
  listText(captions.kind, (stepped ? kIncrement : kNone).load());
  listValue(captions.minimum, set.minimum);
  // An angular set without steps shows its maximum even if hasMaximum is false. A distance, or a
  // stepped angle, without a maximum leaves the line out.
  if (set.hasMaximum || (angular && !stepped)) {
    listNumber(captions.maximum, angular ? maximumAngleText(set.maximum) : kydbRToS(set.maximum));
  }
  // A stepped distance from 0 to 20 by 5 therefore prints its kind, 0, 20 and last the 5.
  if (stepped) listValue(kIncrement, set.increment);
}

void listValueSets(const KyDbBlockPropParameterEntity& parameter) {
  // A parameter that measures two quantities gets two groups of lines, in the order in which it
  // names them.
  for (const Quantity quantity : parameter.quantities()) {
    listValueSet(quantity, parameter.valueSet(quantity).stored());
  }
}

// Shared by the linear and the polar listing, which differ in their type word and labels. It is a
// free function and so goes through the public getters.
void listMeasures(const KyDbBlockLinearParameterEntity& parameter) {
  listPoint(kBasePoint, parameter.getPosition());
  listPoint(kEndPoint, parameter.getEndPosition());
  listDistance(kLabelOffset, parameter.getLabelOffset());
  listDistance(kDistance, parameter.getDistance());
  listAngle(kAngle, parameter.getAngle());
  listValueSets(parameter);
}

}  // namespace

// Has to be called first, as it also prints the lines of all entities. It calls the version of
// OdDbEntity and not that of a parent element, whose own type word and measures would otherwise
// appear as well.
void KyDbBlockParameterEntity::listHead(const CTzResString& typeWord) const {
  OdDbEntity::subList();
  listText(kType, typeWord.load());
  // An element that does not count as named gets no name line, rather than an empty one.
  if (isNamedElement()) listText(texts::kParameterName, getName());
}

void KyDbBlockPointParameterEntity::subList() const {
  listHead({4187, L"点"});
  listText(kPositionLabel, getLabel());
  listPoint(kBasePoint, position_);
  // The label has a point of its own here, where listMeasures prints an offset.
  listPoint(kLabelPoint, labelPosition_);
}

void KyDbBlockLinearParameterEntity::subList() const {
  listHead({4188, L"线性"});
  listText(kDistanceLabelLine, getLabel());
  listMeasures(*this);
}

// Repeats the two steps of the linear listing instead of calling it, since that would print the
// linear type word and leave no place for the angle label before the measures.
void KyDbBlockPolarParameterEntity::subList() const {
  listHead({4189, L"极轴"});
  listText(kDistanceLabelLine, getLabel());
  listText(kAngleLabelLine, angleLabel_);
  listMeasures(*this);
}

void KyDbBlockXYParameterEntity::subList() const {
  listHead({4190, L"XY"});
  // The general label serves as the horizontal one; the vertical label is a separate member.
  listText(kXLabel, getLabel());
  listText(kYLabel, verticalLabel_);
  listPoint(kBasePoint, position_);
  listPoint(kEndPoint, end_);
  listDistance(kXLabelOffset, xLabelOffset_);
  listDistance(kYLabelOffset, yLabelOffset_);
  listDistance(kXDistance, getXDistance());
  listDistance(kYDistance, getYDistance());
  listValueSets(*this);
}

void KyDbBlockRotationParameterEntity::subList() const {
  listHead({4191, L"旋转"});
  listText(kAngleLabelLine, getLabel());
  listPoint(kBasePoint, position_);
  listPoint(kEndPoint, getBasePoint());
  listDistance(kRadius, radius_);
  listDistance(kLabelOffset, labelOffset_);
  listAngle(kBaseAngle, baseAngle_);
  listAngle(kAngle, angle_);
  // Comes after the current angles, just as the other listings put their value sets last.
  listValueSets(*this);
}

void KyDbBlockAlignmentParameterEntity::subList() const {
  listHead({4195, L"对齐"});
  listPoint(kBasePoint, position_);
  listAngle(kAlignmentAngle, getAngle());
}

void KyDbBlockFlipParameterEntity::subList() const {
  listHead({4197, L"翻转"});
  listText(kFlipLabel, getLabel());
  listText(kBaseStateLabel, baseStateText_);
  listText(kFlippedStateLabel, flippedStateText_);
  listPoint(kBasePoint, position_);
  listPoint(kEndPoint, end_);
  listPoint(kLabelPoint, labelPosition_);
  // Shares its caption with the alignment parameter, so a change of the wording shows in both
  // listings.
  listAngle(kAlignmentAngle, getAngle());
}

void KyDbBlockVisibilityParameterEntity::subList() const {
  listHead({4198, L"可见性"});
  listText(kVisibilityLabel, getLabel());
  listPoint(kBasePoint, position_);
}

void KyDbBlockLookupParameterEntity::subList() const {
  listHead({4199, L"查寻"});
  listText(kLookupLabel, getLabel());
  listPoint(kBasePoint, position_);
}

void KyDbBlockBasepointParameterEntity::subList() const {
  listHead(texts::kBasePoint);
  listPoint(kBasePoint, position_);
}

// Prints the entity lines and the type itself, as listHead belongs to the parameters.
void KyDbBlockGripEntity::subList() const {
  OdDbEntity::subList();
  listText(kType, getGripType());
  // The parameter is held just for this statement. If there is none to be had, the line is left
  // out and the listing goes on.
  if (const auto parameter = getParameterEntity()) listText(kAssociatedParameter, parameter->getName());
  listText(kGripLoop, (loop_ ? texts::kYes : texts::kNo).load());
  listPoint(kBasePoint, base_);
  listPoint(kGripOffset, offset_);
}

// Derived actions call this first and then add their own lines. That works, unlike with the
// parameters, because the type word comes from getActionType and not from a constant here.
void KyDbBlockActionEntity::subList() const {
  OdDbEntity::subList();
  listText(kType, getActionType());
  listText(kActionName, getName());
  if (const auto parameter = getParameterEntity()) listText(kAssociatedParameter, parameter->getName());
  listPoint(kBasePoint, position_);
}

void BasePointActionEntity::subList() const {
  KyDbBlockActionEntity::subList();
  // A base type that is neither of the two prints no line, while the position and the offset below
  // are listed regardless.
  if (baseType_ == BaseType::kDependent) listText(kBaseType, kDependent.load());
  if (baseType_ == BaseType::kIndependent) listText(kBaseType, kIndependent.load());
  listPoint(kBasePosition, basePosition_);
  listPoint(kBaseOffset, baseOffset_);
}

void DisplacementActionEntity::subList() const {
  KyDbBlockActionEntity::subList();
  // Captioned as a multiplier, yet printed through the distance format like the lengths.
  listDistance(kMultiplier, getDistance());
  listAngle(kAngleOffset, getAngle());
}

void KyDbBlockArrayActionEntity::subList() const {
  KyDbBlockActionEntity::subList();
  listDistance(kRowOffset, getRowOffset());
  listDistance(kColumnOffset, getColOffset());
}
