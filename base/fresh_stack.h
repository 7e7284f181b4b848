#ifndef QUILLON_BASE_FRESH_STACK_H_
#define QUILLON_BASE_FRESH_STACK_H_

#include <cstddef>
#include <functional>

namespace base {

// Runs `fn` to completion on a new thread whose stack holds `stack_size`
// bytes, while the caller waits: recursion over deeply nested input goes on
// there instead of overflowing the caller's stack. The work stays
// sequential. An exception that `fn` throws is rethrown in the caller.
// Returns false, without running `fn`, when no thread can be started.
bool RunOnFreshStack(const std::function<void()>& fn, size_t stack_size);

}  // namespace base

#endif  // QUILLON_BASE_FRESH_STACK_H_
