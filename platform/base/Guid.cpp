#include "base/Guid.h"

#include <random>

#include "base/Format.h"

OdString toText(const GUID& guid) {
  constexpr std::uint64_t kWord = 0xFFFF;
  constexpr std::uint64_t kNode = 0xFFFF'FFFF'FFFF;
  return formatText(L"{%08X-%04X-%04X-%04X-%012X}", guid.high >> 32, guid.high >> 16 & kWord,
                    guid.high & kWord, guid.low >> 48, guid.low & kNode);
}

GUID createGuid() {
  std::random_device source;
  std::uniform_int_distribution<std::uint64_t> bits;
  // A random GUID says so in its version (4) and variant (binary 10) fields.
  return {(bits(source) & ~0xF000ULL) | 0x4000, bits(source) >> 2 | 1ULL << 63};
}
