#include <gtest/gtest.h>

#include "kit/ge/OdGeLineSeg2d.h"

namespace {

TEST(LineSeg2dTest, HoldsItsEndsAndWhatLiesBetween) {
  const OdGeLineSeg2d segment({0, 0}, {4, 2});
  struct Case {
    OdGePoint2d point;
    bool on;
  };
  const Case cases[] = {
      {{0, 0}, true},      {{4, 2}, true},  {{2, 1}, true},    {{2, 1 + 1e-11}, true},
      {{2, 1.001}, false}, {{6, 3}, false}, {{-2, -1}, false}, {{4.001, 2.0005}, false},
  };
  for (const auto& [point, on] : cases) EXPECT_EQ(segment.isOn(point), on) << point.x << ", " << point.y;
  EXPECT_TRUE(segment.isOn({2, 1.001}, 0.01));
}

TEST(LineSeg2dTest, WithEqualEndsIsOnePoint) {
  const OdGeLineSeg2d point({1, 1}, {1, 1});
  EXPECT_TRUE(point.isOn({1, 1}));
  EXPECT_FALSE(point.isOn({1, 1.001}));
}

}  // namespace
