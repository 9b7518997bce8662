// Every member of every interface, by late binding.
#include <set>
#include <sstream>

#include "automation/BlockInterfaces.h"
#include "common/ElementClasses.h"
#include "entities/grips/KyDbBlockGripEntity.h"
#include "entities/parameters/KyDbBlockGripParameterEntity.h"
#include "kit/db/OdDbUndoLog.h"
#include "kit/dynblock/OdDbVariPartReference.h"
#include "sdk/palette/PaletteInterfaces.h"
#include "src/automation/WrapperTest.h"

namespace {

using testing::HasSubstr;

// Stands for a value that differs between the classes of a row. The check before the put is
// skipped then, but reading back and undoing are still tested.
constexpr const char* kUnchecked = nullptr;
// Used in place of a value: expectValue recognises it and demands that GET fails, instead of
// comparing text.
constexpr const char* kNoValue = "0x8007139F";
// What those two codes mean at every place that answers them.
constexpr const char* kNoValueWords =
    "0x8007139F (the object cannot be opened or is of another kind, or has no such value now)";
constexpr const char* kNoObjectWords =
    "0x80004003 (the object cannot be opened or is of another kind, or a pointer is null)";

struct Row {
  // DXF names without their ending ENTITY.
  std::string classes;
  // May carry an index, as in Coordinate(1). GET and SET receive it whole, while play strips it to
  // get the member's name.
  std::string member;
  // As GET prints it, or the code with which it fails.
  const char* before;
  // Null for a member that is only read.
  const char* put = nullptr;
  // When it does not read back as it was put.
  const char* after = nullptr;
};

// The list ends with a blank, like the others below, so that they can be joined with + and with
// further names. They must stay above kRows, which is built from them in order of definition when
// the program starts.
const std::string kLabelled =
    "POINTPARAMETER LINEARPARAMETER POLARPARAMETER XYPARAMETER ROTATIONPARAMETER FLIPPARAMETER "
    "LOOKUPPARAMETER VISIBILITYPARAMETER ";
// These two take a put of ShowProperties and ChainActions without an error but keep reading true
// and false, which is why their rows state a separate value for afterwards.
const std::string kUnlabelled = "ALIGNMENTPARAMETER BASEPOINTPARAMETER ";
const std::string kDistances = "LINEARPARAMETER POLARPARAMETER ";
const std::string kStretches = "STRETCHACTION POLARSTRETCHACTION ";
const std::string kBased = "SCALEACTION ROTATEACTION ";
// The actions with a selection set. The lookup action is left out, since asking it for
// SelectionSet is an error, as the test of the refusals shows.
const std::string kSelecting = kStretches + kBased + "MOVEACTION FLIPACTION ARRAYACTION ";
const std::string kActions = kSelecting + "LOOKUPACTION ";
const std::string kGrips =
    "XYGRIP LINEARGRIP POLARGRIP ROTATIONGRIP FLIPGRIP ALIGNMENTGRIP LOOKUPGRIP VISIBILITYGRIP ";

// The elements are those of WrapperTest.
const Row kRows[] = {
    {kLabelled + kUnlabelled + kActions, "Name", kUnchecked, "Renamed"},

    {kLabelled, "ShowProperties", "true", "false"},
    {kLabelled, "ChainActions", "false", "1", "true"},
    {kUnlabelled, "ShowProperties", "true", "false", "true"},
    {kUnlabelled, "ChainActions", "false", "true", "false"},
    {kLabelled, "Grips", kUnchecked, "0"},
    {"XYPARAMETER", "Grips", "4", "3", "2"},
    {"ALIGNMENTPARAMETER", "Grips", "1", "1"},
    {"BASEPOINTPARAMETER", "Grips", "0"},
    {kLabelled + kUnlabelled, "BasePoint", kUnchecked, "-3,-4,0"},

    {"POINTPARAMETER", "LabelPosition", "2,2", "5,6,7", "5,6"},
    {"POINTPARAMETER", "PositionName", kUnchecked, "Spot"},
    {"POINTPARAMETER", "PositionDesc", "", "Where"},
    {"LOOKUPPARAMETER", "LookupName", kUnchecked, "Size"},
    {"LOOKUPPARAMETER", "LookupDesc", "", "Which"},
    {"LOOKUPPARAMETER", "LookupAction", "查寻"},
    {"VISIBILITYPARAMETER", "VisibilityName", kUnchecked, "View"},
    {"VISIBILITYPARAMETER", "VisibilityDesc", "", "Which"},
    {"ALIGNMENTPARAMETER", "EndPoint", "2,7,0", "2,2,0", "2,3,0"},
    {"ALIGNMENTPARAMETER", "Angle", "1.570796327", "-1", "5.283185307"},
    {"ALIGNMENTPARAMETER", "AlignmentType", "1", "5"},
    {"FLIPPARAMETER", "EndPoint", "5,10,0", "8,4", "8,4,0"},
    {"FLIPPARAMETER", "FlipLabel", kUnchecked, "Side"},
    {"FLIPPARAMETER", "FlipDescription", "", "Which"},
    {"FLIPPARAMETER", "BaseStateLabel", "未翻转", "Left"},
    {"FLIPPARAMETER", "FlippedStateLabel", "已翻转", "Right"},
    {"FLIPPARAMETER", "LabelPosition", kUnchecked, "5,6,7", "5,6"},
    {"FLIPPARAMETER", "Angle", "1.570796327", "0.5"},

    {kDistances + "XYPARAMETER", "EndPoint", kUnchecked, "30,40,0"},
    {kDistances, "DistName", kUnchecked, "Span"},
    {kDistances, "DistanceDesc", "", "Far"},
    {kDistances, "Distance", "10", "25"},
    {kDistances + "ROTATIONPARAMETER", "LabelDist", kUnchecked, "-2.5"},
    {"LINEARPARAMETER", "Angle", "0"},
    {"LINEARPARAMETER", "BaseLocation", "0", "1"},
    {"LINEARPARAMETER ROTATIONPARAMETER", "ValueSetType", "0", "2"},
    {"LINEARPARAMETER ROTATIONPARAMETER", "ValueSetIncrement", "0", "0.25"},
    {"LINEARPARAMETER", "ValueSetList", "10", "3,1,2"},
    {"LINEARPARAMETER", "ValueSetMin", "0", "12", "10"},
    {"LINEARPARAMETER", "ValueSetMax", kNoValue, "40"},
    {"POLARPARAMETER ROTATIONPARAMETER", "AngleName", kUnchecked, "Turn"},
    {"POLARPARAMETER ROTATIONPARAMETER", "AngleDesc", "", "Round"},
    {"POLARPARAMETER", "Angle", "0.927295218", "2"},
    {"POLARPARAMETER", "DistanceValueSetType", "0", "3"},
    {"POLARPARAMETER", "DistanceValueSetList", "10", "7"},
    {"POLARPARAMETER", "DistanceValueSetIncrement", "0", "7"},
    {"POLARPARAMETER", "DistanceValueSetMin", "0", "7"},
    {"POLARPARAMETER", "DistanceValueSetMax", kNoValue, "7", "10"},
    {"POLARPARAMETER", "AngleValueSetType", "0", "1"},
    {"POLARPARAMETER", "AngleValueSetList", "0.927295218", "7,-1"},
    {"POLARPARAMETER", "AngleValueSetIncrement", "0", "7", "0.7168146928"},
    {"POLARPARAMETER", "AngleValueSetMin", "0", "0.5"},
    {"POLARPARAMETER", "AngleValueSetMax", "6.283185307", "3"},
    {"ROTATIONPARAMETER", "EndPoint", kNoValue},
    {"ROTATIONPARAMETER", "OffsetRadius", "5", "-3", "3"},
    {"ROTATIONPARAMETER", "OffsetRadius", "5", "1e-11"},
    {"ROTATIONPARAMETER", "BaseAngle", "0", "1.5"},
    {"ROTATIONPARAMETER", "Angle", "0.5235987756", "7", "0.7168146928"},
    {"ROTATIONPARAMETER", "ValueSetList", "0.5235987756", "2,0", "2,0,0.5235987756"},
    {"ROTATIONPARAMETER", "ValueSetMin", "0", "0.25"},
    {"ROTATIONPARAMETER", "ValueSetMax", "6.283185307", "3"},
    {"XYPARAMETER", "HorzName", kUnchecked, "Width"},
    {"XYPARAMETER", "HorzDistanceDesc", "", "Wide"},
    {"XYPARAMETER", "VertName", kUnchecked, "Height"},
    {"XYPARAMETER", "VertDistanceDesc", "", "High"},
    {"XYPARAMETER", "HorzDist", "10", "-2", "2"},
    {"XYPARAMETER", "VertDist", "20", "6"},
    {"XYPARAMETER", "HorzLabelDist", kUnchecked, "7"},
    {"XYPARAMETER", "VertLabelDist", kUnchecked, "8"},
    {"XYPARAMETER", "HorzValueSetType", "0", "1"},
    {"XYPARAMETER", "HorzValueSetList", "10", "4,4"},
    {"XYPARAMETER", "HorzValueSetIncrement", "0", "2"},
    {"XYPARAMETER", "HorzValueSetMin", "0", "15", "10"},
    {"XYPARAMETER", "HorzValueSetMax", kNoValue, "15"},
    {"XYPARAMETER", "VertValueSetType", "0", "2"},
    {"XYPARAMETER", "VertValueSetList", "20", "5,6"},
    {"XYPARAMETER", "VertValueSetIncrement", "0", "3"},
    {"XYPARAMETER", "VertValueSetMin", "0", "15"},
    {"XYPARAMETER", "VertValueSetMax", kNoValue, "15", "20"},

    {kActions, "ActionType", kUnchecked},
    {"POLARSTRETCHACTION", "ActionType", "极轴拉伸"},
    {kActions, "Position", "5,6,0", "1,2,3"},
    {kSelecting, "SelectionSet", "LINE#1", "LINE#3,LINE#1"},
    {"POLARSTRETCHACTION", "RotateSelectionSet", "LINE#2"},
    {kStretches + "MOVEACTION", "DistanceMultiplier", "1", "-2"},
    {kStretches + "MOVEACTION", "AngleOffset", "0", "7"},
    {"STRETCHACTION MOVEACTION", "DistanceType", "0", "7"},
    {kStretches, "Coordinates", "8,-2,12,2", "1,2,3,4,5,6,7,8,9", "1,2,4,5,7,8"},
    {kStretches, "Coordinate(1)", "12,2", "20,30"},
    {kBased, "BaseType", "0", "1"},
    {kBased, "BasePoint", kUnchecked, "7,8,9", "7,8"},
    {kBased, "BaseOffsetX", "0", "2"},
    {kBased, "BaseOffsetY", "0", "3"},
    {"SCALEACTION", "ScaleType", "0", "2"},
    {"ARRAYACTION", "RowOffset", "3", "-5", "5"},
    {"ARRAYACTION", "ColumnOffset", "4", "6"},

    {kGrips, "Position", kUnchecked, "30,40,50", "30,40"},
    {kGrips, "OffsetX", "0", "2"},
    {kGrips, "OffsetY", "0", "3"},
    {kGrips, "InsertionCycling", "true", "false"},
    {kGrips, "GripType", kUnchecked},
    {kGrips, "ParameterName", kUnchecked},
    {"LINEARGRIP", "GripType", "线性"},
    {"FLIPGRIP", "ParameterName", "Flip"},
};

// Those that the module adds to the host's.
OdArray<const MemberInfo*> ownMembersOf(const IDispatch& wrapper) {
  // Collects from the most derived interface down to, but not including, IKyvoEntity. The
  // interface must descend from that one, because nothing else ends the walk. The pointers lead
  // into the type information itself, so nothing is copied.
  OdArray<const MemberInfo*> members;
  for (auto* info = &wrapper.GetTypeInfo(); info->id != IKyvoEntity::kIid; info = info->base) {
    for (const MemberInfo& member : info->members) members.push_back(&member);
  }
  return members;
}

class WrapperMembers : public WrapperTest {
 protected:
  // Takes strings, so a null such as kUnchecked must be sorted out by the caller. For kNoValue the
  // full wording is checked as well as the code.
  void expectValue(const std::string& object, const std::string& member, const std::string& expected) {
    if (expected == kNoValue) {
      EXPECT_THAT(runFailing("GET " + object + " " + member), HasSubstr(kNoValueWords));
    } else {
      EXPECT_EQ(get(object, member), expected);
    }
  }

  // The values of all members that have one, by name.
  std::map<OdString, VARIANT> valuesOf(const std::string& object) {
    const auto wrapper = wrapperOf<IDispatch>(object);
    std::map<OdString, VARIANT> values;
    for (const MemberInfo* member : ownMembersOf(*wrapper)) {
      // The subscript creates the entry before the call, and the result is not looked at. A member
      // that cannot be read therefore still appears in the map, and two maps also differ when a
      // member becomes readable or stops being so.
      wrapper->Invoke(member->id, DISPATCH_PROPERTYGET, {}, &values[member->name]);
    }
    return values;
  }

  // Runs one row on one object: read, put, read back, undo, read again. The object ends as it
  // began, so the next row can rely on the same starting values. A row without a put stops after
  // the first reading.
  void play(const Row& row, const std::string& object) {
    SCOPED_TRACE(object + " " + row.member);
    const std::string member = row.member.substr(0, row.member.find('('));
    reached_.insert({object, member});
    if (row.before) expectValue(object, row.member, row.before);
    if (!row.put) return;

    // SelectionSet can only be read; it is written through a method of another name. Both are
    // noted as reached.
    const std::string setter = member == "SelectionSet" ? "SetSelectionSet" : row.member;
    reached_.insert({object, setter});
    // Both are taken before the put: the values to compare with after the undo, and the revision
    // that tells how far to undo.
    const auto before = valuesOf(object);
    const auto revision = database().undoLog().revision();
    run("SET " + object + " " + setter + " " + row.put);
    expectValue(object, row.member, row.after ? row.after : row.put);
    // Through the steps of GET, which change nothing.
    while (database().undoLog().revision() != revision && !HasFailure()) run("U");
    // Compares all own members, not just the one put, since a put may move others along, as an end
    // point does with the distance.
    EXPECT_TRUE(valuesOf(object) == before) << "after undo";
    if (row.before) expectValue(object, row.member, row.before);
  }

  // Pairs of object and member that a row has touched, for the check of completeness at the end of
  // the test.
  std::set<std::pair<std::string, std::string>> reached_;
};

TEST_F(WrapperMembers, EachIsReadAndAPutReadsBackUntilItIsUndone) {
  for (const Row& row : kRows) {
    std::istringstream classes(row.classes);
    // A class such as LINEARGRIP becomes LINEARGRIPENTITY#1, the first object of its kind in the
    // drawing of the fixture.
    for (std::string type; classes >> type;) play(row, type + "ENTITY#1");
  }
  // The reverse check: it starts from the type information of each element class and looks for a
  // row. A member added to an interface without a row in the table fails here by name.
  for (const ElementClass& elementClass : elementClasses()) {
    const std::string object = toUtf8(elementClass.dxfName) + "#1";
    for (const auto& [member, value] : valuesOf(object)) {
      EXPECT_TRUE(reached_.contains({object, toUtf8(member)})) << object << " " << toUtf8(member);
    }
  }
}

TEST_F(WrapperMembers, APutChangesNoMemberButItsOwn) {
  const std::string xy = "XYPARAMETERENTITY#1", polar = "POLARPARAMETERENTITY#1";
  // Mostly members with a twin, such as VertName beside HorzName or BaseOffsetX beside
  // BaseOffsetY, where a setter wired to the wrong one would go unnoticed by a test that reads
  // back only what it put.
  for (const auto& [object, member, value] : OdArray<std::array<std::string, 3>>{
           {xy, "VertName", "Height"},
           {xy, "VertDistanceDesc", "High"},
           {xy, "VertLabelDist", "8"},
           {xy, "VertValueSetType", "1"},
           {polar, "AngleName", "Turn"},
           {polar, "AngleDesc", "Round"},
           {polar, "AngleValueSetType", "1"},
           {"SCALEACTIONENTITY#1", "BaseOffsetY", "3"},
           {"SCALEACTIONENTITY#1", "BaseOffsetX", "2"},
       }) {
    // Taken afresh for each case, because the puts are not undone and the cases on one object
    // build on each other.
    auto before = valuesOf(object);
    run("SET " + object + " " + member + " " + value);
    auto after = valuesOf(object);
    // The member itself is removed from both maps, so that whatever still differs is a side
    // effect.
    before.erase(fromUtf8(member));
    after.erase(fromUtf8(member));
    EXPECT_TRUE(before == after) << member;
  }
}

TEST_F(WrapperMembers, TheClassesThatNoElementNamesAnswerForAnyOfTheirFamily) {
  for (const auto& [className, object] : OdArray<std::pair<OdString, std::string>>{
           {L"KyvoBlockElementEntity", "MOVEACTIONENTITY#1"},
           {L"KyvoBlockActionEntity", "FLIPACTIONENTITY#1"},
           {L"KyvoBlockParameterEntity", "@XY"},
           {L"KyvoBlockOnePointParameterEntity", "@Point"},
           {L"KyvoBlockTwoPointParameterEntity", "@Linear"},
           {L"KyvoBlockGripEntity", "FLIPGRIPENTITY#1"},
           {L"KyvoBlockPropertiesTableGripEntity", "LINEARGRIPENTITY#1"},
       }) {
    const auto wrapper = create(className);
    // The wrapper is of a general class, while the object bound to it is of a particular one. The
    // values to expect come from the object's usual wrapper.
    wrapper->SetObjectId(id(object));
    const auto dispatch = wrapper.as<IDispatch>();
    auto expected = valuesOf(object);
    for (const MemberInfo* member : ownMembersOf(*dispatch)) {
      SCOPED_TRACE(object + " " + toUtf8(member->name));
      VARIANT value;
      EXPECT_EQ(dispatch->Invoke(member->id, DISPATCH_PROPERTYGET, {}, &value), S_OK);
      // A member that the usual wrapper does not know would be compared with an empty variant,
      // which the subscript creates.
      EXPECT_TRUE(value == expected[member->name]);
      // Writes back what was just read, so the put must succeed even where the value has no
      // effect. Members without a put are only read.
      if (member->operation(DISPATCH_PROPERTYPUT)) {
        EXPECT_EQ(dispatch->Invoke(member->id, DISPATCH_PROPERTYPUT, {value}, nullptr), S_OK);
      }
    }
  }
}

TEST_F(WrapperMembers, TheTwoPointFamilyMovesTheEndPointOfThoseThatHaveOne) {
  const auto family = [&](const std::string& object) {
    const auto wrapper = create(L"KyvoBlockTwoPointParameterEntity");
    wrapper->SetObjectId(id(object));
    return wrapper.as<IKyvoBlockTwoPointParameterEntity>();
  };
  struct Case {
    std::string object, start;
    OdArray<double> end;
  };
  // The end points agree with the values in the table: 6,8 is 10 long at an angle of 0.927295218,
  // and 11,22 is 1,2 plus 10 across and 20 up.
  for (const auto& [object, start, end] :
       {Case{"@Linear", "0,0,0", {10, 0, 0}}, Case{"@Polar", "0,0,0", {6, 8, 0}},
        Case{"@XY", "1,2,0", {11, 22, 0}}}) {
    SCOPED_TRACE(object);
    const auto wrapper = family(object);
    VARIANT point;
    EXPECT_EQ(wrapper->get_EndPoint(&point), S_OK);
    EXPECT_TRUE(point == SAFEARRAY::ofDoubles(end));
    EXPECT_EQ(wrapper->put_EndPoint(SAFEARRAY::ofDoubles({30, 40, 0})), S_OK);
    EXPECT_EQ(get(object, "EndPoint"), "30,40,0");
    // Sets one coordinate alone through the interface for expanding properties: x goes from 30 to
    // 35, while y must keep its 40.
    EXPECT_EQ(wrapper.as<IOPMPropertyExpander>()->SetElementValue(6, 0, 35.0), S_OK);
    EXPECT_EQ(get(object, "EndPoint"), "35,40,0");
    EXPECT_EQ(get(object, "BasePoint"), start);
    // Every grip still sits on its point.
    const auto parameter = id(object).safeOpenObject<KyDbBlockGripParameterEntity>();
    // Grips are objects of their own with a stored position, so moving the end point has to move
    // them along. The index runs over all that the parameter can have.
    for (int index = 0; index < parameter->getGripLimit(); ++index) {
      const auto grip = parameter->getAssociatedGrip(OdDb::kForRead, index);
      EXPECT_TRUE(grip->getPosition().isEqualTo(parameter->getGripPosition(index))) << index;
    }
  }
  // Through the family's interface these three read as the origin and accept a put that does
  // nothing, although the flip and alignment parameters have an EndPoint of their own in their
  // particular interfaces.
  for (const char* object : {"@Flip", "@Alignment", "@Rotation"}) {
    SCOPED_TRACE(object);
    const auto wrapper = family(object);
    const auto before = valuesOf(object);
    VARIANT point;
    EXPECT_EQ(wrapper->get_EndPoint(&point), S_OK);
    EXPECT_TRUE(point == SAFEARRAY::ofDoubles({0, 0, 0}));
    EXPECT_EQ(wrapper->put_EndPoint(SAFEARRAY::ofDoubles({30, 40, 0})), S_OK);
    EXPECT_TRUE(valuesOf(object) == before);
  }
}

TEST_F(WrapperMembers, RefusalsKeepTheirOwnCodesAndChangeNothing) {
  // Prepares two of the refusals: without coordinates the stretch action has nothing at index 0,
  // and the locked layer keeps the flip parameter from being written.
  run("SET STRETCHACTIONENTITY#1 Coordinates \"\"\nLAYER Held _Lock\nSET @Flip Layer Held");
  // Read only after the preparation, which itself adds to the undo log.
  const auto revision = database().undoLog().revision();
  for (const auto& [command, code] : OdArray<std::pair<const char*, const char*>>{
           {"SET @Linear Distance 5e-7", "0x80040319"},
           {"SET @XY VertDist -1e-6", "0x8004031B"},
           {"SET @Polar Distance 1e-6", "0x80070057 (距离必须大于零。)"},
           {"SET @Linear Angle 1", "0x80020003 (read-only member)"},
           {"SET @Point Grips 4", "0x80004005"},
           {"SET @Alignment Grips 0", "0x80004005"},
           {"SET BASEPOINTPARAMETERENTITY#1 Grips 1", kNoValue},
           {"SET @Rotation EndPoint 1,1", kNoValueWords},
           {"SET @Rotation OffsetRadius 0", "0x80070057"},
           {"SET @Rotation OffsetRadius -0", "0x80070057"},
           {"PROPERTY @Rotation 半径 0", "0x80070057"},
           {"SET @Flip FlipLabel Locked", kNoObjectWords},
           {"SET @Flip Name Locked", kNoValueWords},
           {"GET POLARSTRETCHACTIONENTITY#1 Coordinate(2)", "0x80070057"},
           {"GET STRETCHACTIONENTITY#1 Coordinate(0)", kNoValueWords},
           {"SET STRETCHACTIONENTITY#1 Coordinate(0) 1,1", kNoValue},
           {"SET STRETCHACTIONENTITY#1 Coordinates 1,2,3,4", "0x80070057"},
           {"GET LOOKUPACTIONENTITY#1 SelectionSet", "0x80020006"},
           {"GET XYGRIPENTITY#1 Name", "0x80020006"},
       }) {
    // Looks for a part of the message, so a row may give just the code, or the code with its
    // wording where that matters too.
    EXPECT_THAT(runFailing(command), HasSubstr(code)) << command;
  }
  // An unchanged revision means that not one of the refused commands left a step behind to undo.
  EXPECT_EQ(database().undoLog().revision(), revision);
}

TEST_F(WrapperMembers, WhatIsEmptyOrOfNoUseReadsAsItsStandIn) {
  run(R"(SET STRETCHACTIONENTITY#1 Coordinates ""
         SET POLARSTRETCHACTIONENTITY#1 Coordinates ""
         BACTION @Linear _Array LINE#2 "" 4 5,5
         SET ARRAYACTIONENTITY#2 RowOffset 9)");
  // Two kinds of action answer differently when they have no coordinates: the stretch action gives
  // a single point at the origin, the polar one nothing at all.
  EXPECT_EQ(get("STRETCHACTIONENTITY#1", "Coordinates"), "0,0");
  EXPECT_EQ(get("POLARSTRETCHACTIONENTITY#1", "Coordinates"), "");
  // The 9 was accepted, yet this array reads a row offset of 0.
  EXPECT_EQ(get("ARRAYACTIONENTITY#2", "RowOffset"), "0");
}

TEST_F(WrapperMembers, OnlyARotationsMaximumIsNotSwitchedOnByAPut) {
  // The value set is given an increment of 5 and a minimum of 0, and the empty answer leaves out
  // the maximum. The put of 3 succeeds, but the maximum still reads as having no value, whereas
  // the linear parameter in the table then reads its 40.
  run("BPARAMETER _Rotation _Name Open _Value _Increment 5 0 \"\" 0,0 5 45 \"\" 1\nSET @Open ValueSetMax 3");
  expectValue("@Open", "ValueSetMax", kNoValue);
}

TEST_F(WrapperMembers, AValueSetSurvivesSavingAndBindsTheReferences) {
  // Leaves the fixture's block first and builds a new one. The parameter is addressed by its name,
  // not by its label, so after the rename it answers only to @Opening.
  run(R"(BCLOSE _Discard
         -BEDIT Door
         LINE 0,0 10,0 ""
         BPARAMETER _Linear _Name Span _Label Width 0,0 10,0 5,3 2
         BACTION @Span _sTretch _Second 8,-2 12,2 LINE#1 "" 12,-4
         SET @Span ValueSetType 2
         SET @Span ValueSetList 10,20,40
         SET @Span Name Opening
         BSAVE)");
  EXPECT_EQ(get("@Opening", "ValueSetType"), "2");
  EXPECT_EQ(get("@Opening", "ValueSetList"), "10,20,40");

  run("BCLOSE\nINSERT Door 0,0 1 0");
  // The list allows 10, 20 and 40, and 23 is nearest to 20. The stretch action then draws the
  // line's end from 10 to 20, which the bounding box of the reference shows. A reference that
  // ignored the list would end at 23.
  OdDbVariPartReference(id("INSERT#1")).getBlockProperties().front().setValue(OdDbEvalVariant(23.0));
  EXPECT_EQ(get("INSERT#1", "GetBoundingBox"), "0,0,0,20,0,0");
}

}  // namespace
