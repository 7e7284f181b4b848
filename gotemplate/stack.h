#ifndef QUILLON_GOTEMPLATE_STACK_H_
#define QUILLON_GOTEMPLATE_STACK_H_

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>

// Deeply nested templates and data make the parser, the executor and the
// printer recurse deeply. Rather than cap the nesting where Go does not
// (Go's stacks grow), each recursion point asks a StackGuard to run the
// next step; when the current thread's stack is nearly exhausted the guard
// runs that step on a fresh thread with a large stack and waits for it.
// The work stays sequential: the calling thread is blocked meanwhile, and
// exceptions cross back to it.
namespace gotemplate {

// Thrown by StackGuard::Run when no fresh stack can be had.
struct StackExhausted {};

class StackGuard {
 public:
  // Measures the stack of the calling thread.
  StackGuard();
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  // Calls `fn` directly, or on a fresh stack when this one is low. Throws
  // StackExhausted when no thread can be started for it.
  template <typename F>
  void Run(F&& fn) {
    if (!Low()) {
      fn();
      return;
    }
    RunOnFreshStack(std::function<void()>(std::ref(fn)));
  }

  // Bytes of stack a fresh thread gets.
  static constexpr size_t kFreshStackSize = size_t{256} << 20;
  // Headroom kept below each recursion point: enough for the deepest run
  // of frames between two checks, including calls into user code.
  static constexpr size_t kReserve = size_t{512} << 10;

 private:
  bool Low() const {
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here < limit_;
  }
  void RunOnFreshStack(const std::function<void()>& fn);

  uintptr_t limit_;  // lowest frame address allowed on the current stack
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_STACK_H_
