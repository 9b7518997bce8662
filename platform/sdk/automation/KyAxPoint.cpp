/*
 * Converts between automation variants and the kit's points and matrices, with KyAxPoint3d and
 * VARIANT::numbers doing the shared checking. Reading gives nullopt for a wrong count of numbers,
 * and writing produces a flat array of doubles. The two-dimensional versions lean on the others: a
 * 2D point is read as a 3D one and written as a list of one.
 */
#include "sdk/automation/KyAxPoint.h"

std::optional<OdGePoint3d> KyAxPoint3d::fromVariant(const VARIANT& value) {
  const auto numbers = value.numbers();
  if (!numbers || numbers->size() < 2 || numbers->size() > 3) return std::nullopt;
  // A missing third number counts as zero: {1, 2} is read as (1, 2, 0).
  return OdGePoint3d{(*numbers)[0], (*numbers)[1], numbers->size() == 3 ? (*numbers)[2] : 0};
}

void KyAxPoint3d::setVariant(VARIANT& value, const OdGePoint3d& point) {
  value = SAFEARRAY::ofDoubles({point.x, point.y, point.z});
}

std::optional<OdGePoint2d> KyAxPoint2d::fromVariant(const VARIANT& value) {
  const auto point = KyAxPoint3d::fromVariant(value);
  // Three numbers are accepted here too, and the third is dropped.
  return point ? std::optional(to2d(*point)) : std::nullopt;
}

void KyAxPoint2d::setVariant(VARIANT& value, const OdGePoint2d& point) {
  KyAxPoint2dArray::setVariant(value, {point});
}

std::optional<OdArray<OdGePoint3d>> KyAxPoint3dArray::fromVariant(const VARIANT& value) {
  const auto numbers = value.numbers();
  if (!numbers || numbers->size() % 3 != 0) return std::nullopt;
  OdArray<OdGePoint3d> points;
  // The divisibility test above makes steps of three land exactly on end(). With no numbers the
  // loop is skipped and the list is empty, which is not a failure.
  for (auto next = numbers->begin(); next != numbers->end(); next += 3) {
    points.push_back({next[0], next[1], next[2]});
  }
  return points;
}

void KyAxPoint2dArray::setVariant(VARIANT& value, const OdArray<OdGePoint2d>& points) {
  OdArray<double> numbers;
  for (const OdGePoint2d& point : points) numbers.insert(numbers.end(), {point.x, point.y});
  value = SAFEARRAY::ofDoubles(numbers);
}

std::optional<OdGeMatrix3d> KyAxMatrix3d::fromVariant(const VARIANT& value) {
  constexpr ULONG kOrder = 4;
  const auto* array = value.getIf<SAFEARRAY>();
  if (!array || array->elements().size() != kOrder * kOrder) return std::nullopt;
  const auto& bounds = array->bounds();
  // With sixteen elements in all, a first dimension of four forces the second to be four, so 2 by
  // 8 is turned away.
  if (bounds.size() != 1 && (bounds.size() != 2 || bounds.front().count != kOrder)) return std::nullopt;

  const auto numbers = VARIANT(SAFEARRAY(VT_VARIANT, array->elements())).numbers();
  if (!numbers) return std::nullopt;
  const OdArray<double>& m = *numbers;
  // The comparison is exact, so a last row that is off by a rounding error is rejected.
  if (OdArray<double>(m.end() - kOrder, m.end()) != OdArray<double>{0, 0, 0, 1}) return std::nullopt;
  // The numbers run row by row, so a column takes every fourth one: column(3), the origin, is
  // m[3], m[7], m[11].
  const auto column = [&](ULONG i) { return OdGeVector3d{m[i], m[kOrder + i], m[2 * kOrder + i]}; };
  return OdGeMatrix3d{asPoint(column(3)), column(0), column(1), column(2)};
}
