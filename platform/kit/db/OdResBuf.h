// A tagged value: an item of extended data, of a record or of a selection filter, or a system variable.
#pragma once

#include <variant>

#include "kit/db/OdDbObjectId.h"
#include "kit/ge/Geometry.h"

class OdDbDwgFiler;

// Tags of system variables and filters.
constexpr int RTREAL = 5001;
constexpr int RTSHORT = 5003;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RT3DPOINT = 5009;
constexpr int RTDXF0 = 5020;  // an entity's DXF name

// Tags of extended data.
constexpr int kDxfXdString = 1000;
constexpr int kDxfRegAppName = 1001;
constexpr int kDxfXdHandle = 1005;
constexpr int kDxfXdPoint = 1010;
constexpr int kDxfXdReal = 1040;
constexpr int kDxfXdInteger16 = 1070;
constexpr int kDxfXdInteger32 = 1071;

struct OdResBuf {
  using Value = std::variant<std::int16_t, std::int32_t, double, OdString, OdGePoint3d, OdDbObjectId>;

  int restype = 0;
  Value value;

  static OdResBuf ofShort(int number) { return {RTSHORT, static_cast<std::int16_t>(number)}; }
  static OdResBuf ofReal(double number) { return {RTREAL, number}; }
  static OdResBuf ofString(OdString text) { return {RTSTR, std::move(text)}; }
  static OdResBuf ofPoint(const OdGePoint3d& point) { return {RT3DPOINT, point}; }
  static OdResBuf ofId(OdDbObjectId id) { return {RTENAME, id}; }

  bool operator==(const OdResBuf&) const = default;

  // Null when the value is of another type.
  template <class T>
  const T* getIf() const {
    return std::get_if<T>(&value);
  }

  void dwgOut(OdDbDwgFiler& filer) const;
  void dwgIn(OdDbDwgFiler& filer);
};

using OdResBufList = OdArray<OdResBuf>;
