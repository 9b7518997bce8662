/*
 * Checks that a small tolerance scales with the numbers compared while a larger one counts as it
 * stands.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/Tolerance.h"

namespace {

TEST(Tolerance, IsRelativeOnlyWhenItIsSmall) {
  EXPECT_TRUE(equalWithTol(1, 1 + 5e-11));
  EXPECT_FALSE(equalWithTol(1, 1 + 5e-10));
  // 5e-5 is 5e-11 of 1e6.
  EXPECT_TRUE(equalWithTol(1e6, 1e6 + 5e-5));
  EXPECT_FALSE(equalWithTol(1e6, 1e6 + 5e-5, 1e-6));
  EXPECT_TRUE(equalWithTol(0, 0, 0));
  EXPECT_TRUE(equalWithTol(std::nan(""), 1));
  EXPECT_EQ(compareWithTol(2, 1), 1);
  EXPECT_EQ(compareWithTol(1, 2), -1);
}

}  // namespace
