#include "base/arena.h"

#include <cstdint>
#include <cstring>

namespace base {

Arena::~Arena() {
  for (auto it = destructors_.rbegin(); it != destructors_.rend(); ++it) it->destroy(it->object);
}

void* Arena::Allocate(size_t size, size_t align) {
  auto aligned = [align](std::byte* p) {
    return reinterpret_cast<std::byte*>((reinterpret_cast<uintptr_t>(p) + align - 1) & ~(uintptr_t(align) - 1));
  };
  std::byte* start = next_ != nullptr ? aligned(next_) : nullptr;
  if (start == nullptr || start + size > end_) {
    // Oversized requests get a block of their own so the current block keeps
    // its free space.
    const size_t capacity = size + align > block_size_ / 4 ? size + align : block_size_;
    // Left uninitialised: Allocate promises raw memory, and zeroing every
    // block would touch each page twice.
    blocks_.push_back(std::make_unique_for_overwrite<std::byte[]>(capacity));
    std::byte* block = blocks_.back().get();
    start = aligned(block);
    if (capacity == block_size_) {
      end_ = block + capacity;
      next_ = start + size;
    }
    bytes_used_ += size;
    return start;
  }
  next_ = start + size;
  bytes_used_ += size;
  return start;
}

std::string_view Arena::Copy(std::string_view text) {
  if (text.empty()) return {};
  char* memory = static_cast<char*>(Allocate(text.size(), 1));
  std::memcpy(memory, text.data(), text.size());
  return {memory, text.size()};
}

}  // namespace base
