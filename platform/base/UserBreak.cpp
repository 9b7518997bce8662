/*
 * Keeps the break request in one process-wide flag, so several requests before a test count as
 * one.
 */
#include "base/UserBreak.h"

#include <atomic>

namespace {

std::atomic<bool> breakAsked{false};
static_assert(std::atomic<bool>::is_always_lock_free, "a signal handler sets it");

}  // namespace

void odRequestUserBreak() noexcept { breakAsked.store(true, std::memory_order_relaxed); }

void odClearUserBreak() noexcept { breakAsked.store(false, std::memory_order_relaxed); }

bool odTakeUserBreak() noexcept {
  // The plain load keeps frequent tests cheap; the exchange lets just one thread take a request.
  return breakAsked.load(std::memory_order_relaxed) && breakAsked.exchange(false);
}

void odCheckUserBreak() {
  if (odTakeUserBreak()) throw OdUserBreak();
}
