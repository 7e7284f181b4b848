#include "gotemplate/stack.h"

#include <pthread.h>

#include "base/fresh_stack.h"

namespace gotemplate {

uintptr_t StackGuard::CurrentLimit() {
  pthread_attr_t attr;
  void* low = nullptr;
  size_t size = 0;
  if (pthread_getattr_np(pthread_self(), &attr) == 0) {
    pthread_attr_getstack(&attr, &low, &size);
    pthread_attr_destroy(&attr);
  }
  if (low == nullptr || size <= StackGuard::kReserve) {
    // Unknown bounds: assume a small stack below the current frame.
    const auto here = reinterpret_cast<uintptr_t>(__builtin_frame_address(0));
    return here - (size_t{1} << 20) + StackGuard::kReserve;
  }
  return reinterpret_cast<uintptr_t>(low) + StackGuard::kReserve;
}

void StackGuard::RunOnFreshStack(const std::function<void()>& fn) {
  const uintptr_t saved = limit_;
  const bool ran = base::RunOnFreshStack(
      [&] {
        limit_ = CurrentLimit();
        fn();
      },
      kFreshStackSize);
  limit_ = saved;
  if (!ran) throw StackExhausted{};  // going on here would overflow the stack
}

}  // namespace gotemplate
