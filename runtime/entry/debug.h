// The debug switch: when on, the entry points and the instance callbacks
// write trace lines through the standard line logger. Off at start; only a
// library call (SetDebugEnabled, or quillon_set_debug from C) turns it on.
//
// An atomic flag read with relaxed order: no lock and no cost on the
// callbacks' path, and turning it on from any thread is not a data race.
#ifndef QUILLON_RUNTIME_ENTRY_DEBUG_H_
#define QUILLON_RUNTIME_ENTRY_DEBUG_H_

#include <atomic>

namespace quillon::runtime {

extern constinit std::atomic<bool> debug_enabled;

inline bool DebugEnabled() { return debug_enabled.load(std::memory_order_relaxed); }
void SetDebugEnabled(bool enabled);

}  // namespace quillon::runtime

#endif  // QUILLON_RUNTIME_ENTRY_DEBUG_H_
