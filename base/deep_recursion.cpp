#include "base/deep_recursion.h"

#include <pthread.h>

#include <algorithm>
#include <cstdint>

#include "base/fresh_stack.h"

namespace base {
namespace {

// The lowest frame address the calling thread may reach, with
// kStackReserve to spare.
uintptr_t CurrentLimit() {
  pthread_attr_t attr;
  void* low = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
  }
  if (low == nullptr) {
    // Unknown bounds: assume a small stack below the current frame.
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here - (size_t{1} << 20) + kStackReserve;
  }
  // A stack smaller than the reserve is always low.
  return reinterpret_cast<uintptr_t>(low) + std::min(size, kStackReserve);
}

// The calling thread's limit; 0 until measured (asking the thread library
// is slow, once per thread is enough).
thread_local uintptr_t stack_limit = 0;

}  // namespace

bool StackLow() {
  if (stack_limit == 0) stack_limit = CurrentLimit();
  return reinterpret_cast<uintptr_t>(__builtin_frame_address(0)) < stack_limit;
}

void RunOnFreshStackOrThrow(const std::function<void()>& fn) {
  if (!RunOnFreshStack(fn, kFreshStackSize)) throw StackExhausted();  // going on here would overflow the stack
}

}  // namespace base
