/*
 * Checks how numbers and angles become text and are read back, and how wildcard patterns match.
 * The unit tests read the defaults of the drawing first and then change its system variables, so
 * the later expectations rest on the settings made halfway through.
 */
#include "sdk/Units.h"
#include "sdk/Wildcards.h"
#include "support/DrawingTest.h"

namespace {

using testing::DoubleEq;
using testing::Optional;
using UnitsTest = DrawingTest;

TEST_F(UnitsTest, TextsFollowTheDrawingsUnits) {
  EXPECT_EQ(kydbRToS(2.5), L"2.5000");
  // A value that rounds to zero loses its minus sign.
  EXPECT_EQ(kydbRToS(-1e-9), L"0.0000");
  EXPECT_EQ(kydbRToS(1250, kScientificUnits, 2), L"1.25E+03");
  EXPECT_EQ(kydbAngToS(-kHalfPi), L"270");
  EXPECT_EQ(kydbAngToS(-1e-15), L"0");
  EXPECT_EQ(kydbRawAngToS(kTwoPi), L"360");
  EXPECT_THAT(kydbAngToF(L"-90"), Optional(DoubleEq(3 * kHalfPi)));
  // The raw form keeps the turn as typed, -90 degrees, where the plain one above brings it to 270.
  EXPECT_THAT(kydbRawAngToF(L"-90"), Optional(DoubleEq(-kHalfPi)));
  EXPECT_EQ(kydbAngToF(L"1e308"), std::nullopt);

  drawing.setSysVar(L"LUNITS", OdResBuf::ofShort(kScientificUnits));
  drawing.setSysVar(L"AUNITS", OdResBuf::ofShort(kRadianUnits));
  drawing.setSysVar(L"AUPREC", OdResBuf::ofShort(3));
  EXPECT_EQ(kydbDisToF(kydbRToS(0.125)), 0.125);
  EXPECT_EQ(kydbAngToS(kPi), L"3.142");
  EXPECT_EQ(kydbAngToF(L"1.5"), 1.5);
}

TEST(WildcardsTest, Matching) {
  const struct {
    const wchar_t* pattern;
    bool matches;
  } cases[] = {{L"d*", true},        {L"*o*r*2", true},    {L"door", false},    {L"?oo?-?", true},
               {L"@@@@.#", true},    {L"*#?", false},      {L"w*,d*", true},    {L"~d*", false},
               {L"~w*", true},       {L"[a-e]oor*", true}, {L"[~a-e]*", false}, {L"door`*", false},
               {L"door`-2**", true}, {L"[door-2", false},  {L"", false}};
  // The last argument makes case irrelevant, so "d*" fits Door-2 here and fails below without it.
  // A comma separates alternatives, and a leading ~ negates.
  for (const auto& [pattern, matches] : cases) {
    EXPECT_EQ(kyutWcMatchEx(L"Door-2", pattern, true), matches) << toUtf8(pattern);
  }
  EXPECT_FALSE(kyutWcMatchEx(L"Door", L"d*", false));
  // This would not end if every run were tried at every length.
  EXPECT_FALSE(kyutWcMatchEx(OdString(500, L'a'), L"*a*a*a*a*a*a*a*a*a*a*a*a*b", false));
}

}  // namespace
