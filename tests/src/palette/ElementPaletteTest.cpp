/*
 * Checks the rows that elements show in the property palette, and what becomes of an edit. Most
 * tests type commands and read the printed text: PROPERTY changes a row as the palette would, and
 * GET reads the automation member behind it, so a row that merely looks changed is caught. Others
 * call the COM interfaces directly, to pass null outputs or cookies that were never offered. The
 * elements, such as @Linear, are there from the start in each test, and edits within one test
 * build on each other.
 */
#include <limits>

#include "automation/AutomationServer.h"
#include "automation/PaletteTables.h"
#include "common/ElementClasses.h"
#include "palette/ActionProperties.h"
#include "palette/COPMAuthEntityPropSrc.h"
#include "palette/PropertySources.h"
#include "sdk/palette/GeneralProperties.h"
#include "sdk/palette/PaletteInterfaces.h"
#include "src/automation/WrapperTest.h"
#include "src/palette/PaletteText.h"

namespace {

using testing::HasSubstr;

class ElementPaletteTest : public WrapperTest {
 protected:
  std::string row(const std::string& object, const std::string& name) {
    return paletteRow(*this, object, name);
  }

  // The type name, then each category with the names of its rows; the general ones are left out.
  std::string outline(const std::string& object) {
    // The first line is the heading, which must hold the type name in brackets: without a bracket
    // substr would throw.
    const OdArray<std::string> lines = paletteLines(*this, object);
    constexpr int kHeadingAndGeneralLines = 5;
    std::string text = lines[0].substr(lines[0].find('('));
    for (auto line = lines.begin() + kHeadingAndGeneralLines; line != lines.end(); ++line) {
      // Rows are indented by two spaces and categories are not. Of "  Grips = 2" the part " Grips"
      // is taken, since " = " is found at 7 and 6 characters from position 1 are kept; the space
      // left in front separates the names.
      text += line->starts_with("  ") ? line->substr(1, line->find(" = ") - 1) : " " + *line + ":";
    }
    return text;
  }

  // Asks the property source itself, without the palette, for the objects that describe the added
  // rows.
  OdArray<ComPtr<IUnknown>> addedProperties(std::string_view object) {
    VARIANT properties;
    makeComObject<COPMAuthEntityPropSrc>()->GetProperties(automationObjectOf(id(object)).get(), &properties);
    return properties.objects().value();
  }
};

TEST_F(ElementPaletteTest, EveryClassShowsNamedRowsInItsCategories) {
  // These shared pieces start with a space because outline puts one before each category and each
  // row, so they can be joined as they are.
  const std::string position = " Geometry: 位置X 位置Y";
  const std::string gripMisc = " Misc: 夹点类型 所属参数 插入循环";
  const std::string grip = position + " 偏移X 偏移Y" + gripMisc;
  const std::string span =
      " Geometry: 起点X 起点Y 端点X 端点Y 标签偏移 距离 角度 值集: 距离值集类型 最小距离 最大距离";
  const std::string chained = " Misc: 显示特性 链动作 夹点数";
  const std::string action = " Misc: 动作名称 动作类型";
  const std::string frame = " 拉伸框架: 顶点X1 顶点Y1 顶点X2 顶点Y2 动作调整: 距离乘数 角度偏移";
  const std::string base = " 基点类型 基点偏移X 基点偏移Y";
  const std::map<std::string, std::string> outlines = {
      {"ALIGNMENTPARAMETER", "(对齐参数) 特性标签: 参数名称" + position + " 对齐角度 Misc: 对齐类型"},
      {"BASEPOINTPARAMETER", "(基点参数)" + position},
      {"FLIPPARAMETER", "(翻转参数) 特性标签: 翻转标签 翻转说明 基本状态标签 翻转状态标签 参数名称" +
                            position + " 端点X 端点Y 标签位置X 标签位置Y 角度 Misc: 显示特性 夹点数"},
      {"LINEARPARAMETER",
       "(线性参数) 特性标签: 距离标签 距离说明 参数名称" + span + " Misc: 基点位置 显示特性 链动作 夹点数"},
      {"LOOKUPPARAMETER",
       "(查寻参数) 特性标签: 查寻标签 查寻说明 参数名称" + position + " Misc: 显示特性 夹点数 查寻动作"},
      {"POINTPARAMETER",
       "(点参数) 特性标签: 位置标签 位置说明 参数名称" + position + " 标签位置X 标签位置Y" + chained},
      {"POLARPARAMETER", "(极轴参数) 特性标签: 距离标签 角度标签 距离说明 角度说明 参数名称" + span +
                             " 角度值集类型 最小角度 最大角度" + chained},
      {"ROTATIONPARAMETER", "(旋转参数) 特性标签: 角度标签 角度说明 参数名称" + position +
                                " 半径 距离 基准角度 角度 值集: 角度值集类型 最小角度 最大角度" + chained},
      {"VISIBILITYPARAMETER",
       "(可见性参数) 特性标签: 可见性标签 可见性说明 参数名称" + position + " Misc: 显示特性 夹点数"},
      {"XYPARAMETER",
       "(XY 参数) 特性标签: 水平距离标签 垂直距离标签 水平距离说明 垂直距离说明 参数名称" + position +
           " 端点X 端点Y 水平标签偏移 垂直标签偏移 水平距离 垂直距离"
           " 值集: 水平值集类型 最小水平距离 最大水平距离 垂直值集类型 最小垂直距离 最大垂直距离" +
           chained},
      {"ALIGNMENTGRIP", "(对齐夹点)" + position + gripMisc},
      {"FLIPGRIP", "(翻转夹点)" + grip},
      {"LINEARGRIP", "(线性夹点)" + grip},
      {"LOOKUPGRIP", "(查寻夹点)" + grip},
      {"POLARGRIP", "(极轴夹点)" + grip},
      {"ROTATIONGRIP", "(旋转夹点)" + grip},
      {"VISIBILITYGRIP", "(可见性夹点)" + grip},
      {"XYGRIP", "(XY 夹点)" + grip},
      {"ARRAYACTION", "(阵列动作) 阵列间距: 行间距 列间距" + action + " 选择集"},
      {"FLIPACTION", "(翻转动作)" + action + " 选择集"},
      {"LOOKUPACTION", "(查寻动作)" + action + " 查寻表"},
      {"MOVEACTION", "(移动动作) 动作调整: 距离类型 距离乘数 角度偏移" + action + " 选择集"},
      {"POLARSTRETCHACTION", "(极轴拉伸动作)" + frame + action + " 拉伸选择集 旋转选择集"},
      {"ROTATEACTION", "(旋转动作) 动作调整:" + base + action + " 选择集"},
      {"SCALEACTION", "(缩放动作) 动作调整: 比例类型" + base + action + " 选择集"},
      {"STRETCHACTION", "(拉伸动作)" + frame + action + " 选择集"},
  };
  // A class that is added without an outline here fails at this point, before the loop that would
  // pass it over.
  ASSERT_EQ(outlines.size(), elementClasses().size());
  for (const auto& [type, expected] : outlines) EXPECT_EQ(outline(type + "ENTITY#1"), expected);
}

TEST_F(ElementPaletteTest, EveryMemberOfEveryWrapperHasAToolTip) {
  const auto toolTip = [](const OdString& className, DISPID id) {
    BSTR text;
    create(className).as<IOPMPropertyToolTips>()->GetToolTip(id, &text);
    return text;
  };
  int wrappers = 0;
  for (const ClassInfo& info : varipartTypeLibrary().classes) {
    // Classes that cannot be created have no wrapper to ask.
    if (!create(info.name)) continue;
    ++wrappers;
    // Climbs from the class's default interface through its bases and stops before IKyvoEntity,
    // whose own members are not asked for. Each default interface must therefore derive from it,
    // or the climb would run past the last base.
    for (auto* level = info.defaultInterface; level->id != IKyvoEntity::kIid; level = level->base) {
      for (const MemberInfo& member : level->members) {
        EXPECT_NE(toolTip(info.name, member.id), L"") << member.name;
      }
    }
  }
  // Without the count, the loop would also pass if no class could be created.
  EXPECT_EQ(wrappers, 33);

  const HMODULE texts = GetModuleHandleW(L"varipartres");
  EXPECT_EQ(toolTip(L"KyvoBlockMoveActionEntity", 8), LoadStringW(texts, 60510));
  EXPECT_EQ(toolTip(L"KyvoBlockPolarParameterEntity", 24), LoadStringW(texts, 60447));
  EXPECT_EQ(toolTip(L"KyvoBlockXYGripEntity", 1), LoadStringW(texts, 60490));
  // An id that is no member the loop has met gives an empty text and not an error.
  EXPECT_EQ(toolTip(L"KyvoBlockPointParameterEntity", 7), L"");

  EXPECT_THAT(run("TOOLTIP @Linear 端点Y"), HasSubstr("端点Y: 参数的端点\n"));
  EXPECT_THAT(run("TOOLTIP @Polar 最大距离"), HasSubstr("最大距离: 允许的最大距离，留空则不限\n"));
}

TEST_F(ElementPaletteTest, RowsComeAndGo) {
  // The cases run in turn on the same drawing. The second one for @XY expects 水平值列表 because the
  // first has switched the horizontal set to a list, and the second for @Polar likewise finds the
  // angle list of the first. An expected text that ends in Misc also proves that no further row
  // follows in the category before it.
  const struct {
    std::string object, edit, expected;
  } cases[] = {
      {"@Linear", "距离值集类型 增量", "值集: 距离值集类型 距离增量 最小距离 最大距离 Misc"},
      {"@Linear", "距离值集类型 列表", "值集: 距离值集类型 距离值列表 Misc"},
      {"@Polar", "角度值集类型 列表", "最小距离 最大距离 角度值集类型 角度值列表 Misc"},
      {"@Polar", "距离值集类型 列表", "值集: 距离值集类型 距离值列表 角度值集类型 角度值列表 Misc"},
      {"@XY", "水平值集类型 列表",
       "值集: 水平值集类型 水平值列表 垂直值集类型 最小垂直距离 最大垂直距离 Misc"},
      {"@XY", "垂直值集类型 增量", "水平值列表 垂直值集类型 垂直增量 最小垂直距离 最大垂直距离 Misc"},
      {"@Rotation", "角度值集类型 增量", "值集: 角度值集类型 角度增量 最小角度 最大角度 Misc"},
      {"SCALEACTIONENTITY#1", "基点类型 独立", "动作调整: 比例类型 基点类型 位置X 位置Y Misc"},
      {"ROTATEACTIONENTITY#1", "基点类型 独立", "动作调整: 基点类型 位置X 位置Y Misc"},
  };
  for (const auto& [object, edit, expected] : cases) {
    run("PROPERTY " + object + " " + edit);
    EXPECT_THAT(outline(object), HasSubstr(expected));
  }

  // On a linear parameter an array takes a single spacing, here 4, so the row spacing of the new
  // action is shown but cannot be set. A scale action there has no scale type row at all.
  run(R"(BACTION @Linear _Array LINE#3 "" 4 5,6
         BACTION @Linear _Scale LINE#3 "" 5,6)");
  EXPECT_EQ(row("ARRAYACTIONENTITY#1", "行间距"), "3.0000");
  EXPECT_THAT(runFailing("PROPERTY ARRAYACTIONENTITY#2 行间距 2"), HasSubstr("read-only"));
  EXPECT_EQ(row("SCALEACTIONENTITY#2", "比例类型"), "absent");
}

TEST_F(ElementPaletteTest, AnEditReachesTheElement) {
  // The last case sets 位置Y, a row that a rotate action has only while its base point is
  // independent.
  run("PROPERTY ROTATEACTIONENTITY#1 基点类型 独立");
  // Each edit is made in the palette's terms and read back in those of the member. An angle of 90
  // is stored in radians, as 1.570796327. A grip's position is stored as an offset from its
  // parameter: @Lookup has its base at X 7, so a grip moved to 9 gets OffsetX 2. Where a point is
  // expected, its other coordinates show that the edit left them alone.
  const struct {
    std::string object, edit, member, expected;
  } cases[] = {
      {"@Linear", "距离标签 Width", "DistName", "Width"},
      {"@Linear", "端点Y 3", "EndPoint", "10,3,0"},
      {"@Linear", "起点X -1", "BasePoint", "-1,0,0"},
      {"@Linear", "显示特性 否", "ShowProperties", "false"},
      {"@Linear", "链动作 是", "ChainActions", "true"},
      {"@Linear", "基点位置 中点", "BaseLocation", "1"},
      {"@Linear", "Color 3", "Color", "3"},
      {"@Rotation", "角度 90", "Angle", "1.570796327"},
      {"@XY", "端点X 15", "EndPoint", "15,22,0"},
      {"@XY", "夹点数 2", "Grips", "2"},
      {"@XY", "夹点数 4", "Grips", "4"},
      {"@XY", "最大垂直距离 50", "VertValueSetMax", "50"},
      {"@Flip", "端点X 6", "EndPoint", "6,10,0"},
      {"@Point", "标签位置Y 9", "LabelPosition", "2,9"},
      {"@Lookup", "位置Y 8", "BasePoint", "7,8,0"},
      {"@Alignment", "对齐类型 相切", "AlignmentType", "0"},
      {"@XY", "垂直值集类型 增量", "VertValueSetType", "1"},
      {"MOVEACTIONENTITY#1", "距离类型 Y距离", "DistanceType", "2"},
      {"SCALEACTIONENTITY#1", "比例类型 X比例", "ScaleType", "1"},
      {"XYGRIPENTITY#1", "插入循环 否", "InsertionCycling", "false"},
      {"LOOKUPGRIPENTITY#1", "位置X 9", "OffsetX", "2"},
      {"STRETCHACTIONENTITY#1", "顶点X2 13", "Coordinates", "8,-2,13,2"},
      {"ROTATEACTIONENTITY#1", "位置Y 7", "BasePoint", "3,7"},
  };
  for (const auto& [object, edit, member, expected] : cases) {
    run("PROPERTY " + object + " " + edit);
    EXPECT_EQ(get(object, member), expected) << edit;
  }
  // A row with fixed choices prints its value and then all the choices in brackets.
  EXPECT_EQ(row("@Linear", "链动作"), "是  [是 | 否]");
  EXPECT_EQ(row("@Linear", "夹点数"), "2  [0 | 1 | 2]");
  EXPECT_THAT(runFailing("PROPERTY @Polar 距离 0"), HasSubstr("0x80070057"));
  EXPECT_THAT(runFailing("PROPERTY @Polar 参数名称 Arm"), HasSubstr("read-only"));
}

// Nothing is snapped to a value set here: the element passes a value over, or takes it as another one.
TEST_F(ElementPaletteTest, ANumberThatIsNotKeptAsTypedSaysWhatBecameOfIt) {
  // The increment has a row only while the value set is of the increment type.
  run("SET @Linear ValueSetType 1\nSET @Linear ValueSetIncrement 5");
  // The three outcomes: -3 is refused and 5 stays, 400 becomes 400 - 360 = 40, and -2 loses its
  // sign. The message must name the right one.
  const std::pair<const char*, const char*> cases[] = {
      {"@Linear 距离增量 -3", "距离增量 stays 5.0000: it does not take -3\n"},
      {"@Rotation 角度 400", "角度 is now 40: 400 was taken as the same angle within one turn\n"},
      {"@Rotation 半径 -2", "半径 is now 2.0000: -2 was taken without its sign\n"},
  };
  for (const auto& [edit, message] : cases) {
    const std::string output = run(std::string("PROPERTY ") + edit);
    EXPECT_THAT(output, HasSubstr(message));
    EXPECT_THAT(output, Not(HasSubstr("nearest"))) << edit;
  }
  // A number that is kept as typed gets no remark.
  EXPECT_THAT(run("PROPERTY @Linear 距离增量 2.5\nPROPERTY @Rotation 角度 40"),
              AllOf(Not(HasSubstr(" is now ")), Not(HasSubstr(" stays "))));
}

TEST_F(ElementPaletteTest, ElementsRefuseWhatIsNoCoordinate) {
  const std::pair<const char*, DISPID> points[] = {
      {"@Linear", 6}, {"@Point", 5}, {"XYGRIPENTITY#1", 4}, {"STRETCHACTIONENTITY#1", 8}};
  for (const auto& [object, member] : points) {
    SCOPED_TRACE(object);
    const auto expander = wrapperOf<IOPMPropertyExpander>(object);
    VARIANT value;
    // One below the first cookie, and one that is past the end even for the frame, whose four
    // coordinates have the cookies 0 to 3.
    for (const LONG cookie : {-1, 4}) {
      EXPECT_EQ(expander->GetElementValue(member, cookie, &value), E_INVALIDARG);
      EXPECT_EQ(expander->SetElementValue(member, cookie, 1.0), E_INVALIDARG);
    }
    // The value must be a double: the integer 1 is refused although 1.0 would be a valid
    // coordinate.
    EXPECT_EQ(expander->SetElementValue(member, 0, 1), E_INVALIDARG);
    EXPECT_EQ(expander->SetElementValue(member, 0, std::nan("")), E_INVALIDARG);
    EXPECT_EQ(expander->GetElementValue(member, 0, nullptr), E_POINTER);
    // Member 1 is no point in any of these classes, so it has no elements to expand.
    EXPECT_EQ(expander->GetElementValue(1, 0, &value), E_NOTIMPL);
  }
}

TEST_F(ElementPaletteTest, TheHostsCategoriesAreNamedOnlyThroughThePalettesOwnInterface) {
  const auto object = automationObjectOf(id("@Linear"));
  const auto categories = object.as<ICategorizeProperties>();
  const auto palettes = object.as<IKyPiCategorizeProperties>();
  // The host has names of its own for Geometry and Misc. For those the standard interface answers
  // S_FALSE and leaves the output as it was, which the text "kept" shows, while the palette's
  // interface names all four.
  const struct {
    PROPCAT category;
    HRESULT result;
    const wchar_t* name;
  } cases[] = {
      {PROPCAT_Geometry, S_FALSE, L"Geometry"},
      {PROPCAT_Misc, S_FALSE, L"Misc"},
      {2, S_OK, L"特性标签"},
      {kValueSetCategory, S_OK, L"值集"},
  };
  for (const auto& [category, result, name] : cases) {
    SCOPED_TRACE(category);
    BSTR text = L"kept";
    EXPECT_EQ(categories->GetCategoryName(category, 0, &text), result);
    EXPECT_EQ(text, result == S_OK ? name : L"kept");
    EXPECT_EQ(palettes->GetCategoryName(category, 0, &text), S_OK);
    EXPECT_EQ(text, name);
  }
}

TEST_F(ElementPaletteTest, AChoiceIsGivenOnlyForACookieThatWasOffered) {
  const std::pair<const char*, const wchar_t*> rows[] = {
      {"@XY", L"Grips"},
      {"@XY", L"HorzValueSetType"},
      {"@Linear", L"ShowProperties"},
      {"MOVEACTIONENTITY#1", L"DistanceType"},
      {"XYGRIPENTITY#1", L"InsertionCycling"},
  };
  for (const auto& [object, member] : rows) {
    SCOPED_TRACE(toUtf8(member));
    const auto browsing = wrapperOf<IPerPropertyBrowsing>(object);
    DISPID id = 0;
    ASSERT_EQ(wrapperOf<IDispatch>(object)->GetIDsOfNames(member, &id), S_OK);
    OdArray<BSTR> texts;
    OdArray<LONG> cookies;
    ASSERT_EQ(browsing->GetPredefinedStrings(id, &texts, &cookies), S_OK);
    VARIANT value = L"kept";
    // The cookies offered count up from 0, so their number is the first one past the end. The
    // lowest LONG is tried as well because it cannot be negated.
    for (const LONG cookie : {-1, std::numeric_limits<LONG>::min(), static_cast<LONG>(cookies.size())}) {
      EXPECT_EQ(browsing->GetPredefinedValue(id, cookie, &value), E_INVALIDARG) << cookie;
    }
    // A refused call must not touch its output.
    EXPECT_TRUE(value == VARIANT(L"kept"));
  }
}

TEST_F(ElementPaletteTest, AnEmptyFrameHasOneCornerThatCannotBeSetOrNone) {
  // An empty text takes all corners away. The stretch action then still shows one corner, at zero
  // and without a number, which refuses to be set; the polar one shows none.
  run("SET STRETCHACTIONENTITY#1 Coordinates \"\"\nSET POLARSTRETCHACTIONENTITY#1 Coordinates \"\"");
  EXPECT_EQ(row("STRETCHACTIONENTITY#1", "顶点X"), "0.0000");
  EXPECT_THAT(runFailing("PROPERTY STRETCHACTIONENTITY#1 顶点X 1"), HasSubstr("0x8007139F"));
  EXPECT_THAT(outline("POLARSTRETCHACTIONENTITY#1"), testing::Not(HasSubstr("顶点")));
}

TEST_F(ElementPaletteTest, AMaximumMayBeAbsentOrVeryLong) {
  EXPECT_EQ(row("@Polar", "最大距离"), "");
  run("PROPERTY @Polar 最大距离 1e100");
  // Printed in full: 1e100 has 101 digits before the point, and the point and four decimals make
  // 106.
  EXPECT_EQ(row("@Polar", "最大距离").size(), 106U);
  EXPECT_THAT(runFailing("PROPERTY @Polar 最大距离 far"), HasSubstr("0x80070057"));
  // An empty answer removes the maximum, so that reading the member fails until U brings the value
  // back.
  run("PROPERTY @Polar 最大距离 \"\"");
  EXPECT_THAT(runFailing("GET @Polar DistanceValueSetMax"), HasSubstr("0x8007139F"));
  run("U");
  EXPECT_EQ(get("@Polar", "DistanceValueSetMax"), "1e+100");
}

TEST_F(ElementPaletteTest, AListsButtonOpensTheValueListDialog) {
  run("SET @Linear ValueSetType 2\nSET @Linear ValueSetList 3,1,2,2\nSET @Polar AngleValueSetType 2");
  // The row shows the list sorted and without repeats, while the member keeps 3,1,2,2 as it was
  // set.
  EXPECT_EQ(row("@Linear", "距离值列表"), "1.0000,2.0000,3.0000  [...]");
  run("PROPERTY @Linear 距离值列表 ...\ntype 4013 7\npress Cancel");
  // Cancel leaves even the order and the repeated 2 alone. OK below writes back the dialog's list,
  // which is sorted, has no repeats and includes the 7.
  EXPECT_EQ(get("@Linear", "ValueSetList"), "3,1,2,2");
  run("PROPERTY @Linear 距离值列表 ...\ntype 4013 7\npress OK");
  EXPECT_EQ(get("@Linear", "ValueSetList"), "1,2,3,7");
  // An angle is brought within one turn: 450 - 360 = 90.
  run("PROPERTY @Polar 角度值列表 ...\ntype 4013 450\npress OK");
  EXPECT_EQ(row("@Polar", "角度值列表"), "53,90  [...]");
  unregisterPropertySources();
  // S_OK means that no COM object of the module is still alive, so a button that held on to its
  // wrapper would show here.
  EXPECT_EQ(DllCanUnloadNow(), S_OK) << "no wrapper is kept";
}

TEST_F(ElementPaletteTest, AListsButtonKeepsToItsOwnParameter) {
  run("BPARAMETER _Linear _Name Other 0,0 4,0 2,3 2\nSET @Other ValueSetType 2");
  OPMDialogProc button;
  addedProperties("@Linear").front().as<IDynamicDialogProperty>()->GetCustomDialogProc(&button);
  // Reading the other parameter's row between fetching the button and pressing it matters: a
  // button that went by the object shown last would now change @Other.
  EXPECT_EQ(row("@Other", "距离值列表"), "4.0000  [...]");
  runAsCommand(button, "type 4013 7\npress OK");
  EXPECT_EQ(get("@Linear", "ValueSetList"), "7,10");
  EXPECT_EQ(get("@Other", "ValueSetList"), "4");
}

TEST_F(ElementPaletteTest, AnActionsButtonStartsItsCommand) {
  EXPECT_EQ(row("FLIPACTIONENTITY#1", "选择集"), "1 对象  [...]");
  // The three dots press the row's button, and the words after them answer the command that it
  // starts.
  run("PROPERTY FLIPACTIONENTITY#1 选择集 ... _New LINE#2 LINE#3 \"\"");
  EXPECT_EQ(objectsOf("FLIPACTIONENTITY#1"), ids({"LINE#2", "LINE#3"}));
  EXPECT_EQ(row("FLIPACTIONENTITY#1", "选择集"), "2 对象  [...]");
  EXPECT_THAT(run("PROPERTY LOOKUPACTIONENTITY#1 查寻表 ...\npress Cancel"), HasSubstr("== 特性查寻表 =="));
  // With objects already selected, the row that worked above cannot be edited.
  EXPECT_THAT(runFailing("SELECT LINE#1 LINE#2 \"\"\nPROPERTY FLIPACTIONENTITY#1 选择集 ..."),
              HasSubstr("read-only"));
}

TEST_F(ElementPaletteTest, AddedPropertiesDescribeThemselvesAndCheckTheirOutputs) {
  for (const char* object :
       {"@XY", "@Polar", "POLARSTRETCHACTIONENTITY#1", "MOVEACTIONENTITY#1", "LOOKUPACTIONENTITY#1"}) {
    for (const ComPtr<IUnknown>& added : addedProperties(object)) {
      SCOPED_TRACE(object);
      const auto property = added.as<IDynamicProperty>();
      BSTR description;
      bool enabled = false;
      EXPECT_EQ(property->GetDescription(&description), S_OK);
      // The id 0 stands for no object, so the property cannot say whether it is enabled.
      EXPECT_EQ(property->IsPropertyEnabled(0, &enabled), E_ACCESSDENIED);
      EXPECT_EQ(property->GetCurrentValueData(id(object).asOldId(), nullptr), E_POINTER);
      EXPECT_EQ(added.as<IKyPiPropertyDisplay>()->GetPropertyWeight({}, nullptr), E_POINTER);
      // Rows with and without a button are both among these, so just a failure is asked for and no
      // particular code.
      EXPECT_TRUE(FAILED(added.as<IDynamicDialogProperty>()->GetCustomDialogProc(nullptr)));
    }
  }
  EXPECT_EQ(wrapperOf<IPerPropertyBrowsing>("@XY")->GetPredefinedStrings(3, nullptr, nullptr), E_POINTER);
}

// The text is not used as a printf format: only the first %d is replaced, by 3, while %s, %n and
// the second %d stay as they are.
TEST(ObjectCountText, IsNoFormat) { EXPECT_EQ(objectCountText(L"%s%n %d %d", 3), L"%s%n 3 %d"); }

}  // namespace
