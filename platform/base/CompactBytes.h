// Bytes behind one pointer, for a field that every object has and most leave empty: its size lies in front
// of the bytes, in the same block of memory.
#pragma once

#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>

class CompactBytes {
 public:
  CompactBytes() = default;
  explicit CompactBytes(std::string_view bytes) {
    if (bytes.empty()) return;
    const auto size = static_cast<std::uint32_t>(bytes.size());
    storage_ = std::make_unique_for_overwrite<char[]>(sizeof size + size);
    std::memcpy(storage_.get(), &size, sizeof size);
    std::memcpy(data(), bytes.data(), size);
  }
  CompactBytes(const CompactBytes& other) : CompactBytes(other.view()) {}
  CompactBytes(CompactBytes&&) noexcept = default;
  CompactBytes& operator=(const CompactBytes& other) {
    if (this != &other) *this = CompactBytes(other);
    return *this;
  }
  CompactBytes& operator=(CompactBytes&&) noexcept = default;

  bool empty() const { return !storage_; }
  std::size_t size() const {
    std::uint32_t size = 0;
    if (storage_) std::memcpy(&size, storage_.get(), sizeof size);
    return size;
  }
  char* data() { return storage_ ? storage_.get() + sizeof(std::uint32_t) : nullptr; }
  const char* data() const { return storage_ ? storage_.get() + sizeof(std::uint32_t) : nullptr; }
  char& operator[](std::size_t index) { return data()[index]; }
  const char& operator[](std::size_t index) const { return data()[index]; }
  std::string_view view() const { return {data(), size()}; }

  friend bool operator==(const CompactBytes& a, const CompactBytes& b) { return a.view() == b.view(); }

 private:
  std::unique_ptr<char[]> storage_;
};
