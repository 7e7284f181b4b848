// Every forwarder is the one call through its table's slot, nothing else.
// The body is a plain return of the call so that the compiler can emit a
// tail jump: the parameters move down by one register (the table pointer
// leaves the first one) and the slot is jumped to. In the Release build (g++ 12, -O3),
// 725 of the 772 compile to exactly that (register moves, at most a load of
// the last argument from the stack, then jmp *slot). The other 47 return a
// record of more than 16 bytes (variant, basis, transform, transform2d,
// aabb) in memory: the engine writes it straight into the caller's slot, but
// g++ 12 does not turn such a call into a jump, so those keep one register
// across a plain call (push, call *slot, pop, ret) and still copy nothing.
#include "runtime/engine/forwarders.h"

extern "C" {

#define QUILLON_API_FN(ret, name, ...)                                                 \
  ret go_godot_##name(const QUILLON_API_TABLE *api, QUILLON_API_PARAMS(__VA_ARGS__)) { \
    return api->godot_##name(QUILLON_API_ARGS(__VA_ARGS__));                           \
  }
#define QUILLON_API_FN0(ret, name) \
  ret go_godot_##name(const QUILLON_API_TABLE *api) { return api->godot_##name(); }
#include "runtime/engine/api/tables.def"
#undef QUILLON_API_FN
#undef QUILLON_API_FN0

}  // extern "C"
