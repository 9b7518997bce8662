#include "automation/PaletteTables.h"

#include <algorithm>

#include "automation/BlockInterfaces.h"
#include "automation/VaripartTypeLibrary.h"
#include "sdk/palette/GeneralProperties.h"

namespace {

// Every number from 60150 on is the id of a text in the resource library.
using TextId = std::uint32_t;

struct Category {
  PROPCAT id;
  TextId name;
  LONG weight;
};

constexpr Category kGeneral{PROPCAT_General, 0, 1};
constexpr Category kDisplay{PROPCAT_Display, 0, 1};
constexpr Category kGeometry{PROPCAT_Geometry, 0, 10};
constexpr Category kMisc{PROPCAT_Misc, 0, 35};
constexpr Category kValueSet{kValueSetCategory, 60201, 15};
constexpr Category kLabels{2, 60200, 5};
constexpr Category kOverrides{3, 60202, 30};
constexpr Category kFrame{4, 60203, 20};
constexpr Category kOffsets{5, 60204, 25};
// Where the wrapper of the one-point family has its name.
constexpr Category kOnePointLabels{0, kLabels.name, kLabels.weight};

constexpr LONG kUnweighted = -1;

// A member's row of the property map, with its weight for the display table.
struct Row {
  const wchar_t* member;
  TextId name;
  Category category;
  LONG weight = kUnweighted;

  TextId elementNames = 0;
  TextId choiceTexts = 0;
  const wchar_t* choiceValues = L"";
  bool isEditable = true;
  bool isGrouped = false;
  bool isHidden = false;

  template <class Field>
  constexpr Row with(Field Row::*field, Field value) const {
    Row row = *this;
    row.*field = value;
    return row;
  }
  constexpr Row weighing(LONG value) const { return with(&Row::weight, value); }
  constexpr Row elements(TextId names) const { return with(&Row::elementNames, names); }
  constexpr Row choices(TextId texts, const wchar_t* values) const {
    return with(&Row::choiceTexts, texts).with(&Row::choiceValues, values);
  }
  constexpr Row yesOrNo() const { return choices(60209, L"1;0"); }
  constexpr Row valueSetKinds() const { return choices(60238, L"0;1;2"); }
  constexpr Row readOnly() const { return with(&Row::isEditable, false); }
  constexpr Row grouped() const { return with(&Row::isGrouped, true); }
  constexpr Row hidden() const { return with(&Row::isHidden, true); }
};

constexpr Row kParameterName = Row{L"Name", 60210, kLabels, 8}.readOnly();
constexpr Row kShowProperties = Row{L"ShowProperties", 60211, kMisc, 1005}.yesOrNo();
constexpr Row kGrips{L"Grips", 60212, kMisc, 1015};
constexpr Row kChainActions = Row{L"ChainActions", 60213, kMisc, 1010}.yesOrNo();
constexpr Row kBasePoint = Row{L"BasePoint", 60214, kGeometry, 10}.elements(60215);
constexpr Row kStartPoint = kBasePoint.elements(60221);
constexpr Row kEndPoint = Row{L"EndPoint", 60216, kGeometry, 11}.elements(60217);
constexpr Row kLabelPosition = Row{L"LabelPosition", 0, kGeometry, 20}.elements(60226);

constexpr Row kElementRows[] = {kParameterName};
constexpr Row kParameterRows[] = {kParameterName, kShowProperties, kGrips, kChainActions};
constexpr Row kOnePointRows[] = {kParameterName.with(&Row::category, kOnePointLabels), kShowProperties,
                                 kGrips, kChainActions, kBasePoint};
constexpr Row kTwoPointRows[] = {kParameterName, kShowProperties, kGrips,
                                 kChainActions,  kStartPoint,     kEndPoint};
constexpr Row kBasepointRows[] = {kGrips.weighing(kUnweighted).hidden(), kBasePoint};

// clang-format off
constexpr Row kAlignmentRows[] = {
    kParameterName, kShowProperties.choices(0, L"").hidden(), kGrips.hidden(), kBasePoint,
    Row{L"Angle", 60218, kGeometry, 20},
    Row{L"AlignmentType", 60219, kMisc, 2000}.choices(60220, L"0;1"),
};

constexpr Row kFlipRows[] = {
    kParameterName, kShowProperties, kGrips, kBasePoint, kEndPoint,
    Row{L"FlipLabel", 60222, kLabels, 1},
    Row{L"FlipDescription", 60223, kLabels, 2},
    Row{L"BaseStateLabel", 60224, kLabels, 3},
    Row{L"FlippedStateLabel", 60225, kLabels, 4},
    kLabelPosition,
    Row{L"Angle", 60227, kGeometry, 21},
};

constexpr Row kPointRows[] = {
    kParameterName, kShowProperties, kGrips, kChainActions, kBasePoint, kLabelPosition,
    Row{L"PositionName", 60248, kLabels, 1},
    Row{L"PositionDesc", 60249, kLabels, 2},
};

constexpr Row kLookupRows[] = {
    kParameterName, kShowProperties, kGrips, kBasePoint,
    Row{L"LookupName", 60250, kLabels, 1},
    Row{L"LookupDesc", 60251, kLabels, 2},
    Row{L"LookupAction", 60252, kMisc, 1020}.readOnly(),
};

constexpr Row kVisibilityRows[] = {
    kParameterName, kShowProperties, kGrips, kBasePoint,
    Row{L"VisibilityName", 60253, kLabels, 1},
    Row{L"VisibilityDesc", 60254, kLabels, 2},
};

// In these four, the property source of the authoring elements shows the lists and the maximum distances.
constexpr Row kLinearRows[] = {
    kParameterName, kShowProperties, kGrips, kChainActions, kStartPoint, kEndPoint,
    Row{L"DistName", 60255, kLabels, 1},
    Row{L"DistanceDesc", 60256, kLabels, 2},
    Row{L"Distance", 60257, kGeometry, 21},
    Row{L"LabelDist", 60258, kGeometry, 20},
    Row{L"Angle", 60227, kGeometry, 22}.readOnly(),
    Row{L"ValueSetType", 60259, kValueSet, 30}.valueSetKinds(),
    Row{L"ValueSetList", 60260, kValueSet},
    Row{L"ValueSetIncrement", 60261, kValueSet, 31},
    Row{L"ValueSetMin", 60262, kValueSet, 33},
    Row{L"BaseLocation", 60264, kMisc, 1002}.choices(60265, L"0;1"),
};

constexpr Row kPolarRows[] = {
    kParameterName, kShowProperties, kGrips, kChainActions, kStartPoint, kEndPoint,
    Row{L"DistName", 60255, kLabels, 1},
    Row{L"DistanceDesc", 60256, kLabels, 3},
    Row{L"AngleName", 60266, kLabels, 2},
    Row{L"AngleDesc", 60267, kLabels, 4},
    Row{L"Distance", 60257, kGeometry, 21},
    Row{L"LabelDist", 60258, kGeometry, 20},
    Row{L"Angle", 60227, kGeometry, 22},
    Row{L"DistanceValueSetType", 60259, kValueSet, 23}.valueSetKinds(),
    Row{L"DistanceValueSetList", 60260, kValueSet},
    Row{L"DistanceValueSetIncrement", 60261, kValueSet, 24},
    Row{L"DistanceValueSetMin", 60262, kValueSet, 26},
    Row{L"AngleValueSetType", 60268, kValueSet, 28}.valueSetKinds(),
    Row{L"AngleValueSetList", 60269, kValueSet},
    Row{L"AngleValueSetIncrement", 60270, kValueSet, 29},
    Row{L"AngleValueSetMin", 60271, kValueSet, 31},
    Row{L"AngleValueSetMax", 60272, kValueSet, 32},
};

constexpr Row kXYRows[] = {
    kParameterName, kShowProperties, kGrips, kChainActions, kBasePoint, kEndPoint,
    Row{L"HorzName", 60228, kLabels, 1},
    Row{L"HorzDistanceDesc", 60229, kLabels, 3},
    Row{L"VertName", 60230, kLabels, 2},
    Row{L"VertDistanceDesc", 60231, kLabels, 4},
    Row{L"HorzDist", 60232, kGeometry, 22},
    Row{L"VertDist", 60233, kGeometry, 23},
    Row{L"HorzLabelDist", 60234, kGeometry, 20},
    Row{L"VertLabelDist", 60235, kGeometry, 21},
    Row{L"HorzValueSetType", 60237, kValueSet, 24}.valueSetKinds(),
    Row{L"HorzValueSetList", 60239, kValueSet},
    Row{L"HorzValueSetIncrement", 60240, kValueSet, 26},
    Row{L"HorzValueSetMin", 60241, kValueSet, 27},
    Row{L"VertValueSetType", 60243, kValueSet, 29}.valueSetKinds(),
    Row{L"VertValueSetList", 60244, kValueSet},
    Row{L"VertValueSetIncrement", 60245, kValueSet, 30},
    Row{L"VertValueSetMin", 60246, kValueSet, 31},
};

constexpr Row kRotationRows[] = {
    kParameterName, kShowProperties, kGrips, kChainActions, kBasePoint,
    Row{L"AngleName", 60266, kLabels, 1},
    Row{L"AngleDesc", 60267, kLabels, 2},
    Row{L"LabelDist", 60257, kGeometry, 20},
    Row{L"OffsetRadius", 60273, kGeometry, 19},
    Row{L"BaseAngle", 60274, kGeometry, 22},
    Row{L"Angle", 60227, kGeometry, 23},
    Row{L"ValueSetType", 60268, kValueSet, 24}.valueSetKinds(),
    Row{L"ValueSetList", 60269, kValueSet},
    Row{L"ValueSetIncrement", 60270, kValueSet, 25},
    Row{L"ValueSetMin", 60271, kValueSet, 27},
    Row{L"ValueSetMax", 60272, kValueSet, 28},
};

constexpr Row kGripType = Row{L"GripType", 60277, kMisc}.readOnly();
constexpr Row kGripPosition = Row{L"Position", 60214, kGeometry}.elements(60215);
constexpr Row kGripParameter = Row{L"ParameterName", 60278, kMisc}.readOnly();
constexpr Row kCycling = Row{L"InsertionCycling", 60279, kMisc}.yesOrNo();

constexpr Row kGripRows[] = {
    Row{L"OffsetX", 60275, kGeometry},
    Row{L"OffsetY", 60276, kGeometry},
    kGripType, kGripPosition, kGripParameter, kCycling,
};
constexpr Row kAlignmentGripRows[] = {kGripType, kGripPosition.readOnly(), kGripParameter, kCycling};

constexpr Row kActionName{L"Name", 60280, kMisc};
constexpr Row kActionType = Row{L"ActionType", 60281, kMisc}.readOnly();
constexpr Row kPosition = Row{L"Position", 60282, kGeometry, 1}.elements(60283).hidden();
constexpr Row kMultiplier{L"DistanceMultiplier", 60284, kOverrides};
constexpr Row kAngleOffset{L"AngleOffset", 60285, kOverrides};
constexpr Row kCoordinates = Row{L"Coordinates", 60286, kFrame, 3}.elements(60287).grouped();
constexpr Row kDistanceType = Row{L"DistanceType", 60288, kOverrides, 2}.choices(60289, L"0;1;2");
constexpr Row kBaseType = Row{L"BaseType", 60294, kOverrides}.choices(60295, L"0;1");
constexpr Row kBaseOffsetX{L"BaseOffsetX", 60296, kOverrides};
constexpr Row kBaseOffsetY{L"BaseOffsetY", 60297, kOverrides};

constexpr Row kActionRows[] = {kActionName, kActionType};
constexpr Row kPlainActionRows[] = {kActionName.weighing(2), kActionType.weighing(3), kPosition};

constexpr Row kMoveRows[] = {
    kActionName.weighing(5), kActionType.weighing(6), kPosition,
    kMultiplier.weighing(3), kAngleOffset.weighing(4), kDistanceType,
};

constexpr Row kStretchRows[] = {
    kActionName.weighing(6), kActionType.weighing(7), kPosition,
    kMultiplier.weighing(4), kAngleOffset.weighing(5), kCoordinates, kDistanceType,
};

constexpr Row kPolarStretchRows[] = {
    kActionName.weighing(6), kActionType.weighing(7), kPosition,
    kMultiplier.weighing(4), kAngleOffset.weighing(5), kCoordinates,
};

constexpr Row kArrayRows[] = {
    kActionName.weighing(8), kActionType.weighing(9),
    Row{L"RowOffset", 60290, kOffsets, 2},
    Row{L"ColumnOffset", 60291, kOffsets, 3},
};

constexpr Row kScaleRows[] = {
    kActionName.weighing(8), kActionType.weighing(9), kPosition, kBaseType.weighing(3),
    Row{L"BasePoint", 60214, kOverrides, 4}.elements(60215).grouped(),
    kBaseOffsetX.weighing(5), kBaseOffsetY.weighing(6),
    Row{L"ScaleType", 60292, kOverrides, 2}.choices(60293, L"0;1;2"),
};

constexpr Row kRotateRows[] = {
    kActionName.weighing(6), kActionType.weighing(7), kPosition.grouped(), kBaseType.weighing(2),
    Row{L"BasePoint", 60282, kOverrides, 3}.elements(60215),
    kBaseOffsetX.weighing(4), kBaseOffsetY.weighing(5),
};
// clang-format on

constexpr Category kAlignmentCategories[] = {kGeneral, kDisplay, kLabels, kGeometry, kMisc};
constexpr Category kBasepointCategories[] = {kGeneral, kDisplay, kGeometry};
constexpr Category kLabelledCategories[] = {kGeneral, kDisplay, kLabels, kMisc, kGeometry};
constexpr Category kMeasuringCategories[] = {kGeneral, kDisplay, kLabels, kMisc, kGeometry, kValueSet};
constexpr Category kPlainActionCategories[] = {kGeneral, kDisplay, kMisc};
constexpr Category kOverrideCategories[] = {kGeneral, kDisplay, kMisc, kOverrides};
constexpr Category kStretchCategories[] = {kGeneral, kDisplay, kMisc, kOverrides, kFrame};
constexpr Category kArrayCategories[] = {kGeneral, kDisplay, kMisc, kOffsets};

struct ClassPalette {
  IID defaultInterface;
  std::span<const Row> rows;
  // 0 for the wrapper of a whole family.
  TextId typeName;
  // That of the interface's own member with the lowest DISPID; the others follow by their DISPIDs.
  TextId firstToolTip = 0;
  // A class without them has no display table either, and leaves all weights to the palette.
  std::span<const Category> categories;
};

constexpr ClassPalette kClasses[] = {
    {IKyvoBlockElementEntity::kIid, kElementRows, 0, 60400},
    {IKyvoBlockParameterEntity::kIid, kParameterRows, 0, 60401},
    {IKyvoBlockOnePointParameterEntity::kIid, kOnePointRows, 0, 60404},
    {IKyvoBlockTwoPointParameterEntity::kIid, kTwoPointRows, 0, 60404},
    {IKyvoBlockAlignmentParameterEntity::kIid, kAlignmentRows, 60150, 60406, kAlignmentCategories},
    {IKyvoBlockBasepointParameterEntity::kIid, kBasepointRows, 60151, 0, kBasepointCategories},
    {IKyvoBlockFlipParameterEntity::kIid, kFlipRows, 60152, 60408, kLabelledCategories},
    {IKyvoBlockXYParameterEntity::kIid, kXYRows, 60153, 60461, kMeasuringCategories},
    {IKyvoBlockPointParameterEntity::kIid, kPointRows, 60154, 60428, kLabelledCategories},
    {IKyvoBlockLookupParameterEntity::kIid, kLookupRows, 60155, 60425, kLabelledCategories},
    {IKyvoBlockVisibilityParameterEntity::kIid, kVisibilityRows, 60156, 60459, kLabelledCategories},
    {IKyvoBlockLinearParameterEntity::kIid, kLinearRows, 60157, 60414, kMeasuringCategories},
    {IKyvoBlockPolarParameterEntity::kIid, kPolarRows, 60158, 60431, kMeasuringCategories},
    {IKyvoBlockRotationParameterEntity::kIid, kRotationRows, 60159, 60448, kMeasuringCategories},

    {IKyvoBlockGripEntity::kIid, kGripRows, 0, 60490},
    {IKyvoBlockXYGripEntity::kIid, kGripRows, 60160},
    {IKyvoBlockLinearGripEntity::kIid, kGripRows, 60161},
    {IKyvoBlockRotationGripEntity::kIid, kGripRows, 60162},
    {IKyvoBlockPolarGripEntity::kIid, kGripRows, 60163},
    {IKyvoBlockLookupGripEntity::kIid, kGripRows, 60164},
    {IKyvoBlockVisibilityGripEntity::kIid, kGripRows, 60165},
    {IKyvoBlockFlipGripEntity::kIid, kGripRows, 60166},
    {IKyvoBlockAlignmentGripEntity::kIid, kAlignmentGripRows, 60167},
    {IKyvoBlockPropertiesTableGripEntity::kIid, kGripRows, 60168},

    {IKyvoBlockActionEntity::kIid, kActionRows, 0, 60500},
    {IKyvoBlockArrayActionEntity::kIid, kArrayRows, 60169, 60502, kArrayCategories},
    {IKyvoBlockFlipActionEntity::kIid, kPlainActionRows, 60170, 60506, kPlainActionCategories},
    {IKyvoBlockLookupActionEntity::kIid, kPlainActionRows, 60171, 0, kPlainActionCategories},
    {IKyvoBlockMoveActionEntity::kIid, kMoveRows, 60172, 60508, kOverrideCategories},
    {IKyvoBlockPolarStretchActionEntity::kIid, kPolarStretchRows, 60173, 60513, kStretchCategories},
    {IKyvoBlockRotateActionEntity::kIid, kRotateRows, 60174, 60520, kOverrideCategories},
    {IKyvoBlockScaleActionEntity::kIid, kScaleRows, 60175, 60526, kOverrideCategories},
    {IKyvoBlockStretchActionEntity::kIid, kStretchRows, 60176, 60533, kStretchCategories},
};

// Null for the interfaces of the host, and for those that are only declared.
const ClassPalette* findClass(const InterfaceInfo& info) {
  return findBy(kClasses, &ClassPalette::defaultInterface, info.id);
}

void addToolTips(KyOpmTables& tables, const InterfaceInfo& info) {
  const ClassPalette* declaring = findClass(info);
  if (!declaring) return;
  for (const MemberInfo& member : info.members) {
    const DISPID lowest = std::ranges::min_element(info.members, {}, &MemberInfo::id)->id;
    tables.toolTipIds[member.id] = declaring->firstToolTip + member.id - lowest;
  }
  addToolTips(tables, *info.base);
}

WrapperPalette makePalette(const ClassPalette& source, const InterfaceInfo& info) {
  WrapperPalette palette;
  KyOpmTables& tables = palette.tables;
  tables.typeNameId = source.typeName;
  addToolTips(tables, info);
  for (const Category& category : source.categories) {
    tables.categories.push_back({category.id, category.weight});
  }
  for (const Row& row : source.rows) {
    const DISPID id = info.findMember(row.member)->id;
    tables.map.push_back({id, row.name, row.category.id, row.category.name, row.elementNames, row.choiceTexts,
                          row.choiceValues,
                          (row.isEditable ? kOpmEditable : 0u) | (row.isGrouped ? kOpmGrouped : 0u)});
    if (row.isHidden) palette.hidden.push_back(id);
    if (row.weight != kUnweighted && !source.categories.empty()) tables.display.push_back({id, row.weight});
  }
  return palette;
}

std::map<IID, WrapperPalette> makePalettes() {
  std::map<IID, WrapperPalette> palettes;
  for (const ClassInfo& wrapper : varipartTypeLibrary().classes) {
    const InterfaceInfo& info = *wrapper.defaultInterface;
    if (const ClassPalette* source = findClass(info)) palettes[info.id] = makePalette(*source, info);
  }
  return palettes;
}

}  // namespace

const WrapperPalette& paletteOf(const InterfaceInfo& defaultInterface) {
  static const std::map<IID, WrapperPalette> palettes = makePalettes();
  return palettes.at(defaultInterface.id);
}
