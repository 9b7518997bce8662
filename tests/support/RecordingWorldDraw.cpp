/*
 * Stores drawn primitives in order, up to the capacity, and answers questions about them by
 * searching that list.
 */
#include "support/RecordingWorldDraw.h"

#include <algorithm>

OdArray<Primitive> RecordingWorldDraw::all(Primitive::Kind kind) const {
  OdArray<Primitive> found = primitives;
  std::erase_if(found, [&](const Primitive& primitive) { return primitive.kind != kind; });
  return found;
}

OdArray<OdString> RecordingWorldDraw::texts() const {
  OdArray<OdString> found;
  for (const Primitive& primitive : all(Primitive::kText)) found.push_back(primitive.text.text);
  return found;
}

// Only polylines of exactly two points count, so a segment within a longer polyline is not found.
bool RecordingWorldDraw::hasLine(const OdGePoint3d& from, const OdGePoint3d& to) const {
  return std::any_of(primitives.begin(), primitives.end(), [&](const Primitive& primitive) {
    const auto& ends = primitive.points;
    if (primitive.kind != Primitive::kPolyline || ends.size() != 2) return false;
    return (ends[0].isEqualTo(from) && ends[1].isEqualTo(to)) ||
           (ends[0].isEqualTo(to) && ends[1].isEqualTo(from));
  });
}

bool RecordingWorldDraw::record(Primitive primitive) {
  if (countOf(primitives) >= capacity) return false;
  // The traits are copied at the moment of drawing, because later changes must not alter what is
  // already recorded.
  primitive.traits = subEntityTraits();
  primitives.push_back(std::move(primitive));
  return true;
}
