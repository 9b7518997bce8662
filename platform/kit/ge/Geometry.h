// Points, vectors, affine transformations and boxes. Angles are in radians.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <numbers>
#include <ranges>
#include <string_view>

constexpr double kPi = std::numbers::pi;
constexpr double kHalfPi = kPi / 2;
constexpr double kTwoPi = 2 * kPi;

constexpr double toRadians(double degrees) { return degrees * kPi / 180; }
constexpr double toDegrees(double radians) { return radians * 180 / kPi; }

// The same direction in [0, 2π).
double withinOneTurn(double angle);

// Far beyond any drawing, and small enough for products of coordinates to stay finite. What a user types or
// sets, a coordinate or a size, is no larger.
constexpr double kLargestCoordinate = 1e99;

struct OdGeContext {
  // Points this close are equal, and a vector this short has no direction.
  static constexpr double gTol = 1e-10;
};

class OdGeMatrix3d;

struct OdGeVector3d {
  double x = 0, y = 0, z = 0;

  static const OdGeVector3d kXAxis, kYAxis, kZAxis;
  // In the XY plane.
  static OdGeVector3d polar(double length, double angle) {
    return {length * std::cos(angle), length * std::sin(angle)};
  }

  bool operator==(const OdGeVector3d&) const = default;
  OdGeVector3d operator-() const { return {-x, -y, -z}; }
  OdGeVector3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGeVector3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator*(double factor) const { return {x * factor, y * factor, z * factor}; }
  OdGeVector3d operator/(double divisor) const { return {x / divisor, y / divisor, z / divisor}; }
  friend OdGeVector3d operator*(double factor, const OdGeVector3d& v) { return v * factor; }
  OdGeVector3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }

  double dotProduct(const OdGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
  OdGeVector3d crossProduct(const OdGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
  }
  double length() const { return std::hypot(x, y, z); }
  bool isZeroLength() const { return length() <= OdGeContext::gTol; }
  // The unit vector; the zero vector stays as it is.
  OdGeVector3d normal() const;
  // Turned about the Z axis: by a quarter turn to the left, or by any angle.
  OdGeVector3d perpVector() const { return {-y, x, z}; }
  OdGeVector3d rotatedBy(double angle) const;
  // Counter-clockwise as seen from the tip of `reference`, in [0, 2π); 0 for a zero vector.
  double angleTo(const OdGeVector3d& v, const OdGeVector3d& reference = kZAxis) const;
  double angle() const { return kXAxis.angleTo(*this); }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  OdGeVector3d& transformBy(const OdGeMatrix3d& matrix);
};

inline constexpr OdGeVector3d OdGeVector3d::kXAxis{1, 0, 0};
inline constexpr OdGeVector3d OdGeVector3d::kYAxis{0, 1, 0};
inline constexpr OdGeVector3d OdGeVector3d::kZAxis{0, 0, 1};

struct OdGePoint2d {
  double x = 0, y = 0;

  bool operator==(const OdGePoint2d&) const = default;
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y); }
};

struct OdGePoint3d {
  double x = 0, y = 0, z = 0;

  static const OdGePoint3d kOrigin;

  // Exact; isEqualTo allows for rounding.
  bool operator==(const OdGePoint3d&) const = default;
  OdGePoint3d operator+(const OdGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
  OdGePoint3d operator-(const OdGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
  OdGeVector3d operator-(const OdGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
  OdGePoint3d& operator+=(const OdGeVector3d& v) { return *this = *this + v; }
  OdGePoint3d& operator-=(const OdGeVector3d& v) { return *this = *this - v; }

  OdGeVector3d asVector() const { return {x, y, z}; }
  double distanceTo(const OdGePoint3d& p) const { return (*this - p).length(); }
  bool isEqualTo(const OdGePoint3d& p) const { return distanceTo(p) <= OdGeContext::gTol; }
  bool isFinite() const { return std::isfinite(x) && std::isfinite(y) && std::isfinite(z); }

  OdGePoint3d& transformBy(const OdGeMatrix3d& matrix);
};

inline constexpr OdGePoint3d OdGePoint3d::kOrigin{};

// Whether a value holds only finite numbers, which is all that a file can hold. A record of numbers tells by
// a member isFinite(); a list is finite when its items are, and a flag, a count, a text or an id always is.
inline bool isFiniteValue(double number) { return std::isfinite(number); }
template <class T>
requires std::integral<T> || std::is_enum_v<T> || std::convertible_to<const T&, std::wstring_view>
constexpr bool isFiniteValue(const T&) { return true; }
template <class T>
requires requires(const T& value) { value.isFinite(); }
bool isFiniteValue(const T& value) { return value.isFinite(); }
template <std::ranges::input_range Values>
requires(!std::convertible_to<const Values&, std::wstring_view>) bool isFiniteValue(const Values& values) {
  return std::ranges::all_of(values, [](const auto& value) { return isFiniteValue(value); });
}
// For the isFinite() of a record.
template <class... Values>
bool areFinite(const Values&... values) {
  return (isFiniteValue(values) && ...);
}

inline OdGePoint2d to2d(const OdGePoint3d& p) { return {p.x, p.y}; }
inline OdGePoint3d to3d(const OdGePoint2d& p) { return {p.x, p.y}; }
inline OdGePoint3d asPoint(const OdGeVector3d& v) { return {v.x, v.y, v.z}; }
inline OdGePoint3d midpoint(const OdGePoint3d& a, const OdGePoint3d& b) { return a + (b - a) / 2; }

// An affine transformation, given by the images of the origin and the three axes; at first the identity.
class OdGeMatrix3d {
 public:
  OdGePoint3d origin;
  OdGeVector3d xAxis = OdGeVector3d::kXAxis;
  OdGeVector3d yAxis = OdGeVector3d::kYAxis;
  OdGeVector3d zAxis = OdGeVector3d::kZAxis;

  static OdGeMatrix3d translation(const OdGeVector3d& offset) { return {asPoint(offset)}; }
  static OdGeMatrix3d rotation(double angle, const OdGePoint3d& centre,
                               const OdGeVector3d& axis = OdGeVector3d::kZAxis);
  static OdGeMatrix3d scaling(double factor, const OdGePoint3d& centre);
  // In the plane with that normal through the point.
  static OdGeMatrix3d mirroring(const OdGePoint3d& point, const OdGeVector3d& normal);
  // About a line of the XY plane.
  static OdGeMatrix3d mirroring(const OdGePoint3d& from, const OdGePoint3d& to) {
    return mirroring(from, OdGeVector3d::kZAxis.crossProduct(to - from));
  }

  bool operator==(const OdGeMatrix3d&) const = default;
  OdGeVector3d operator*(const OdGeVector3d& v) const { return xAxis * v.x + yAxis * v.y + zAxis * v.z; }
  OdGePoint3d operator*(const OdGePoint3d& p) const { return origin + *this * p.asVector(); }
  // Applies `first`, then this.
  OdGeMatrix3d operator*(const OdGeMatrix3d& first) const {
    return {*this * first.origin, *this * first.xAxis, *this * first.yAxis, *this * first.zAxis};
  }

  bool isIdentity() const { return *this == OdGeMatrix3d(); }
  double det() const { return xAxis.dotProduct(yAxis.crossProduct(zAxis)); }
  // The identity for a singular matrix.
  OdGeMatrix3d inverse() const;
};

inline OdGeVector3d& OdGeVector3d::transformBy(const OdGeMatrix3d& matrix) { return *this = matrix * *this; }
inline OdGePoint3d& OdGePoint3d::transformBy(const OdGeMatrix3d& matrix) { return *this = matrix * *this; }

// A box along the axes; empty, and so not valid, until it gets a point.
class OdGeExtents3d {
 public:
  const OdGePoint3d& minPoint() const { return min_; }
  const OdGePoint3d& maxPoint() const { return max_; }
  bool isValid() const { return min_.x <= max_.x && min_.y <= max_.y && min_.z <= max_.z; }

  void addPoint(const OdGePoint3d& point);
  void addExt(const OdGeExtents3d& other);

 private:
  OdGePoint3d min_{HUGE_VAL, HUGE_VAL, HUGE_VAL};
  OdGePoint3d max_{-HUGE_VAL, -HUGE_VAL, -HUGE_VAL};
};
