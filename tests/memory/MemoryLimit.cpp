/*
 * Replaces the global operator new and delete of the program with forms that count the bytes held
 * and can refuse to pass a ceiling. Each new goes through allocate, which tests the ceiling, takes
 * the memory from malloc or aligned_alloc and raises the count and the peak; each delete goes
 * through release, which lowers the count. A Limit sets the ceiling from the bytes held at that
 * moment, and its end lifts it.
 */
#include "memory/MemoryLimit.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made by static initializers before main are counted too.
std::atomic<std::size_t> bytesHeld{0};
std::atomic<std::size_t> peakBytes{0};
// None while it is 0.
std::atomic<std::size_t> mostBytes{0};

void* allocate(std::size_t size, std::size_t alignment) {
  for (;;) {
    const std::size_t most = mostBytes.load(std::memory_order_relaxed);
    if (most == 0 || bytesHeld.load(std::memory_order_relaxed) + size <= most) {
      // Zero bytes become one, since malloc(0) may give null, which would look like a failure
      // here. For aligned_alloc the size is rounded up to a multiple of the alignment: 100 bytes
      // at 64 take 128.
      void* memory = alignment <= alignof(std::max_align_t)
                         ? std::malloc(size == 0 ? 1 : size)
                         : std::aligned_alloc(alignment, (std::max<std::size_t>(size, 1) + alignment - 1) /
                                                             alignment * alignment);
      if (memory) {
        // Counts the usable size, not the requested one, because release can ask for the same
        // figure again from the pointer alone.
        const std::size_t held = bytesHeld.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed) +
                                 malloc_usable_size(memory);
        std::size_t peak = peakBytes.load(std::memory_order_relaxed);
        // A failed exchange reloads peak, so the loop ends once another thread has recorded as
        // much or more.
        while (held > peak && !peakBytes.compare_exchange_weak(peak, held, std::memory_order_relaxed)) {
        }
        return memory;
      }
    }
    // As the standard asks of operator new: a handler may free something, so the request is tried
    // again after it, until it succeeds or something throws.
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void* allocateOrNull(std::size_t size, std::size_t alignment) noexcept {
  try {
    return allocate(size, alignment);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void release(void* memory) noexcept {
  if (!memory) return;
  // The size has to be read before free, while the block is still valid.
  bytesHeld.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}

}  // namespace

namespace memory {

std::size_t bytesInUse() { return bytesHeld; }

// The next peak starts from what is held now, not from zero.
std::size_t takePeak() { return peakBytes.exchange(bytesHeld); }

// With a growth of 0, a new allocation is refused until something is freed.
Limit::Limit(std::size_t growth) { mostBytes = bytesHeld + growth; }

// Lifts the ceiling altogether; an earlier Limit's is not restored, so they do not nest.
Limit::~Limit() { mostBytes = 0; }

}  // namespace memory

// Every form comes to the same two functions, so that what one form allocates any other frees, as with the
// library's own; a sanitizer that supplies its own forms would otherwise see them mixed.
void* operator new(std::size_t size) { return allocate(size, 0); }
void* operator new[](std::size_t size) { return allocate(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
  return allocate(size, static_cast<std::size_t>(alignment));
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, 0); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocateOrNull(size, 0); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, static_cast<std::size_t>(alignment));
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return allocateOrNull(size, static_cast<std::size_t>(alignment));
}

// Size and alignment can be ignored below, since free takes blocks of malloc and aligned_alloc
// alike.
void operator delete(void* memory) noexcept { release(memory); }
void operator delete[](void* memory) noexcept { release(memory); }
void operator delete(void* memory, std::size_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t) noexcept { release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { release(memory); }
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept { release(memory); }
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept { release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { release(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { release(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { release(memory); }
