/*
 * Carries values both ways between the evaluation of dynamic blocks and automation. On the way
 * back the property's data type, not the type the caller sent, decides what the value becomes.
 */
#include "palette/EvalVariantConversion.h"

namespace {

// The value of a variant that holds one of the types.
template <class... Types>
std::optional<OdDbEvalVariant> heldValue(const VARIANT& value) {
  // A variant holds one type at a time, so at most one of the calls below finds a value; if none
  // does, the result stays empty.
  std::optional<OdDbEvalVariant> held;
  const auto take = [&](const auto* typed) {
    if (typed) held = OdDbEvalVariant{*typed};
  };
  (take(value.getIf<Types>()), ...);
  return held;
}

}  // namespace

VARTYPE valueTypeOf(OdDb::DwgDataType type) {
  switch (type) {
    case OdDb::kDwgReal:
      return VT_R8;
    case OdDb::kDwgInt32:
      return VT_I4;
    case OdDb::kDwgInt16:
      return VT_I2;
    case OdDb::kDwgInt8:
      return VT_I1;
    case OdDb::kDwgText:
      return VT_BSTR;
    case OdDb::kDwgInt64:
      return VT_I8;
    default:
      // Both ends of the range belong to it.
      return type >= OdDb::kDwgBChunk && type <= OdDb::kDwgSoftPointerId ? VT_USERDEFINED : VT_EMPTY;
  }
}

VARIANT toVariant(const OdDbEvalVariant& value) {
  const auto convert = []<class T>(const T& held) -> VARIANT {
    if constexpr (std::same_as<T, std::monostate>) {
      return {};
    } else if constexpr (std::same_as<T, std::int8_t>) {
      // An 8-bit 5 leaves as a 32-bit 5; toEvalVariant with kDwgInt8 narrows it again through
      // VT_I1.
      return std::int32_t{held};
    } else {
      return held;
    }
  };
  return std::visit(convert, value.value);
}

std::optional<OdDbEvalVariant> toEvalVariant(const VARIANT& value, OdDb::DwgDataType type) {
  VARIANT converted;
  // Converting comes first so that the text "12" for a kDwgInt16 property arrives as the 16-bit
  // number 12.
  if (FAILED(VariantChangeType(converted, value, valueTypeOf(type)))) return std::nullopt;
  return heldValue<double, std::int8_t, std::int16_t, std::int32_t, std::int64_t, BSTR>(converted);
}
