#include "runtime/entry/library_api.h"

#include <functional>
#include <vector>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/util/no_throw.h"

namespace {

// The entries with a function, as functions that call it with its user
// pointer.
std::vector<std::function<void()>> Functions(const quillon_init_entry* entries, int32_t count) {
  std::vector<std::function<void()>> list;
  for (int32_t i = 0; entries != nullptr && i < count; i++) {
    if (entries[i].func == nullptr) continue;
    list.push_back([f = entries[i].func, user = entries[i].user] { f(user); });
  }
  return list;
}

}  // namespace

extern "C" {

void quillon_set_nativescript_init(const quillon_init_entry* entries, int32_t count) {
  quillon::runtime::util::NoThrow("quillon_set_nativescript_init",
                                  [&] { quillon::runtime::SetNativeScriptInit(Functions(entries, count)); });
}

void quillon_set_nativescript_terminate(const quillon_init_entry* entries, int32_t count) {
  quillon::runtime::util::NoThrow("quillon_set_nativescript_terminate",
                                  [&] { quillon::runtime::SetNativeScriptTerminate(Functions(entries, count)); });
}

void quillon_add_nativescript_init(const quillon_init_entry* entries, int32_t count) {
  quillon::runtime::util::NoThrow("quillon_add_nativescript_init",
                                  [&] { quillon::runtime::AddNativeScriptInit(Functions(entries, count)); });
}

void quillon_add_nativescript_terminate(const quillon_init_entry* entries, int32_t count) {
  quillon::runtime::util::NoThrow("quillon_add_nativescript_terminate",
                                  [&] { quillon::runtime::AddNativeScriptTerminate(Functions(entries, count)); });
}

void quillon_set_debug(bool enabled) { quillon::runtime::SetDebugEnabled(enabled); }

const godot_gdnative_core_api_struct* quillon_core_api(void) { return quillon::runtime::gdnative_holder.api; }

godot_object* quillon_gdnative_library(void) { return quillon::runtime::gdnative_holder.library; }

godot_object* quillon_instance_from_id(int64_t id) {
  const godot_gdnative_core_api_struct* api = quillon::runtime::gdnative_holder.api;
  if (api == nullptr) return nullptr;
  // The 1.2 table, found along the core table's chain of newer versions; its
  // functions follow the common header, and godot_instance_from_id is the
  // eighteenth of them.
  constexpr size_t kInstanceFromId = 17;
  for (const godot_gdnative_api_struct* t = api->next; t != nullptr; t = t->next) {
    if (t->version.major != 1 || t->version.minor != 2) continue;
    using InstanceFromId = godot_object* (*)(godot_int);
    const auto* functions =
        reinterpret_cast<const InstanceFromId*>(reinterpret_cast<const char*>(t) + QUILLON_API_HEADER_SIZE);
    return functions[kInstanceFromId](static_cast<godot_int>(id));
  }
  return nullptr;
}

void* quillon_instance_user_data(godot_object* object) {
  const godot_gdnative_ext_nativescript_api_struct* api = quillon::runtime::nativescript_holder.api;
  if (api == nullptr || object == nullptr) return nullptr;
  return go_godot_nativescript_get_userdata(api, object);
}

}  // extern "C"
