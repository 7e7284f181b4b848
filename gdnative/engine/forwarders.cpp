// Every forwarder is the one call through its table's slot. The body is a
// plain return of the call so that the compiler emits a tail jump: the
// parameters move down by one register (the table pointer leaves the first
// one) and a result returned in memory stays in the caller's slot.
#include "gdnative/engine/forwarders.h"

extern "C" {

#define QUILLON_API_FN(ret, name, ...)                                                 \
  ret go_godot_##name(const QUILLON_API_TABLE *api, QUILLON_API_PARAMS(__VA_ARGS__)) { \
    return api->godot_##name(QUILLON_API_ARGS(__VA_ARGS__));                           \
  }
#define QUILLON_API_FN0(ret, name) \
  ret go_godot_##name(const QUILLON_API_TABLE *api) { return api->godot_##name(); }
#include "gdnative/engine/api/tables.def"
#undef QUILLON_API_FN
#undef QUILLON_API_FN0

}  // extern "C"
