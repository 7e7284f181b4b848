#ifndef QUILLON_GOSYNTAX_REGION_H_
#define QUILLON_GOSYNTAX_REGION_H_

#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <stdexcept>

namespace gosyntax {

// Thrown by Region::Allocate when the region's address range is used up.
struct RegionExhausted : std::runtime_error {
  RegionExhausted() : std::runtime_error("syntax trees exceed the 2 GiB region of the file set") {}
};

// A bump allocator over one contiguous, reserved range of addresses. The
// syntax trees of a file set, their texts and the sources they point into
// all live in one region, which is what lets a node refer to another with
// a 32-bit offset relative to itself (see ref.h). Pages are committed as
// the region grows, so only what is used costs memory. Nothing is freed
// before the region is destroyed.
//
// Not thread-safe.
class Region {
 public:
  // The region spans 2^31 bytes starting at a multiple of 2^31, so any two
  // addresses in it differ by less than 2^31 and the region's start is an
  // address inside it with the low 31 bits cleared.
  static constexpr size_t kCapacity = size_t(1) << 31;

  // The start of the region that holds `p`.
  static const char* BaseOf(const void* p) {
    return reinterpret_cast<const char*>(reinterpret_cast<uintptr_t>(p) & ~(uintptr_t(kCapacity) - 1));
  }
  // Where `p` lies in its region.
  static uint32_t OffsetOf(const void* p) {
    return static_cast<uint32_t>(reinterpret_cast<uintptr_t>(p) & (uintptr_t(kCapacity) - 1));
  }

  Region();
  ~Region();
  Region(const Region&) = delete;
  Region& operator=(const Region&) = delete;

  // Every allocation takes a multiple of this many bytes, so the cursor
  // needs no rounding for the nodes of the syntax trees: with their sizes
  // known at compile time, an allocation is an add and a compare.
  static constexpr size_t kGrain = 4;

  // Uninitialised memory; `align` must be a power of two. Throws
  // RegionExhausted when the range is used up.
  void* Allocate(size_t size, size_t align) {
    char* start = next_;
    if (align > kGrain) {
      start = reinterpret_cast<char*>((reinterpret_cast<uintptr_t>(start) + align - 1) & ~(uintptr_t(align) - 1));
    }
    size = (size + kGrain - 1) & ~(kGrain - 1);
    if (start + size > committed_) [[unlikely]] Commit(start + size);
    next_ = start + size;
    return start;
  }

  // Allocate for a size that is a multiple of kGrain, without commit: null
  // when the committed pages do not hold `size` more bytes, so that a caller
  // can keep its fast path free of calls.
  void* AllocateCommitted(size_t size) {
    char* start = next_;
    if (start + size > committed_) return nullptr;
    next_ = start + size;
    if (start == nullptr) __builtin_unreachable();  // so callers test only the above
    return start;
  }
  // Commits the pages for `size` more bytes, so that AllocateCommitted
  // succeeds for them.
  void EnsureCommitted(size_t size) {
    if (next_ + size > committed_) Commit(next_ + size);
  }

  // Zero-initialised storage for a T, which must be trivially destructible.
  template <typename T>
  T* NewZeroed() {
    static_assert(std::is_trivially_destructible_v<T>);
    void* memory = Allocate(sizeof(T), alignof(T));
    __builtin_memset(memory, 0, sizeof(T));
    return static_cast<T*>(memory);
  }

  // Forgets everything allocated, keeping the committed pages for reuse.
  void Reset() { next_ = base_; }

  // Bytes handed out so far.
  size_t bytes_used() const { return static_cast<size_t>(next_ - base_); }

 private:
  void Commit(char* end);

  void* reservation_ = nullptr;  // twice the capacity, to find an aligned start
  char* base_ = nullptr;
  char* next_ = nullptr;
  char* committed_ = nullptr;
};

}  // namespace gosyntax

#endif  // QUILLON_GOSYNTAX_REGION_H_
