#ifndef QUILLON_BASE_ARENA_H_
#define QUILLON_BASE_ARENA_H_

#include <cstddef>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace base {

// A bump allocator that owns everything allocated from it until it is
// destroyed. Nothing is freed one by one: a run allocates as it goes and
// drops the whole arena at the end. Objects with non-trivial destructors
// are destroyed, in reverse order of creation, when the arena is.
//
// Not thread-safe; one arena belongs to one thread at a time.
class Arena {
 public:
  explicit Arena(size_t block_size = 64 * 1024) : block_size_(block_size) {}
  ~Arena();
  Arena(const Arena&) = delete;
  Arena& operator=(const Arena&) = delete;

  // Raw, uninitialised memory; `align` must be a power of two.
  void* Allocate(size_t size, size_t align = alignof(std::max_align_t));

  // Constructs a T in the arena. The pointer stays valid for the arena's life.
  template <typename T, typename... Args>
  T* New(Args&&... args) {
    void* memory = Allocate(sizeof(T), alignof(T));
    T* object = new (memory) T(std::forward<Args>(args)...);
    if constexpr (!std::is_trivially_destructible_v<T>) {
      destructors_.push_back({object, [](void* p) { static_cast<T*>(p)->~T(); }});
    }
    return object;
  }

  // A copy of `text` that lives as long as the arena.
  std::string_view Copy(std::string_view text);

  // Bytes handed out so far, for memory accounting.
  size_t bytes_used() const { return bytes_used_; }

 private:
  struct Destructor {
    void* object;
    void (*destroy)(void*);
  };
  size_t block_size_;
  std::vector<std::unique_ptr<std::byte[]>> blocks_;
  std::byte* next_ = nullptr;
  std::byte* end_ = nullptr;
  size_t bytes_used_ = 0;
  std::vector<Destructor> destructors_;
};

}  // namespace base

#endif  // QUILLON_BASE_ARENA_H_
