#include "gosyntax/deep_stack.h"

#include <stdexcept>

#include "base/fresh_stack.h"

namespace gosyntax {

// Enough for kHopInterval levels of any recursive function here, even in
// sanitizer builds; only the pages actually touched cost memory.
constexpr size_t kStackSize = size_t(1) << 30;

void RunOnFreshStack(const std::function<void()>& fn) {
  if (!base::RunOnFreshStack(fn, kStackSize)) throw std::runtime_error("cannot start a thread for deeply nested input");
}

}  // namespace gosyntax
