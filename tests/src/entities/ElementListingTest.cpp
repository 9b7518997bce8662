/*
 * Compares the text that list() prints for parameters, value sets, actions and grips with strings
 * written out in full or in part. A test adds an element through the fixture, may change it in a
 * further undo step, and hands its id to listing(), which captures the output and folds it into
 * one string. The expected strings are joined from shared fragments that begin with "|". Elements
 * added earlier in a test stay in the editor, so the numbers in default labels depend on the order
 * of the cases.
 */
#include <cstdio>
#include <cstring>

#include "entities/actions/BasePointActionEntity.h"
#include "src/entities/ElementTest.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class ElementListingTest : public ElementTest {
 protected:
  // One decimal for lengths, as in 10.0, is what the fragments and the "%.1f" further down count
  // on.
  ElementListingTest() { run("SETVAR LUPREC 1"); }

  // The element's own lines, joined by "|".
  std::string listing(OdDbObjectId id) {
    std::string text = runAsCommand([&] { read<Element>(id)->list(); });
    EXPECT_EQ(occurrences(text, "Handle"), 1);
    // If the type line is missing, find() gives npos and the whole text goes, so the comparison
    // fails against an empty string.
    text.erase(0, text.find("类型:"));
    // Trailing line breaks go before the replacement, or the string would end in a stray "|".
    text.erase(text.find_last_not_of('\n') + 1);
    std::replace(text.begin(), text.end(), '\n', '|');
    return text;
  }

  template <class T>
  std::string listingWith(Quantity quantity, const ValueSet& set) {
    const OdDbObjectId id = add<T>();
    // restore() puts the fields in as given, whereas setters such as setMin() fit a value to the
    // current distance or angle.
    change<T>(id, [&](T& parameter) { parameter.valueSet(quantity).restore(set); });
    return listing(id);
  }
};

// at("端点", 10) gives "|端点:X = 10.0, Y = 0.0, Z = 0.0".
std::string at(const std::string& caption, int x = 0, int y = 0) {
  return "|" + caption + ":X = " + std::to_string(x) + ".0, Y = " + std::to_string(y) + ".0, Z = 0.0";
}

TEST_F(ElementListingTest, Parameters) {
  const std::string base = at("基点");
  const std::string measures =
      base + at("端点", 10) + "|标签偏移: 0.0|距离: 10.0|角度: 0|线性值集合类型:无|最小值: 0.0";
  const std::string fullCircle = "|角度值集合类型:无|最小值: 0|最大值: 360";
  // The order matters: Linear takes 距离1, so Polar gets 距离2, and Polar's 角度1 leaves 角度2 to
  // Rotation.
  const std::pair<const OdRxClass*, std::string> cases[] = {
      {Point::desc(), "类型:点|参数名:点|位置标签:位置1" + base + at("标签点", 12, 4)},
      {Linear::desc(), "类型:线性|参数名:线性|距离标签:距离1" + measures},
      {Polar::desc(), "类型:极轴|参数名:极轴|距离标签:距离2|角度标签:角度1" + measures + fullCircle},
      {XY::desc(), "类型:XY|参数名:XY|水平距离标签:X 距离1|垂直距离标签:Y 距离1" + base + at("端点", 10, 10) +
                       "|水平标签偏移: 1.0|垂直标签偏移: 1.0|水平距离: 10.0|垂直距离: 10.0"
                       "|水平值集合的类型:无|水平最小值: 0.0|垂直值集合的类型:无|垂直最小值: 0.0"},
      {Rotation::desc(), "类型:旋转|参数名:旋转|角度标签:角度2" + base + at("端点", 1) +
                             "|半径偏移: 1.0|标签偏移: 1.0|基准角度: 0|角度: 90" + fullCircle},
      {Alignment::desc(), "类型:对齐|参数名:对齐" + base + "|对齐角度: 90"},
      {Flip::desc(), "类型:翻转|参数名:翻转|翻转标签:翻转状态1|基准状态标签:未翻转|已翻转的状态标签:已翻转" +
                         base + at("端点", 0, 1) + at("标签点", 0, 1) + "|对齐角度: 90"},
      {Visibility::desc(), "类型:可见性|参数名:可见性状态|可见性标签:可见性1" + base},
      {Lookup::desc(), "类型:查寻|参数名:查寻|查寻标签:查寻1" + base},
      {Basepoint::desc(), "类型:基点" + base},
  };
  for (const auto& [rxClass, lines] : cases) EXPECT_EQ(listing(add(rxClass)), lines);
}

TEST_F(ElementListingTest, ValueSetsAreListedAsStored) {
  using enum ValSetType;
  using enum Quantity;
  // A list shows its type alone; the increment 1, minimum 2, maximum 3 and value 4 stay out of the
  // text.
  EXPECT_THAT(listingWith<Linear>(kDistance, {kList, 1, 2, true, 3, {4}}),
              EndsWith("角度: 0|线性值集合类型:列表"));
  // For type value 3 the text stops at the angle, without even a type line for the set.
  EXPECT_THAT(listingWith<Linear>(kDistance, {ValSetType{3}}), EndsWith("角度: 0"));
  // The minimum of 12 is listed although the distance is 10, because the listing does not fit the
  // range to the distance.
  EXPECT_THAT(listingWith<Linear>(kDistance, {kIncrement, 2, 12, true, 14}),
              EndsWith("类型:增量|最小值: 12.0|最大值: 14.0|增量: 2.0"));
  EXPECT_THAT(listingWith<XY>(kYDistance, {kIncrement, 2, 1, true, 14}),
              EndsWith("垂直值集合的类型:增量|垂直最小值: 1.0|垂直最大值: 14.0|增量: 2.0"));
  // Neither of these two sets names a maximum: without a type 360 is printed all the same, with an
  // increment the line is left out.
  EXPECT_THAT(listingWith<Rotation>(kAngle, {}), EndsWith("类型:无|最小值: 0|最大值: 360"));
  EXPECT_THAT(listingWith<Rotation>(kAngle, {kIncrement, kHalfPi}), EndsWith("类型:增量|最小值: 0|增量: 90"));
  EXPECT_THAT(listingWith<Polar>(kAngle, {kNone, 0, 0, true, kPi}), EndsWith("最大值: 180"));
}

TEST_F(ElementListingTest, ANumberIsListedWholeHoweverLong) {
  const OdDbObjectId far = add<Linear>();
  change<Linear>(far, [](Linear& linear) { linear.setDistance(1e300); });
  char digits[400];
  std::snprintf(digits, sizeof digits, "%.1f", 1e300);
  ASSERT_GT(std::strlen(digits), 300u);
  // The "|" after the digits proves that the number is not cut short.
  EXPECT_THAT(listing(far), HasSubstr(std::string("|距离: ") + digits + "|"));
}

TEST_F(ElementListingTest, Actions) {
  const OdDbObjectId polar = add<Polar>();
  // The name holds a printf directive, which would come out changed if the name were ever used as
  // a format string.
  change(polar, [](Parameter& parameter) { parameter.setName(L"100%s"); });
  const std::string displacement = "|距离乘数: 1.0|角度偏移: 0";
  const std::string basePoint = "|基准类型:依赖" + at("基准位置") + at("基准偏移");
  const std::tuple<OdString, std::string, std::string> cases[] = {
      {L"Move", "移动", displacement},
      {L"Stretch", "拉伸", displacement},
      {L"PolarStretch", "极轴拉伸", displacement},
      {L"Scale", "缩放", basePoint},
      {L"Rotate", "旋转", basePoint},
      {L"Array", "阵列", "|行偏移: 1.0|列偏移: 1.0"},
      {L"Flip", "翻转", ""},
  };
  for (const auto& [className, word, own] : cases) {
    EXPECT_EQ(listing(addAction(className, polar)),
              "类型:" + word + "|动作名称:" + word + "|关联参数的名称:100%s" + at("基点") + own);
  }
  // Added without a parameter, the action has no line for a parameter's name.
  EXPECT_EQ(listing(add(OdRxClass::find(L"KyDbBlockLookupActionEntity"))),
            "类型:查寻|动作名称:查寻" + at("基点"));
  // Tied to a parameter, it names it at once, not only once its table has been written back.
  const OdDbObjectId sizes = add<Lookup>();
  change(sizes, [](Parameter& parameter) { parameter.setName(L"Sizes"); });
  EXPECT_THAT(listing(addAction(L"Lookup", sizes)), HasSubstr("|关联参数的名称:Sizes|"));

  // This is the Scale action from the loop above, listed there as 依赖.
  change<BasePointActionEntity>(id("SCALEACTIONENTITY#1"),
                                [](auto& scale) { scale.setBaseType(Action::BaseType::kIndependent); });
  EXPECT_THAT(listing(id("SCALEACTIONENTITY#1")), HasSubstr("|基准类型:独立|"));
}

TEST_F(ElementListingTest, Grips) {
  const std::pair<const OdRxClass*, std::string> cases[] = {
      {Point::desc(), "笛卡尔"},   {Polar::desc(), "极轴"}, {Rotation::desc(), "旋转"},
      {Alignment::desc(), "对齐"}, {Flip::desc(), "翻转"},  {Visibility::desc(), "可见性"},
      {Lookup::desc(), "查寻"},
  };
  for (const auto& [rxClass, word] : cases) {
    const std::string lines = listing(read(add(rxClass))->getGripObjectId(0));
    EXPECT_THAT(lines, StartsWith("类型:" + word + "|"));
    EXPECT_THAT(lines, HasSubstr("|夹点循环:是|"));
  }
  // Grip 0 of a linear parameter sits at its end point, hence X = 10.0 below.
  const OdDbObjectId end = read(add<Linear>())->getGripObjectId(0);
  change<Grip>(end, [](Grip& grip) {
    grip.setLoop(false);
    grip.setOffset({1, 2});
  });
  EXPECT_EQ(listing(end),
            "类型:线性|关联参数的名称:线性|夹点循环:否" + at("基点", 10) + at("基点偏移", 1, 2));
}

}  // namespace
