#include "runtime/entry/library_api.h"

#include <atomic>
#include <vector>

#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/util/no_throw.h"

namespace {

using InstanceFromId = godot_object* (*)(godot_int);

// The engine's godot_instance_from_id: in the 1.2 table, found along the
// core table's chain of newer versions; its functions follow the common
// header, and godot_instance_from_id is the eighteenth of them. Null when
// the engine has no such table.
InstanceFromId FindInstanceFromId(const godot_gdnative_core_api_struct* api) {
  constexpr size_t kInstanceFromId = 17;
  for (const godot_gdnative_api_struct* t = api->next; t != nullptr; t = t->next) {
    if (t->version.major != 1 || t->version.minor != 2) continue;
    const auto* functions =
        reinterpret_cast<const InstanceFromId*>(reinterpret_cast<const char*>(t) + QUILLON_API_HEADER_SIZE);
    return functions[kInstanceFromId];
  }
  return nullptr;
}

// The function found, and the core table it was found in: the function is
// stored first, the table after it, so that a thread that sees the table
// sees its function.
std::atomic<const godot_gdnative_core_api_struct*> resolvedFor{nullptr};
std::atomic<InstanceFromId> resolvedFunction{nullptr};

}  // namespace

extern "C" {

void quillon_set_nativescript_init(const quillon_init_entry* entries, int32_t count) {
  gdnative::util::NoThrow("quillon_set_nativescript_init", [&] {
    std::vector<gdnative::NativeScriptInitFunc> list;
    for (int32_t i = 0; entries != nullptr && i < count; i++) {
      if (entries[i].func == nullptr) continue;
      list.push_back([f = entries[i].func, user = entries[i].user] { f(user); });
    }
    gdnative::SetNativeScriptInit(std::move(list));
  });
}

void quillon_set_debug(bool enabled) { gdnative::SetDebugEnabled(enabled); }

const godot_gdnative_core_api_struct* quillon_core_api(void) { return gdnative::gdNative.api; }

godot_object* quillon_gdnative_library(void) { return gdnative::gdNative.library; }

godot_object* quillon_instance_from_id(int64_t id) {
  const godot_gdnative_core_api_struct* api = gdnative::gdNative.api;
  if (api == nullptr) return nullptr;
  // Every typed call of a binding asks, so the function is found once per
  // core table, not on every call.
  if (resolvedFor.load(std::memory_order_acquire) != api) {
    InstanceFromId found = FindInstanceFromId(api);
    if (found == nullptr) return nullptr;
    resolvedFunction.store(found, std::memory_order_relaxed);
    resolvedFor.store(api, std::memory_order_release);
  }
  return resolvedFunction.load(std::memory_order_relaxed)(static_cast<godot_int>(id));
}

}  // extern "C"
