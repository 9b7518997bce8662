// The memory of the memory tests. Every allocation through operator new in this program, the host's, the
// platform's and the module's alike, is counted, and refused when it would pass the limit: so the memory runs
// out at a chosen amount, deep inside a command, as it would under an address-space limit. What the C
// library allocates for itself (streams, iconv, dlopen) is neither counted nor limited.
#pragma once

#include <cstddef>

namespace memory {

// The bytes held through operator new now.
std::size_t bytesInUse();
// The most that were held at once since the last call.
std::size_t takePeak();

// While it lives, the bytes in use may grow by no more than `growth`.
class [[nodiscard]] Limit {
 public:
  explicit Limit(std::size_t growth);
  Limit(const Limit&) = delete;
  Limit& operator=(const Limit&) = delete;
  ~Limit();
};

}  // namespace memory
