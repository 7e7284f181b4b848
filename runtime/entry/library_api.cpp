/*
 * Forwards C calls to the C++ runtime. Only the init list needs work of its own: it is rebuilt as
 * closures inside NoThrow, since growing the vector can throw.
 */
#include "runtime/entry/library_api.h"

#include <vector>

#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/util/no_throw.h"

extern "C" {

void quillon_set_nativescript_init(const quillon_init_entry* entries, int32_t count) {
  gdnative::util::NoThrow("quillon_set_nativescript_init", [&] {
    std::vector<gdnative::NativeScriptInitFunc> list;
    // Null entries skip the loop, yet the empty list still replaces the old one.
    for (int32_t i = 0; entries != nullptr && i < count; i++) {
      if (entries[i].func == nullptr) continue;
      // Copies both pointers, so the caller's array is not needed after this call.
      list.push_back([f = entries[i].func, user = entries[i].user] { f(user); });
    }
    gdnative::SetNativeScriptInit(std::move(list));
  });
}

void quillon_set_debug(bool enabled) { gdnative::SetDebugEnabled(enabled); }

const godot_gdnative_core_api_struct* quillon_core_api(void) { return gdnative::gdNative.api; }

}  // extern "C"
