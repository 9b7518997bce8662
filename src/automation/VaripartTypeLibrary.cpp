#include "automation/VaripartTypeLibrary.h"

#include <algorithm>
#include <deque>

#include "automation/BlockInterfaces.h"
#include "automation/ValueSetMembers.h"
#include "common/ElementClassIds.h"
#include "ole/MemberBinding.h"

namespace {

using Members = OdArray<MemberInfo>;

constexpr std::uint32_t kEnglish = 1033;

// Every value of an enumeration has two names.
// clang-format off
const TypeAlias kNoOfGrips{
    L"KyBlockParamNoOfGrips", "{945DF951-1A33-4985-9A64-A0595385C63E}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0001",
    {{L"kyNoGrip", kyNoGrip}, {L"acNoGrip", kyNoGrip},
     {L"kyOneGrip", kyOneGrip}, {L"acOneGrip", kyOneGrip},
     {L"kyTwoGrips", kyTwoGrips}, {L"acTwoGrips", kyTwoGrips},
     {L"kyFourGrips", kyFourGrips}, {L"acFourGrips", kyFourGrips}}};
const TypeAlias kValueSetType{
    L"KyBlockParamValueSetType", "{4531EAF5-AD8F-425C-99F9-0A0B2CE14F2A}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0002",
    {{L"kyNone", kyNone}, {L"acNone", kyNone},
     {L"kyIncrement", kyIncrement}, {L"acIncrement", kyIncrement},
     {L"kyList", kyList}, {L"acList", kyList}}};
const TypeAlias kBaseLocation{
    L"KyBlockParamBaseLocation", "{FB785755-F585-4DC0-A36A-1C3DEB50B3BB}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0003",
    {{L"kyStartPoint", kyStartPoint}, {L"acStartPoint", kyStartPoint},
     {L"kyMidPoint", kyMidPoint}, {L"acMidPoint", kyMidPoint}}};
const TypeAlias kXYType{
    L"KyBlockActionXYType", "{23D64BCD-3B15-4701-9E10-69CA2E1C1361}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0004",
    {{L"kyXYDistance", kyXYDistance}, {L"acXYDistance", kyXYDistance},
     {L"kyXDistance", kyXDistance}, {L"acXDistance", kyXDistance},
     {L"kyYDistance", kyYDistance}, {L"acYDistance", kyYDistance}}};
const TypeAlias kBaseType{
    L"KyBlockActionBaseType", "{39F618BC-03E7-4FD0-A60E-E1721A44B32B}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0005",
    {{L"kyDependent", kyDependent}, {L"acDependent", kyDependent},
     {L"kyIndependent", kyIndependent}, {L"acIndependent", kyIndependent}}};
const TypeAlias kAlignType{
    L"KyBlockParamAlignType", "{EC1E40E6-8394-4D3C-8A40-3CD3FC761B4D}"_guid, VT_I4,
    L"__MIDL___MIDL_itf_VariPart_0000_0000_0006",
    {{L"kyAlignTangent", kyAlignTangent}, {L"acAlignTangent", kyAlignTangent},
     {L"kyAlignPerpendicular", kyAlignPerpendicular}, {L"acAlignPerpendicular", kyAlignPerpendicular}}};
// clang-format on

const TypeAlias* angle() { return &kyvoTypeLibrary().angle; }
const TypeAlias* number() { return &kyvoTypeLibrary().number; }

Members elementMembers() {
  using I = IKyvoBlockElementEntity;
  return {KY_PROPERTY(1, Name)};
}

Members parameterMembers() {
  using I = IKyvoBlockParameterEntity;
  return {
      KY_PROPERTY(2, ShowProperties),
      KY_PROPERTY(3, Grips, &kNoOfGrips),
      KY_PROPERTY(4, ChainActions),
  };
}

Members onePointParameterMembers() {
  using I = IKyvoBlockOnePointParameterEntity;
  return {KY_PROPERTY(5, BasePoint)};
}

Members twoPointParameterMembers() {
  using I = IKyvoBlockTwoPointParameterEntity;
  return {KY_PROPERTY(5, BasePoint), KY_PROPERTY(6, EndPoint)};
}

Members pointParameterMembers() {
  using I = IKyvoBlockPointParameterEntity;
  return {
      KY_PROPERTY(8, LabelPosition),
      KY_PROPERTY(9, PositionName),
      KY_PROPERTY(10, PositionDesc),
  };
}

Members lookupParameterMembers() {
  using I = IKyvoBlockLookupParameterEntity;
  return {
      KY_PROPERTY(8, LookupName),
      KY_PROPERTY(9, LookupDesc),
      KY_READ_ONLY(10, LookupAction),
  };
}

Members visibilityParameterMembers() {
  using I = IKyvoBlockVisibilityParameterEntity;
  return {KY_PROPERTY(8, VisibilityName), KY_PROPERTY(9, VisibilityDesc)};
}

Members linearParameterMembers() {
  using I = IKyvoBlockLinearParameterEntity;
  return {
      KY_PROPERTY(8, DistName),
      KY_PROPERTY(9, DistanceDesc),
      KY_PROPERTY(10, Distance),
      KY_PROPERTY(11, LabelDist),
      KY_PROPERTY(kLinearDistances.type, ValueSetType, &kValueSetType),
      KY_PROPERTY(kLinearDistances.list(), ValueSetList),
      KY_PROPERTY(kLinearDistances.increment(), ValueSetIncrement),
      KY_PROPERTY(kLinearDistances.minimum(), ValueSetMin),
      KY_PROPERTY(kLinearDistances.maximum(), ValueSetMax),
      KY_READ_ONLY(17, Angle, angle()),
      KY_PROPERTY(18, BaseLocation, &kBaseLocation),
  };
}

Members polarParameterMembers() {
  using I = IKyvoBlockPolarParameterEntity;
  return {
      KY_PROPERTY(8, DistName),
      KY_PROPERTY(9, DistanceDesc),
      KY_PROPERTY(10, Distance),
      KY_PROPERTY(11, LabelDist),
      KY_PROPERTY(12, AngleName),
      KY_PROPERTY(13, AngleDesc),
      KY_PROPERTY(14, Angle, angle()),
      KY_PROPERTY(kPolarDistances.type, DistanceValueSetType, &kValueSetType),
      KY_PROPERTY(kPolarDistances.list(), DistanceValueSetList),
      KY_PROPERTY(kPolarDistances.increment(), DistanceValueSetIncrement),
      KY_PROPERTY(kPolarDistances.minimum(), DistanceValueSetMin),
      KY_PROPERTY(kPolarDistances.maximum(), DistanceValueSetMax),
      KY_PROPERTY(kPolarAngles.type, AngleValueSetType, &kValueSetType),
      KY_PROPERTY(kPolarAngles.list(), AngleValueSetList),
      KY_PROPERTY(kPolarAngles.increment(), AngleValueSetIncrement, angle()),
      KY_PROPERTY(kPolarAngles.minimum(), AngleValueSetMin, angle()),
      KY_PROPERTY(kPolarAngles.maximum(), AngleValueSetMax, angle()),
  };
}

Members xyParameterMembers() {
  using I = IKyvoBlockXYParameterEntity;
  return {
      KY_PROPERTY(8, HorzName),
      KY_PROPERTY(9, HorzDistanceDesc),
      KY_PROPERTY(10, VertName),
      KY_PROPERTY(11, VertDistanceDesc),
      KY_PROPERTY(12, HorzDist),
      KY_PROPERTY(13, VertDist),
      KY_PROPERTY(14, HorzLabelDist),
      KY_PROPERTY(15, VertLabelDist),
      KY_PROPERTY(kHorizontalDistances.type, HorzValueSetType, &kValueSetType),
      KY_PROPERTY(kHorizontalDistances.list(), HorzValueSetList),
      KY_PROPERTY(kHorizontalDistances.increment(), HorzValueSetIncrement),
      KY_PROPERTY(kHorizontalDistances.minimum(), HorzValueSetMin),
      KY_PROPERTY(kHorizontalDistances.maximum(), HorzValueSetMax),
      KY_PROPERTY(kVerticalDistances.type, VertValueSetType, &kValueSetType),
      KY_PROPERTY(kVerticalDistances.list(), VertValueSetList),
      KY_PROPERTY(kVerticalDistances.increment(), VertValueSetIncrement),
      KY_PROPERTY(kVerticalDistances.minimum(), VertValueSetMin),
      KY_PROPERTY(kVerticalDistances.maximum(), VertValueSetMax),
  };
}

Members rotationParameterMembers() {
  using I = IKyvoBlockRotationParameterEntity;
  return {
      KY_PROPERTY(8, LabelDist),
      KY_PROPERTY(9, AngleName),
      KY_PROPERTY(10, AngleDesc),
      KY_PROPERTY(11, OffsetRadius),
      KY_PROPERTY(12, BaseAngle, angle()),
      KY_PROPERTY(13, Angle, angle()),
      KY_PROPERTY(kRotationAngles.type, ValueSetType, &kValueSetType),
      KY_PROPERTY(kRotationAngles.list(), ValueSetList),
      KY_PROPERTY(kRotationAngles.increment(), ValueSetIncrement, angle()),
      KY_PROPERTY(kRotationAngles.minimum(), ValueSetMin, angle()),
      KY_PROPERTY(kRotationAngles.maximum(), ValueSetMax, angle()),
  };
}

Members flipParameterMembers() {
  using I = IKyvoBlockFlipParameterEntity;
  return {
      KY_PROPERTY(8, FlipLabel),          KY_PROPERTY(9, FlipDescription), KY_PROPERTY(10, BaseStateLabel),
      KY_PROPERTY(11, FlippedStateLabel), KY_PROPERTY(12, LabelPosition),  KY_PROPERTY(13, Angle, angle()),
  };
}

Members alignmentParameterMembers() {
  using I = IKyvoBlockAlignmentParameterEntity;
  return {KY_PROPERTY(8, Angle, angle()), KY_PROPERTY(9, AlignmentType, &kAlignType)};
}

Members actionMembers() {
  using I = IKyvoBlockActionEntity;
  return {KY_READ_ONLY(2, ActionType), KY_PROPERTY(3, Position)};
}

Members moveActionMembers() {
  using I = IKyvoBlockMoveActionEntity;
  return {
      KY_PROPERTY(6, DistanceMultiplier, number()),
      KY_PROPERTY(7, AngleOffset, angle()),
      KY_METHOD(8, SelectionSet),
      KY_METHOD(9, SetSelectionSet),
      KY_PROPERTY(10, DistanceType, &kXYType),
  };
}

Members stretchActionMembers() {
  using I = IKyvoBlockStretchActionEntity;
  return {
      KY_PROPERTY(6, DistanceMultiplier, number()),
      KY_PROPERTY(7, AngleOffset, angle()),
      KY_PROPERTY(8, Coordinates),
      KY_METHOD(9, SelectionSet),
      KY_PROPERTY(10, DistanceType, &kXYType),
      KY_PROPERTY(11, Coordinate),
      KY_METHOD(12, SetSelectionSet),
  };
}

Members polarStretchActionMembers() {
  using I = IKyvoBlockPolarStretchActionEntity;
  return {
      KY_PROPERTY(6, DistanceMultiplier, number()),
      KY_PROPERTY(7, AngleOffset, angle()),
      KY_PROPERTY(8, Coordinates),
      KY_METHOD(9, SelectionSet),
      KY_PROPERTY(10, Coordinate),
      KY_METHOD(11, SetSelectionSet),
      KY_METHOD(12, RotateSelectionSet),
  };
}

Members scaleActionMembers() {
  using I = IKyvoBlockScaleActionEntity;
  return {
      KY_PROPERTY(5, BaseType, &kBaseType), KY_PROPERTY(6, BasePoint),           KY_PROPERTY(7, BaseOffsetX),
      KY_PROPERTY(8, BaseOffsetY),          KY_PROPERTY(9, ScaleType, &kXYType), KY_METHOD(10, SelectionSet),
      KY_METHOD(11, SetSelectionSet),
  };
}

Members rotateActionMembers() {
  using I = IKyvoBlockRotateActionEntity;
  return {
      KY_PROPERTY(5, BaseType, &kBaseType), KY_PROPERTY(6, BasePoint),  KY_PROPERTY(7, BaseOffsetX),
      KY_PROPERTY(8, BaseOffsetY),          KY_METHOD(9, SelectionSet), KY_METHOD(10, SetSelectionSet),
  };
}

Members flipActionMembers() {
  using I = IKyvoBlockFlipActionEntity;
  return {KY_METHOD(5, SelectionSet), KY_METHOD(6, SetSelectionSet)};
}

Members arrayActionMembers() {
  using I = IKyvoBlockArrayActionEntity;
  return {
      KY_PROPERTY(5, RowOffset),
      KY_PROPERTY(6, ColumnOffset),
      KY_METHOD(7, SelectionSet),
      KY_METHOD(8, SetSelectionSet),
  };
}

Members gripMembers() {
  using I = IKyvoBlockGripEntity;
  return {
      KY_PROPERTY(4, Position),  KY_PROPERTY(1, OffsetX),        KY_PROPERTY(2, OffsetY),
      KY_READ_ONLY(3, GripType), KY_READ_ONLY(5, ParameterName), KY_PROPERTY(6, InsertionCycling),
  };
}

// The interfaces from here on are only declared: no class of the module has them.

MemberInfo declaredReadOnly(DISPID id, OdString name, VARTYPE type, const TypeAlias* alias = nullptr) {
  return {id, std::move(name), {{DISPATCH_PROPERTYGET, {}, {type}}}, alias};
}

MemberInfo declared(DISPID id, OdString name, VARTYPE type, const TypeAlias* alias = nullptr) {
  MemberInfo member = declaredReadOnly(id, std::move(name), type, alias);
  member.operations.push_back({DISPATCH_PROPERTYPUT, {type}, {}});
  return member;
}

void appendDeclaredValueSet(Members& members, const TypeAlias* alias) {
  members.insert(members.end(), {
                                    declared(12, L"ValueSetType", VT_I4, &kValueSetType),
                                    declared(13, L"ValueSetList", VT_VARIANT),
                                    declared(14, L"ValueSetIncrement", VT_R8, alias),
                                    declared(15, L"ValueSetMin", VT_R8, alias),
                                    declared(16, L"ValueSetMax", VT_R8, alias),
                                });
}

Members distanceConstraintMembers(MemberInfo labelPlace) {
  Members members = {
      declared(8, L"DistName", VT_BSTR),
      declared(9, L"DistanceDesc", VT_BSTR),
      declared(10, L"Distance", VT_R8),
      declared(26, L"Expression", VT_BSTR),
      std::move(labelPlace),
  };
  appendDeclaredValueSet(members, nullptr);
  members.push_back(declaredReadOnly(17, L"Angle", VT_R8, angle()));
  return members;
}

Members straightConstraintMembers() { return distanceConstraintMembers(declared(11, L"LabelDist", VT_R8)); }

Members roundConstraintMembers() {
  return distanceConstraintMembers(declared(11, L"TextPosition", VT_VARIANT));
}

Members angularConstraintMembers() {
  Members members = {
      declared(8, L"AngleName", VT_BSTR),
      declared(9, L"AngleDesc", VT_BSTR),
      declared(10, L"Angle", VT_R8, angle()),
      declared(26, L"Expression", VT_BSTR),
      declaredReadOnly(27, L"BasePosition", VT_VARIANT),
      declared(11, L"TextPosition", VT_VARIANT),
  };
  appendDeclaredValueSet(members, angle());
  return members;
}

Members propertiesTableMembers() {
  return {declared(8, L"BlockPropertiesTableName", VT_BSTR),
          declared(9, L"BlockPropertiesTableDesc", VT_BSTR)};
}

// The classes that no element names.
constexpr CLSID CLSID_KyvoBlockElementEntity = "{4A5C4092-C1CF-4D3D-9A7E-17C6D146AA9D}"_guid;
constexpr CLSID CLSID_KyvoBlockParameterEntity = "{2B5D9FEB-85EF-4BBA-A914-888379FA4A1F}"_guid;
constexpr CLSID CLSID_KyvoBlockOnePointParameterEntity = "{A4D0D777-24C5-48D3-9D23-CB44615CB3C1}"_guid;
constexpr CLSID CLSID_KyvoBlockTwoPointParameterEntity = "{1049AF06-1C81-478D-ADE2-633FF6034C35}"_guid;
constexpr CLSID CLSID_KyvoBlockActionEntity = "{5182D0DA-DF74-4C49-B35F-1B8A099D3ACB}"_guid;
constexpr CLSID CLSID_KyvoBlockGripEntity = "{80B4184E-6FAC-4F67-9D76-6B716224E105}"_guid;
constexpr CLSID CLSID_KyvoBlockPropertiesTableGripEntity = "{820FA8E6-50D6-4E8A-8451-CC85394DE93D}"_guid;

// An interface and its class, which has the same name without the leading I.
struct Declaration {
  std::wstring_view name;
  IID interfaceId;
  CLSID classId;
  IID baseId;
  const wchar_t* helpString;
  Members (*members)() = nullptr;
};

// Each comes after its base.
// clang-format off
constexpr Declaration kDeclarations[] = {
    {L"IKyvoBlockElementEntity", IKyvoBlockElementEntity::kIid,
     CLSID_KyvoBlockElementEntity, IKyvoEntity::kIid,
     L"动态块的参数或动作", elementMembers},
    {L"IKyvoBlockParameterEntity", IKyvoBlockParameterEntity::kIid,
     CLSID_KyvoBlockParameterEntity, IKyvoBlockElementEntity::kIid,
     L"参数", parameterMembers},
    {L"IKyvoBlockOnePointParameterEntity", IKyvoBlockOnePointParameterEntity::kIid,
     CLSID_KyvoBlockOnePointParameterEntity, IKyvoBlockParameterEntity::kIid,
     L"由一个点定义的参数", onePointParameterMembers},
    {L"IKyvoBlockTwoPointParameterEntity", IKyvoBlockTwoPointParameterEntity::kIid,
     CLSID_KyvoBlockTwoPointParameterEntity, IKyvoBlockParameterEntity::kIid,
     L"由两个点定义的参数", twoPointParameterMembers},
    {L"IKyvoBlockPointParameterEntity", IKyvoBlockPointParameterEntity::kIid,
     CLSID_KyvoBlockPointParameterEntity, IKyvoBlockOnePointParameterEntity::kIid,
     L"点参数", pointParameterMembers},
    {L"IKyvoBlockBasepointParameterEntity", IKyvoBlockBasepointParameterEntity::kIid,
     CLSID_KyvoBlockBasepointParameterEntity, IKyvoBlockOnePointParameterEntity::kIid,
     L"基点参数"},
    {L"IKyvoBlockLookupParameterEntity", IKyvoBlockLookupParameterEntity::kIid,
     CLSID_KyvoBlockLookupParameterEntity, IKyvoBlockOnePointParameterEntity::kIid,
     L"查寻参数", lookupParameterMembers},
    {L"IKyvoBlockVisibilityParameterEntity", IKyvoBlockVisibilityParameterEntity::kIid,
     CLSID_KyvoBlockVisibilityParameterEntity, IKyvoBlockOnePointParameterEntity::kIid,
     L"可见性参数", visibilityParameterMembers},
    {L"IKyvoBlockLinearParameterEntity", IKyvoBlockLinearParameterEntity::kIid,
     CLSID_KyvoBlockLinearParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"线性参数", linearParameterMembers},
    {L"IKyvoBlockPolarParameterEntity", IKyvoBlockPolarParameterEntity::kIid,
     CLSID_KyvoBlockPolarParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"极轴参数", polarParameterMembers},
    {L"IKyvoBlockXYParameterEntity", IKyvoBlockXYParameterEntity::kIid,
     CLSID_KyvoBlockXYParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"XY 参数", xyParameterMembers},
    {L"IKyvoBlockRotationParameterEntity", IKyvoBlockRotationParameterEntity::kIid,
     CLSID_KyvoBlockRotationParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"旋转参数", rotationParameterMembers},
    {L"IKyvoBlockFlipParameterEntity", IKyvoBlockFlipParameterEntity::kIid,
     CLSID_KyvoBlockFlipParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"翻转参数", flipParameterMembers},
    {L"IKyvoBlockAlignmentParameterEntity", IKyvoBlockAlignmentParameterEntity::kIid,
     CLSID_KyvoBlockAlignmentParameterEntity, IKyvoBlockTwoPointParameterEntity::kIid,
     L"对齐参数", alignmentParameterMembers},
    {L"IKyvoBlockActionEntity", IKyvoBlockActionEntity::kIid,
     CLSID_KyvoBlockActionEntity, IKyvoBlockElementEntity::kIid,
     L"动作", actionMembers},
    {L"IKyvoBlockMoveActionEntity", IKyvoBlockMoveActionEntity::kIid,
     CLSID_KyvoBlockMoveActionEntity, IKyvoBlockActionEntity::kIid,
     L"移动动作", moveActionMembers},
    {L"IKyvoBlockStretchActionEntity", IKyvoBlockStretchActionEntity::kIid,
     CLSID_KyvoBlockStretchActionEntity, IKyvoBlockActionEntity::kIid,
     L"拉伸动作", stretchActionMembers},
    {L"IKyvoBlockPolarStretchActionEntity", IKyvoBlockPolarStretchActionEntity::kIid,
     CLSID_KyvoBlockPolarStretchActionEntity, IKyvoBlockActionEntity::kIid,
     L"极轴拉伸动作", polarStretchActionMembers},
    {L"IKyvoBlockScaleActionEntity", IKyvoBlockScaleActionEntity::kIid,
     CLSID_KyvoBlockScaleActionEntity, IKyvoBlockActionEntity::kIid,
     L"缩放动作", scaleActionMembers},
    {L"IKyvoBlockRotateActionEntity", IKyvoBlockRotateActionEntity::kIid,
     CLSID_KyvoBlockRotateActionEntity, IKyvoBlockActionEntity::kIid,
     L"旋转动作", rotateActionMembers},
    {L"IKyvoBlockFlipActionEntity", IKyvoBlockFlipActionEntity::kIid,
     CLSID_KyvoBlockFlipActionEntity, IKyvoBlockActionEntity::kIid,
     L"翻转动作", flipActionMembers},
    {L"IKyvoBlockArrayActionEntity", IKyvoBlockArrayActionEntity::kIid,
     CLSID_KyvoBlockArrayActionEntity, IKyvoBlockActionEntity::kIid,
     L"阵列动作", arrayActionMembers},
    {L"IKyvoBlockLookupActionEntity", IKyvoBlockLookupActionEntity::kIid,
     CLSID_KyvoBlockLookupActionEntity, IKyvoBlockActionEntity::kIid,
     L"查寻动作"},
    {L"IKyvoBlockGripEntity", IKyvoBlockGripEntity::kIid,
     CLSID_KyvoBlockGripEntity, IKyvoEntity::kIid,
     L"夹点", gripMembers},
    {L"IKyvoBlockXYGripEntity", IKyvoBlockXYGripEntity::kIid,
     CLSID_KyvoBlockXYGripEntity, IKyvoBlockGripEntity::kIid,
     L"笛卡尔夹点"},
    {L"IKyvoBlockLinearGripEntity", IKyvoBlockLinearGripEntity::kIid,
     CLSID_KyvoBlockLinearGripEntity, IKyvoBlockGripEntity::kIid,
     L"线性夹点"},
    {L"IKyvoBlockRotationGripEntity", IKyvoBlockRotationGripEntity::kIid,
     CLSID_KyvoBlockRotationGripEntity, IKyvoBlockGripEntity::kIid,
     L"旋转夹点"},
    {L"IKyvoBlockPolarGripEntity", IKyvoBlockPolarGripEntity::kIid,
     CLSID_KyvoBlockPolarGripEntity, IKyvoBlockGripEntity::kIid,
     L"极轴夹点"},
    {L"IKyvoBlockLookupGripEntity", IKyvoBlockLookupGripEntity::kIid,
     CLSID_KyvoBlockLookupGripEntity, IKyvoBlockGripEntity::kIid,
     L"查寻夹点"},
    {L"IKyvoBlockVisibilityGripEntity", IKyvoBlockVisibilityGripEntity::kIid,
     CLSID_KyvoBlockVisibilityGripEntity, IKyvoBlockGripEntity::kIid,
     L"可见性夹点"},
    {L"IKyvoBlockFlipGripEntity", IKyvoBlockFlipGripEntity::kIid,
     CLSID_KyvoBlockFlipGripEntity, IKyvoBlockGripEntity::kIid,
     L"翻转夹点"},
    {L"IKyvoBlockAlignmentGripEntity", IKyvoBlockAlignmentGripEntity::kIid,
     CLSID_KyvoBlockAlignmentGripEntity, IKyvoBlockGripEntity::kIid,
     L"对齐夹点"},
    {L"IKyvoBlockPropertiesTableGripEntity", IKyvoBlockPropertiesTableGripEntity::kIid,
     CLSID_KyvoBlockPropertiesTableGripEntity, IKyvoBlockGripEntity::kIid,
     L"块特性表夹点"},
    {L"IKyvoBlockAlignedConstraintParameterEntity", "{AAE23B68-B95A-4051-ABAC-F83B97E09A40}"_guid,
     "{5EE53166-7E8C-40A6-9BBD-D6B2BBE1540F}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"对齐约束参数", straightConstraintMembers},
    {L"IKyvoBlockHorizontalConstraintParameterEntity", "{6C3E2065-9F35-4A63-BB25-46D586B3CC0B}"_guid,
     "{C25E71A8-FBBF-47EE-AF86-81DF0266150A}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"水平约束参数", straightConstraintMembers},
    {L"IKyvoBlockVerticalConstraintParameterEntity", "{082E35DA-5D3C-4B9C-94CC-3C2DD4720561}"_guid,
     "{C371C3C5-07A8-464B-95B4-7A754531A518}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"竖直约束参数", straightConstraintMembers},
    {L"IKyvoBlockAngularConstraintParameterEntity", "{5573679D-52CA-45E2-BC18-617F48AA071D}"_guid,
     "{7ABDDECC-903D-4442-9348-A2744203BE41}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"角度约束参数", angularConstraintMembers},
    {L"IKyvoBlockRadialConstraintParameterEntity", "{2E0286BD-B25B-486A-9D4F-AEC300309F2B}"_guid,
     "{A7628CB8-FBAF-454D-8ADD-23B860E162C8}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"半径约束参数", roundConstraintMembers},
    {L"IKyvoBlockDiametricConstraintParameterEntity", "{55B25633-9E4F-4CE4-878B-88FEE6593015}"_guid,
     "{6F893B74-CDD5-4BAF-B3F3-D192134DC3CA}"_guid, IKyvoBlockTwoPointParameterEntity::kIid,
     L"直径约束参数", roundConstraintMembers},
    {L"IKyvoBlockPropertiesTableEntity", "{75EAF4A3-8197-46CF-BA01-4FF8098CCBB9}"_guid,
     "{CBB38458-F0DB-46FC-9F1C-32E585FC8E61}"_guid, IKyvoBlockOnePointParameterEntity::kIid,
     L"块特性表", propertiesTableMembers},
};
// clang-format on

class Description {
 public:
  Description() {
    for (const Declaration& declaration : kDeclarations) add(declaration);
  }

  const TypeLibrary& library() const { return library_; }

 private:
  void add(const Declaration& declaration) {
    const auto base = std::ranges::find(interfaces_, declaration.baseId, &InterfaceInfo::id);
    interfaces_.push_back({OdString(declaration.name), declaration.interfaceId, declaration.helpString,
                           base == interfaces_.end() ? &kyvoTypeLibrary().entity : &*base,
                           declaration.members ? declaration.members() : Members()});
    library_.classes.push_back({.name = OdString(declaration.name.substr(1)),
                                .id = declaration.classId,
                                .defaultInterface = &interfaces_.back(),
                                .sourceInterface = IKyvoObjectEvents::kIid,
                                .creatable = false,
                                .helpString = declaration.helpString});
  }

  std::deque<InterfaceInfo> interfaces_;
  TypeLibrary library_{
      .name = L"KyvoVaripartlib",
      .id = LIBID_KyvoVaripartlib,
      .locale = kEnglish,
      .helpString = L"动态块编写元素类型库 1.0",
      .aliases = {&kNoOfGrips, &kValueSetType, &kBaseLocation, &kXYType, &kBaseType, &kAlignType},
  };
};

}  // namespace

const TypeLibrary& varipartTypeLibrary() {
  static const Description description;
  return description.library();
}
