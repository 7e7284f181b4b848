#include "runtime/entry/library_api.h"

#include <atomic>
#include <functional>
#include <vector>

#include "runtime/engine/forwarders.h"
#include "runtime/entry/core_tables.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/entry/object_watch.h"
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

using InstanceFromId = godot_object* (*)(godot_int);

// The engine's godot_instance_from_id: the eighteenth function of the core
// 1.2 table. Null when the engine has no such table.
InstanceFromId FindInstanceFromId(const godot_gdnative_core_api_struct* api) {
  constexpr size_t kInstanceFromId = 17;
  void* const* functions = quillon::runtime::CoreTableFunctions(api, 2);
  return functions == nullptr ? nullptr : reinterpret_cast<InstanceFromId>(functions[kInstanceFromId]);
}

// The function found, and the core table it was found in: the function is
// stored first, the table after it, so that a thread that sees the table
// sees its function.
std::atomic<const godot_gdnative_core_api_struct*> resolved_for{nullptr};
std::atomic<InstanceFromId> resolved_function{nullptr};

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
  // Every typed call of a binding asks, so the function is found once per
  // core table, not on every call.
  if (resolved_for.load(std::memory_order_acquire) != api) {
    InstanceFromId found = FindInstanceFromId(api);
    if (found == nullptr) return nullptr;
    resolved_function.store(found, std::memory_order_relaxed);
    resolved_for.store(api, std::memory_order_release);
  }
  return resolved_function.load(std::memory_order_relaxed)(static_cast<godot_int>(id));
}

quillon_object_watch quillon_watch_object(godot_object* object) {
  const std::atomic<int64_t>* cell = quillon::runtime::WatchObject(object);
  if (cell == nullptr) return {nullptr, 0};
  static_assert(sizeof(std::atomic<int64_t>) == sizeof(int64_t) && std::atomic<int64_t>::is_always_lock_free);
  return {reinterpret_cast<const int64_t*>(cell), cell->load(std::memory_order_acquire)};
}

void* quillon_instance_user_data(godot_object* object) {
  const godot_gdnative_ext_nativescript_api_struct* api = quillon::runtime::nativescript_holder.api;
  if (api == nullptr || object == nullptr) return nullptr;
  return go_godot_nativescript_get_userdata(api, object);
}

}  // extern "C"
