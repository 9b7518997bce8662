// Commands that run out of memory. Every allocation of this program goes through the operator new below,
// which counts the bytes in use and refuses what would pass a limit: so the memory runs out at a chosen
// amount, deep inside a command, as it would under an address-space limit.
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <new>

#include "support/ConsoleTest.h"

namespace {

std::atomic<std::size_t> bytesInUse{0};
// None while it is 0.
std::atomic<std::size_t> mostBytes{0};

}  // namespace

void* operator new(std::size_t size) {
  for (;;) {
    const std::size_t most = mostBytes.load(std::memory_order_relaxed);
    if (most == 0 || bytesInUse.load(std::memory_order_relaxed) + size <= most) {
      if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        bytesInUse.fetch_add(malloc_usable_size(memory), std::memory_order_relaxed);
        return memory;
      }
    }
    const std::new_handler handler = std::get_new_handler();
    if (!handler) throw std::bad_alloc();
    handler();
  }
}

void operator delete(void* memory) noexcept {
  if (!memory) return;
  bytesInUse.fetch_sub(malloc_usable_size(memory), std::memory_order_relaxed);
  std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }

// The other forms come to the two above, so that what one form allocates any other frees, as with the
// library's own; a sanitizer that supplies its own forms would otherwise see them mixed.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  try {
    return operator new(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept { return operator new(size, tag); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }
void operator delete[](void* memory) noexcept { operator delete(memory); }
void operator delete[](void* memory, std::size_t) noexcept { operator delete(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { operator delete(memory); }

namespace {

using namespace testing;

// A grid of copies of a polyline with many points, which a reference sets to 30 by 30 with little memory.
class OutOfMemory : public ConsoleTest {
 protected:
  OutOfMemory() {
    std::string points;
    for (int i = 0; i < 200; ++i) points += std::to_string(i % 2) + ',' + std::to_string(i) + ' ';
    run("-BEDIT Grid\nPLINE " + points + R"(""
         BPARAMETER _Xy _Name Floor _Label Across Along 0,0 10,10 4
         BACTION @Floor _Array LWPOLYLINE#1 "" 1 1 5,5
         BCLOSE _Save
         INSERT Grid 0,0 1 0
         SAVE )" +
        path("start.kyd") + "\nPROPERTY INSERT#1 Along 30");
  }

  // Runs the script while the memory in use may grow by no more than so many bytes, and gives the error
  // lines.
  std::string runWithin(std::size_t bytes, std::string_view script) {
    mostBytes = bytesInUse + bytes;
    std::string errors = runFailing(script);
    mostBytes = 0;
    return errors;
  }
};

TEST_F(OutOfMemory, ACommandIsTakenBackWholeAndFreesWhatItBuilt) {
  run("SAVE " + path("before.kyd"));
  const std::size_t before = bytesInUse;
  const std::string errors = runWithin(4 << 20, "PROPERTY INSERT#1 Across 30");
  EXPECT_EQ(
      errors,
      "error: script:1: not enough memory for PROPERTY: it was taken back, and nothing it did is kept\n");
  // The copies that it had made, some megabytes, are gone.
  EXPECT_LT(bytesInUse, before + (256 << 10));

  run("SAVE " + path("after.kyd"));
  EXPECT_TRUE(fileContents(path("after.kyd")) == fileContents(path("before.kyd")));
  // It left no step, nor did the saves: U takes back the grid's 30 rows.
  run("U\nSAVE " + path("undone.kyd"));
  EXPECT_TRUE(fileContents(path("undone.kyd")) == fileContents(path("start.kyd")));
}

TEST_F(OutOfMemory, ASaveSaysSoAndWritesNothing) {
  const std::string errors = runWithin(64 << 10, "SAVE " + path("grid.kyd"));
  EXPECT_EQ(errors,
            "error: script:1: not enough memory for SAVE: it was taken back, and nothing it did is kept\n");
  EXPECT_FALSE(std::filesystem::exists(path("grid.kyd")));
  run("SAVE " + path("grid.kyd"));
  EXPECT_TRUE(std::filesystem::exists(path("grid.kyd")));
}

}  // namespace
