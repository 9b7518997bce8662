// The value of a dynamic property.
#pragma once

#include <variant>

#include "base/Types.h"

namespace OdDb {

enum DwgDataType {
  kDwgNull = 0,
  kDwgReal = 1,
  kDwgInt32 = 2,
  kDwgInt16 = 3,
  kDwgInt8 = 4,
  kDwgText = 5,
  kDwgBChunk = 6,
  kDwgHandle = 7,
  kDwgHardOwnershipId = 8,
  kDwgSoftOwnershipId = 9,
  kDwgHardPointerId = 10,
  kDwgSoftPointerId = 11,
  kDwg3Real = 12,
  kDwgInt64 = 13,
  kDwg2Real = 14,
};

}  // namespace OdDb

struct OdDbEvalVariant {
  std::variant<std::monostate, double, std::int32_t, std::int16_t, std::int8_t, OdString, std::int64_t> value;

  bool operator==(const OdDbEvalVariant&) const = default;

  // Null when the value is of another type.
  template <class T>
  const T* getIf() const {
    return std::get_if<T>(&value);
  }
};
