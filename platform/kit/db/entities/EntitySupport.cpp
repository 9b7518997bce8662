#include "kit/db/entities/EntitySupport.h"

#include <algorithm>

#include "base/Format.h"
#include "kit/db/NumberFormat.h"
#include "kit/db/OdDbHostAppServices.h"

namespace {

OdResult replacePoints(OdDbEntity& entity, std::span<OdGePoint3d> points, const OdGePoint3dArray& changed) {
  if (!std::all_of(changed.begin(), changed.end(),
                   [](const OdGePoint3d& point) { return point.isFinite(); })) {
    return eValueOutOfRange;
  }
  entity.assertWriteEnabled();
  std::copy(changed.begin(), changed.end(), points.begin());
  return eOk;
}

}  // namespace

OdResult transformPoints(OdDbEntity& entity, std::span<OdGePoint3d> points, const OdGeMatrix3d& matrix) {
  OdGePoint3dArray changed(points.begin(), points.end());
  for (OdGePoint3d& point : changed) point.transformBy(matrix);
  return replacePoints(entity, points, changed);
}

OdResult movePoints(OdDbEntity& entity, std::span<OdGePoint3d> points, const OdArray<int>& indices,
                    const OdGeVector3d& offset) {
  if (!areIndicesBelow(indices, countOf(points))) return eInvalidInput;
  OdGePoint3dArray changed(points.begin(), points.end());
  for (const int index : indices) changed[index] = points[index] + offset;
  return replacePoints(entity, points, changed);
}

OdResult moveBySoleGrip(OdDbEntity& entity, const OdArray<int>& indices, const OdGeVector3d& offset) {
  if (!areIndicesBelow(indices, 1)) return eInvalidInput;
  return indices.empty() ? eOk : entity.transformBy(OdGeMatrix3d::translation(offset));
}

bool areIndicesBelow(const OdArray<int>& indices, int count) {
  return std::all_of(indices.begin(), indices.end(), [&](int index) { return index >= 0 && index < count; });
}

void listText(std::wstring_view label, std::wstring_view text) {
  oddbHostApplicationServices().print(formatText(L"\n%s: %s", label, text));
}

void listDistance(std::wstring_view label, double distance) { listText(label, formatDistance(distance)); }

void listAngle(std::wstring_view label, double angle) { listText(label, formatAngle(angle)); }

void listPoint(std::wstring_view label, const OdGePoint3d& point) {
  listText(label, formatText(L"X = %s, Y = %s, Z = %s", formatDistance(point.x), formatDistance(point.y),
                             formatDistance(point.z)));
}
