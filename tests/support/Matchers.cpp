/*
 * Supplies the tolerant geometry matchers and the printers that GoogleTest finds by argument type
 * when a check fails. Points and vectors share one matcher, which compares the length of their
 * difference with the tolerance.
 */
#include "support/Matchers.h"

#include "base/Text.h"

namespace {

MATCHER_P2(IsWithin, expected, tolerance, "is " + testing::PrintToString(expected)) {
  // The limit is a distance, not one for each coordinate, and a difference equal to it still
  // matches.
  return (arg - expected).length() <= tolerance;
}

}  // namespace

testing::Matcher<const OdGePoint3d&> IsPoint(double x, double y, double z) { return IsNear({x, y, z}); }

testing::Matcher<const OdGePoint3d&> IsNear(const OdGePoint3d& point, double tolerance) {
  return IsWithin(point, tolerance);
}

testing::Matcher<const OdGeVector3d&> IsVector(double x, double y, double z) {
  return IsWithin(OdGeVector3d{x, y, z}, kTestTolerance);
}

int occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  // Moves on by one character, so overlapping matches count: "aa" occurs twice in "aaa". An empty
  // part is found at every position and at the end, three times in "ab".
  for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1)) ++count;
  return count;
}

void PrintTo(const OdGePoint2d& point, std::ostream* out) { *out << point.x << ',' << point.y; }

void PrintTo(const OdGePoint3d& point, std::ostream* out) {
  *out << point.x << ',' << point.y << ',' << point.z;
}

void PrintTo(const OdGeVector3d& vector, std::ostream* out) { PrintTo(asPoint(vector), out); }

void PrintTo(OdDbObjectId id, std::ostream* out) {
  // A null class, as an id without an object may give, is printed as words instead of being
  // dereferenced.
  const OdRxClass* rxClass = id.objectClass();
  *out << (rxClass ? toUtf8(rxClass->name()) : "no object") << ' ' << id.handle();
}

void PrintTo(const OdResBuf& item, std::ostream* out) {
  *out << '{' << item.restype << ", ";
  std::visit(
      [&](const auto& value) {
        using Value = std::decay_t<decltype(value)>;
        if constexpr (std::is_same_v<Value, std::int16_t>) {
          *out << "int16 " << value;
        } else if constexpr (std::is_same_v<Value, std::int32_t>) {
          *out << "int32 " << value;
        } else if constexpr (std::is_same_v<Value, OdString>) {
          *out << '"' << toUtf8(value) << '"';
        } else if constexpr (std::is_same_v<Value, double>) {
          *out << testing::PrintToString(value);
        } else {
          // The remaining kinds of value need a PrintTo overload of their own.
          PrintTo(value, out);
        }
      },
      item.value);
  *out << '}';
}
