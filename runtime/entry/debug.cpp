/*
 * Holds the trace switch, readable before any dynamic initialiser has run.
 */
#include "runtime/entry/debug.h"

namespace quillon::runtime {

constinit std::atomic<bool> debug_enabled{false};

void SetDebugEnabled(bool enabled) { debug_enabled.store(enabled, std::memory_order_relaxed); }

}  // namespace quillon::runtime
