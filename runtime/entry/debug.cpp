/*
 * Defines the switch; relaxed order suffices because it publishes no other data.
 */
#include "runtime/entry/debug.h"

namespace gdnative {

constinit std::atomic<bool> debugEnabled{false};

void SetDebugEnabled(bool enabled) { debugEnabled.store(enabled, std::memory_order_relaxed); }

}  // namespace gdnative
