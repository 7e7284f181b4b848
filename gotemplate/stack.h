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
  // Measures the stack of the calling thread when first needed.
  StackGuard() = default;
  StackGuard(const StackGuard&) = delete;
  StackGuard& operator=(const StackGuard&) = delete;

  // Calls `fn` directly, or on a fresh stack when this one is low. Throws
  // StackExhausted when no thread can be started for it. `depth` is the
  // caller's recursion depth: shallow calls skip the check, so that code
  // which rarely nests never measures the stack.
  template <typename F>
  void Run(int depth, F&& fn) {
    if (depth < kUncheckedDepth || !Low()) {
      fn();
      return;
    }
    RunOnFreshStack(std::function<void()>(std::ref(fn)));
  }

  // The lowest frame address the calling thread may reach, with kReserve
  // to spare.
  static uintptr_t CurrentLimit();

  // Recursion depths below this run without a check.
  static constexpr int kUncheckedDepth = 64;
  // Bytes of stack a fresh thread gets. AddressSanitizer cannot unwind an
  // exception through more than 64 MiB of used stack, so keep below that.
  static constexpr size_t kFreshStackSize = size_t{32} << 20;
  // Headroom kept below each recursion point: enough for the deepest run
  // of frames between two checks, including calls into user code.
  static constexpr size_t kReserve = size_t{512} << 10;

 private:
  bool Low() {
    if (limit_ == 0) limit_ = CurrentLimit();  // asking the thread library is slow; once is enough
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here < limit_;
  }
  void RunOnFreshStack(const std::function<void()>& fn);

  uintptr_t limit_ = 0;  // lowest frame address allowed on the current stack; 0 until measured
};

}  // namespace gotemplate

#endif  // QUILLON_GOTEMPLATE_STACK_H_
