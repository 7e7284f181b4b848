// The entry points and the callbacks never wait for the library's start-up:
// everything that start-up creates (the holders, the six registries, the init
// and terminate lists, the debug switch) is constant-initialised, so it is in place before
// the engine can load the library, let alone call into it.
#include "runtime/entry/entry_points.h"

#include <exception>
#include <functional>
#include <source_location>
#include <string>

#include "runtime/engine/extensions.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/entry/object_watch.h"
#include "runtime/log/line_logger.h"
#include "runtime/log/logger.h"
#include "runtime/util/no_throw.h"
#include "runtime/util/std_streams.h"

namespace quillon::runtime {
namespace {

constexpr const char kMissingInitMessage[] =
    "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` to define the function "
    "that will run to register classes.";

// Runs a copy of `list` (a function may replace the list while it runs),
// each function whatever the others did; a function that throws is
// reported as `failure` on the engine console, at the caller's place.
void RunEach(const std::vector<std::function<void()>>& list, const char* failure,
             std::source_location caller = std::source_location::current()) {
  const std::vector<std::function<void()>> funcs = list;
  for (const std::function<void()>& f : funcs) {
    try {
      f();
    } catch (const std::exception& e) {
      log::default_logger.Error(log::Located(failure, caller), ": ", e.what());
    } catch (...) {
      log::default_logger.Error(log::Located(failure, caller), ".");
    }
  }
}

void Init(const godot_gdnative_init_options* options) {
  if (options == nullptr || options->api_struct == nullptr) {
    util::WriteToStandardError("quillon: godot_gdnative_init: no core API table\n");
    return;
  }
  gdnative_holder.api = options->api_struct;
  gdnative_holder.library = options->gd_native_library;
  gdnative_holder.initialized = true;

  log::standard_logger.SetFlags(log::LineLogger::kDate | log::LineLogger::kTime | log::LineLogger::kShortFile);
  log::standard_logger.SetOutput(&log::default_logger);

  if (DebugEnabled()) log::standard_logger.Println("Initializing quillon library.");

  const godot_gdnative_core_api_struct* api = gdnative_holder.api;
  for (int32_t i = 0; static_cast<unsigned>(i) < api->num_extensions; i++) {
    const godot_gdnative_api_struct* extension = cgo_get_ext(api->extensions, i);
    if (extension == nullptr || extension->type != GDNATIVE_EXT_NATIVESCRIPT) continue;
    if (DebugEnabled()) log::standard_logger.Println("Found nativescript extension!");
    // No break: when several tables have type 1, the last one wins.
    nativescript_holder.api = reinterpret_cast<const godot_gdnative_ext_nativescript_api_struct*>(extension);
  }
}

void Terminate() {
  if (DebugEnabled()) log::standard_logger.Println("De-initializing Go library.");
  gdnative_holder.api = nullptr;
  gdnative_holder.library = nullptr;
  nativescript_holder.api = nullptr;
}

void NativeScriptInit(void* handle) {
  if (DebugEnabled()) log::standard_logger.Println("Initializing NativeScript");
  nativescript_holder.handle = handle;
  StartObjectWatch();
  if (nativescript_init_funcs.empty()) {
    log::standard_logger.Println(kMissingInitMessage);
    log::default_logger.Error(kMissingInitMessage);
    return;
  }
  RunEach(nativescript_init_funcs, "NativeScript initialization function failed");
}

void NativeScriptTerminate() {
  RunEach(nativescript_terminate_funcs, "NativeScript termination function failed");
  StopObjectWatch();
}

}  // namespace
}  // namespace quillon::runtime

extern "C" {

void godot_gdnative_init(godot_gdnative_init_options* options) {
  quillon::runtime::util::NoThrow("godot_gdnative_init", [&] { quillon::runtime::Init(options); });
}

void godot_gdnative_terminate(godot_gdnative_terminate_options*) {
  quillon::runtime::util::NoThrow("godot_gdnative_terminate", [] { quillon::runtime::Terminate(); });
}

void godot_nativescript_init(void* handle) {
  quillon::runtime::util::NoThrow("godot_nativescript_init", [&] { quillon::runtime::NativeScriptInit(handle); });
}

void godot_nativescript_terminate(void*) {
  quillon::runtime::util::NoThrow("godot_nativescript_terminate", [] { quillon::runtime::NativeScriptTerminate(); });
}

}  // extern "C"
