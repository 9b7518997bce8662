/*
 * Files a tagged value as its tag, variant index and payload, and reads it back in that order.
 */
#include "kit/db/OdResBuf.h"

#include "kit/db/OdDbDwgFiler.h"

namespace {

// Index 2 recurses twice, then reads a double; 6 or more fails the filer and gives a zero int16.
template <std::size_t Index = 0>
OdResBuf::Value readAlternative(OdDbDwgFiler& filer, std::size_t index) {
  if constexpr (Index == std::variant_size_v<OdResBuf::Value>) {
    filer.fail();
    return {};
  } else {
    if (index != Index) return readAlternative<Index + 1>(filer, index);
    return filer.next<std::variant_alternative_t<Index, OdResBuf::Value>>();
  }
}

}  // namespace

void OdResBuf::dwgOut(OdDbDwgFiler& filer) const {
  // The index is a position in Value, so reordering its alternatives changes how filed data reads;
  // tags must fit 16 bits.
  filer.write(static_cast<std::int16_t>(restype), static_cast<std::uint8_t>(value.index()));
  std::visit([&](const auto& held) { filer.write(held); }, value);
}

void OdResBuf::dwgIn(OdDbDwgFiler& filer) {
  restype = filer.next<std::int16_t>();
  value = readAlternative(filer, filer.next<std::uint8_t>());
}
