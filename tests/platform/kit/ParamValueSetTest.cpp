#include <gtest/gtest.h>

#include "kit/dynblock/OdDbBlockParamValueSet.h"

namespace {

using ValueSet = OdDbBlockParamValueSet;

struct Case {
  ValueSet set;
  double given, snapped;
};

ValueSet range(double minimum, double maximum, double increment = 0) {
  return {.increment = increment,
          .maximum = maximum,
          .minimum = minimum,
          .useMinimum = true,
          .useMaximum = true,
          .useIncrement = increment > 0};
}

ValueSet list(OdArray<double> values) { return {.valueList = std::move(values), .useValueList = true}; }

TEST(ParamValueSetTest, ADistanceSnapsToTheNearestAllowedOne) {
  const Case cases[] = {
      {{}, 7.3, 7.3},
      {list({30, 10, 20}), 16, 20},
      {list({}), 16, 16},
      {range(5, 20), 1, 5},
      {range(5, 20), 99, 20},
      {range(5, 20, 4), 10, 9},
      {range(5, 20, 4), 20, 17},
      {range(0.1, 0.7, 0.2), 1, 0.7},
      {range(0, 20, 4), 1, 4},
  };
  for (const auto& [set, given, snapped] : cases) {
    EXPECT_NEAR(set.snapDistance(given), snapped, 1e-12) << given;
  }
}

TEST(ParamValueSetTest, AnAngleSnapsTheShorterWayRound) {
  const auto degrees = [](double minimum, double maximum, double increment = 0) {
    return range(toRadians(minimum), toRadians(maximum), toRadians(increment));
  };
  const Case cases[] = {
      {degrees(0, 360), -30, 330},    {list({0, kPi}), 350, 0},       {degrees(0, 90), 100, 90},
      {degrees(0, 90), 300, 0},       {degrees(180, 90), 20, 20},     {degrees(180, 90), 160, 180},
      {degrees(300, 60, 50), 5, 350}, {degrees(300, 60, 50), 70, 40}, {degrees(0, 360, 100), 340, 0},
  };
  for (const auto& [set, given, snapped] : cases) {
    EXPECT_NEAR(toDegrees(set.snapAngle(toRadians(given))), snapped, 1e-9) << given;
  }
}

}  // namespace
