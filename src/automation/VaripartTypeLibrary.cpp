#include "automation/VaripartTypeLibrary.h"

#include <algorithm>
#include <deque>

#include "automation/BlockInterfaces.h"
#include "automation/ValueSetMembers.h"
#include "common/ElementClasses.h"
#include "ole/MemberBinding.h"

namespace {

using Members = OdArray<MemberInfo>;

constexpr std::uint32_t kEnglish = 1033;

// Every value has two names, which differ in their prefix.
TypeAlias enumeration(OdString name, const GUID& id, const OdArray<TypeAlias::Enumerator>& values) {
  TypeAlias alias{std::move(name), id};
  for (const auto& [stem, value] : values) {
    for (const wchar_t* prefix : {L"ky", L"ac"}) alias.enumerators.push_back({prefix + stem, value});
  }
  return alias;
}

const TypeAlias kNoOfGrips = enumeration(
    L"KyBlockParamNoOfGrips", "{945DF951-1A33-4985-9A64-A0595385C63E}"_guid,
    {{L"NoGrip", kyNoGrip}, {L"OneGrip", kyOneGrip}, {L"TwoGrips", kyTwoGrips}, {L"FourGrips", kyFourGrips}});
const TypeAlias kValueSetType =
    enumeration(L"KyBlockParamValueSetType", "{4531EAF5-AD8F-425C-99F9-0A0B2CE14F2A}"_guid,
                {{L"None", kyNone}, {L"Increment", kyIncrement}, {L"List", kyList}});
const TypeAlias kBaseLocation =
    enumeration(L"KyBlockParamBaseLocation", "{FB785755-F585-4DC0-A36A-1C3DEB50B3BB}"_guid,
                {{L"StartPoint", kyStartPoint}, {L"MidPoint", kyMidPoint}});
const TypeAlias kXYType =
    enumeration(L"KyBlockActionXYType", "{23D64BCD-3B15-4701-9E10-69CA2E1C1361}"_guid,
                {{L"XYDistance", kyXYDistance}, {L"XDistance", kyXDistance}, {L"YDistance", kyYDistance}});
const TypeAlias kBaseType =
    enumeration(L"KyBlockActionBaseType", "{39F618BC-03E7-4FD0-A60E-E1721A44B32B}"_guid,
                {{L"Dependent", kyDependent}, {L"Independent", kyIndependent}});
const TypeAlias kAlignType =
    enumeration(L"KyBlockParamAlignType", "{EC1E40E6-8394-4D3C-8A40-3CD3FC761B4D}"_guid,
                {{L"AlignTangent", kyAlignTangent}, {L"AlignPerpendicular", kyAlignPerpendicular}});

const TypeAlias* angle() { return &kyvoTypeLibrary().angle; }
const TypeAlias* number() { return &kyvoTypeLibrary().number; }

// The five rows of a value set.
#define KY_VALUE_SET(set, Prefix, alias)                              \
  KY_PROPERTY(set.type, Prefix##ValueSetType, &kValueSetType),        \
      KY_PROPERTY(set.list(), Prefix##ValueSetList),                  \
      KY_PROPERTY(set.increment(), Prefix##ValueSetIncrement, alias), \
      KY_PROPERTY(set.minimum(), Prefix##ValueSetMin, alias),         \
      KY_PROPERTY(set.maximum(), Prefix##ValueSetMax, alias)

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
      KY_VALUE_SET(kLinearDistances, , nullptr),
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
      KY_VALUE_SET(kPolarDistances, Distance, nullptr),
      KY_VALUE_SET(kPolarAngles, Angle, angle()),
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
      KY_VALUE_SET(kHorizontalDistances, Horz, nullptr),
      KY_VALUE_SET(kVerticalDistances, Vert, nullptr),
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
      KY_VALUE_SET(kRotationAngles, , angle()),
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

// An interface IKyvoBlock<kind>Entity and its class KyvoBlock<kind>Entity.
struct Declaration {
  const wchar_t* kind;
  IID interfaceId;
  IID baseId;
  const wchar_t* helpString;
  Members (*members)() = nullptr;
  // Of a class that no element names; the others have theirs in the table of element classes.
  CLSID classId;
};

template <class Interface, class Base>
constexpr Declaration declare(const wchar_t* kind, const wchar_t* helpString, Members (*members)() = nullptr,
                              const CLSID& classId = {}) {
  return {kind, Interface::kIid, Base::kIid, helpString, members, classId};
}

// Each comes after its base.
constexpr Declaration kDeclarations[] = {
    declare<IKyvoBlockElementEntity, IKyvoEntity>(L"Element", L"动态块的参数或动作", elementMembers,
                                                  "{4A5C4092-C1CF-4D3D-9A7E-17C6D146AA9D}"_guid),
    declare<IKyvoBlockParameterEntity, IKyvoBlockElementEntity>(
        L"Parameter", L"参数", parameterMembers, "{2B5D9FEB-85EF-4BBA-A914-888379FA4A1F}"_guid),
    declare<IKyvoBlockOnePointParameterEntity, IKyvoBlockParameterEntity>(
        L"OnePointParameter", L"由一个点定义的参数", onePointParameterMembers,
        "{A4D0D777-24C5-48D3-9D23-CB44615CB3C1}"_guid),
    declare<IKyvoBlockTwoPointParameterEntity, IKyvoBlockParameterEntity>(
        L"TwoPointParameter", L"由两个点定义的参数", twoPointParameterMembers,
        "{1049AF06-1C81-478D-ADE2-633FF6034C35}"_guid),
    declare<IKyvoBlockPointParameterEntity, IKyvoBlockOnePointParameterEntity>(L"PointParameter", L"点参数",
                                                                               pointParameterMembers),
    declare<IKyvoBlockBasepointParameterEntity, IKyvoBlockOnePointParameterEntity>(L"BasepointParameter",
                                                                                   L"基点参数"),
    declare<IKyvoBlockLookupParameterEntity, IKyvoBlockOnePointParameterEntity>(
        L"LookupParameter", L"查寻参数", lookupParameterMembers),
    declare<IKyvoBlockVisibilityParameterEntity, IKyvoBlockOnePointParameterEntity>(
        L"VisibilityParameter", L"可见性参数", visibilityParameterMembers),
    declare<IKyvoBlockLinearParameterEntity, IKyvoBlockTwoPointParameterEntity>(
        L"LinearParameter", L"线性参数", linearParameterMembers),
    declare<IKyvoBlockPolarParameterEntity, IKyvoBlockTwoPointParameterEntity>(L"PolarParameter", L"极轴参数",
                                                                               polarParameterMembers),
    declare<IKyvoBlockXYParameterEntity, IKyvoBlockTwoPointParameterEntity>(L"XYParameter", L"XY 参数",
                                                                            xyParameterMembers),
    declare<IKyvoBlockRotationParameterEntity, IKyvoBlockTwoPointParameterEntity>(
        L"RotationParameter", L"旋转参数", rotationParameterMembers),
    declare<IKyvoBlockFlipParameterEntity, IKyvoBlockTwoPointParameterEntity>(L"FlipParameter", L"翻转参数",
                                                                              flipParameterMembers),
    declare<IKyvoBlockAlignmentParameterEntity, IKyvoBlockTwoPointParameterEntity>(
        L"AlignmentParameter", L"对齐参数", alignmentParameterMembers),
    declare<IKyvoBlockActionEntity, IKyvoBlockElementEntity>(L"Action", L"动作", actionMembers,
                                                             "{5182D0DA-DF74-4C49-B35F-1B8A099D3ACB}"_guid),
    declare<IKyvoBlockMoveActionEntity, IKyvoBlockActionEntity>(L"MoveAction", L"移动动作",
                                                                moveActionMembers),
    declare<IKyvoBlockStretchActionEntity, IKyvoBlockActionEntity>(L"StretchAction", L"拉伸动作",
                                                                   stretchActionMembers),
    declare<IKyvoBlockPolarStretchActionEntity, IKyvoBlockActionEntity>(
        L"PolarStretchAction", L"极轴拉伸动作", polarStretchActionMembers),
    declare<IKyvoBlockScaleActionEntity, IKyvoBlockActionEntity>(L"ScaleAction", L"缩放动作",
                                                                 scaleActionMembers),
    declare<IKyvoBlockRotateActionEntity, IKyvoBlockActionEntity>(L"RotateAction", L"旋转动作",
                                                                  rotateActionMembers),
    declare<IKyvoBlockFlipActionEntity, IKyvoBlockActionEntity>(L"FlipAction", L"翻转动作",
                                                                flipActionMembers),
    declare<IKyvoBlockArrayActionEntity, IKyvoBlockActionEntity>(L"ArrayAction", L"阵列动作",
                                                                 arrayActionMembers),
    declare<IKyvoBlockLookupActionEntity, IKyvoBlockActionEntity>(L"LookupAction", L"查寻动作"),
    declare<IKyvoBlockGripEntity, IKyvoEntity>(L"Grip", L"夹点", gripMembers,
                                               "{80B4184E-6FAC-4F67-9D76-6B716224E105}"_guid),
    declare<IKyvoBlockXYGripEntity, IKyvoBlockGripEntity>(L"XYGrip", L"笛卡尔夹点"),
    declare<IKyvoBlockLinearGripEntity, IKyvoBlockGripEntity>(L"LinearGrip", L"线性夹点"),
    declare<IKyvoBlockRotationGripEntity, IKyvoBlockGripEntity>(L"RotationGrip", L"旋转夹点"),
    declare<IKyvoBlockPolarGripEntity, IKyvoBlockGripEntity>(L"PolarGrip", L"极轴夹点"),
    declare<IKyvoBlockLookupGripEntity, IKyvoBlockGripEntity>(L"LookupGrip", L"查寻夹点"),
    declare<IKyvoBlockVisibilityGripEntity, IKyvoBlockGripEntity>(L"VisibilityGrip", L"可见性夹点"),
    declare<IKyvoBlockFlipGripEntity, IKyvoBlockGripEntity>(L"FlipGrip", L"翻转夹点"),
    declare<IKyvoBlockAlignmentGripEntity, IKyvoBlockGripEntity>(L"AlignmentGrip", L"对齐夹点"),
    declare<IKyvoBlockPropertiesTableGripEntity, IKyvoBlockGripEntity>(
        L"PropertiesTableGrip", L"块特性表夹点", nullptr, "{820FA8E6-50D6-4E8A-8451-CC85394DE93D}"_guid),
    {L"AlignedConstraintParameter", "{AAE23B68-B95A-4051-ABAC-F83B97E09A40}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"对齐约束参数", straightConstraintMembers,
     "{5EE53166-7E8C-40A6-9BBD-D6B2BBE1540F}"_guid},
    {L"HorizontalConstraintParameter", "{6C3E2065-9F35-4A63-BB25-46D586B3CC0B}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"水平约束参数", straightConstraintMembers,
     "{C25E71A8-FBBF-47EE-AF86-81DF0266150A}"_guid},
    {L"VerticalConstraintParameter", "{082E35DA-5D3C-4B9C-94CC-3C2DD4720561}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"竖直约束参数", straightConstraintMembers,
     "{C371C3C5-07A8-464B-95B4-7A754531A518}"_guid},
    {L"AngularConstraintParameter", "{5573679D-52CA-45E2-BC18-617F48AA071D}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"角度约束参数", angularConstraintMembers,
     "{7ABDDECC-903D-4442-9348-A2744203BE41}"_guid},
    {L"RadialConstraintParameter", "{2E0286BD-B25B-486A-9D4F-AEC300309F2B}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"半径约束参数", roundConstraintMembers,
     "{A7628CB8-FBAF-454D-8ADD-23B860E162C8}"_guid},
    {L"DiametricConstraintParameter", "{55B25633-9E4F-4CE4-878B-88FEE6593015}"_guid,
     IKyvoBlockTwoPointParameterEntity::kIid, L"直径约束参数", roundConstraintMembers,
     "{6F893B74-CDD5-4BAF-B3F3-D192134DC3CA}"_guid},
    {L"PropertiesTable", "{75EAF4A3-8197-46CF-BA01-4FF8098CCBB9}"_guid,
     IKyvoBlockOnePointParameterEntity::kIid, L"块特性表", propertiesTableMembers,
     "{CBB38458-F0DB-46FC-9F1C-32E585FC8E61}"_guid},
};

CLSID classIdOf(const Declaration& declaration) {
  const OdString entityName = L"KyDbBlock" + OdString(declaration.kind) + L"Entity";
  const auto classes = elementClasses();
  const auto found = std::ranges::find(classes, entityName, &ElementClass::name);
  return found == classes.end() ? declaration.classId : found->classId;
}

class Description {
 public:
  Description() {
    for (const Declaration& declaration : kDeclarations) add(declaration);
  }

  const TypeLibrary& library() const { return library_; }

 private:
  void add(const Declaration& declaration) {
    const OdString name = L"KyvoBlock" + OdString(declaration.kind) + L"Entity";
    const auto base = std::ranges::find(interfaces_, declaration.baseId, &InterfaceInfo::id);
    interfaces_.push_back({L'I' + name, declaration.interfaceId, declaration.helpString,
                           base == interfaces_.end() ? &kyvoTypeLibrary().entity : &*base,
                           declaration.members ? declaration.members() : Members()});
    library_.classes.push_back({.name = name,
                                .id = classIdOf(declaration),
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
