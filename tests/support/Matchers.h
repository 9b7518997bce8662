// Matchers and printers for the kit's values.
#pragma once

#include <gmock/gmock.h>

#include "kit/db/OdDbObjectId.h"
#include "kit/db/OdResBuf.h"
#include "kit/ge/Geometry.h"

constexpr double kTestTolerance = 1e-9;

// EXPECT_THAT(line->endPoint(), IsPoint(10, 0))
testing::Matcher<const OdGePoint3d&> IsPoint(double x, double y, double z = 0);
testing::Matcher<const OdGePoint3d&> IsNear(const OdGePoint3d& point, double tolerance = kTestTolerance);
testing::Matcher<const OdGeVector3d&> IsVector(double x, double y, double z = 0);

// How often a text occurs in another.
int occurrences(std::string_view text, std::string_view part);

void PrintTo(const OdGePoint2d& point, std::ostream* out);
void PrintTo(const OdGePoint3d& point, std::ostream* out);
void PrintTo(const OdGeVector3d& vector, std::ostream* out);
void PrintTo(OdDbObjectId id, std::ostream* out);
// The tag and the value, with the width of a whole number, for items of each width can hold the same one.
void PrintTo(const OdResBuf& item, std::ostream* out);
