// One coordinate of a point that an entity keeps whole.
#pragma once

#include "sdk/automation/KyAxAccess.h"

using PointAxis = double OdGePoint3d::*;

constexpr PointAxis kAxes[] = {&OdGePoint3d::x, &OdGePoint3d::y, &OdGePoint3d::z};
constexpr int kPlaneAxes = 2;
constexpr int kSpaceAxes = 3;

template <class Entity, class Get>
HRESULT readComponent(const KyAxAccess<Entity>& access, Get getPoint, PointAxis axis, double* value) {
  return access.read(value, [&](const Entity& entity) { return std::invoke(getPoint, entity).*axis; });
}

// The other coordinates stay.
template <class Entity, class Get, class Set>
HRESULT writeComponent(const KyAxAccess<Entity>& access, Get getPoint, Set setPoint, PointAxis axis,
                       double value) {
  const auto replace = [&](Entity& entity, double number) {
    OdGePoint3d point = std::invoke(getPoint, entity);
    point.*axis = number;
    std::invoke(setPoint, entity, point);
  };
  return access.write(replace, value);
}

// Some points are put with three coordinates, but read back with two.
template <class Entity, class Get>
HRESULT readPoint2d(const KyAxAccess<Entity>& access, Get getPoint, VARIANT* point) {
  return access.read(point, [&](const Entity& entity) { return to2d(std::invoke(getPoint, entity)); });
}

inline HRESULT pointComponentToVariant(const OdGePoint3d& point, LONG index, VARIANT* value) {
  return index >= 0 && index < kSpaceAxes ? answer(value, point.*kAxes[index]) : E_INVALIDARG;
}

// A point as the palette reaches it. Only x and y can be written.
struct PointElements {
  template <class Entity, class Get, class Set>
  PointElements(const KyAxAccess<Entity>& access, Get getPoint, Set setPoint, int readable = kPlaneAxes)
      : read([=](LONG index, VARIANT* value) {
          return access.open(OdDb::kForRead, [&](const Entity& entity) {
            return pointComponentToVariant(std::invoke(getPoint, entity), index, value);
          });
        }),
        write([=](PointAxis axis, double value) {
          return writeComponent(access, getPoint, setPoint, axis, value);
        }),
        readableAxes(readable) {}

  std::function<HRESULT(LONG index, VARIANT* value)> read;
  std::function<HRESULT(PointAxis axis, double value)> write;
  int readableAxes;
};
