// The entry points and the callbacks never wait for the library's start-up:
// everything that start-up creates (the holders, the six registries, the init
// list, the debug switch) is constant-initialised, so it is in place before
// the engine can load the library, let alone call into it.
#include "runtime/entry/entry_points.h"

#include <exception>
#include <string>

#include "runtime/engine/extensions.h"
#include "runtime/entry/debug.h"
#include "runtime/entry/holders.h"
#include "runtime/entry/init_list.h"
#include "runtime/log/line_logger.h"
#include "runtime/log/logger.h"
#include "runtime/util/no_throw.h"
#include "runtime/util/std_streams.h"

namespace gdnative {
namespace {

constexpr const char kMissingInitMessage[] =
    "NativeScript initialization function was not set! Use `gdnative.SetNativeScriptInit` to define the function "
    "that will run to register classes.";

void Init(const godot_gdnative_init_options* options) {
  if (options == nullptr || options->api_struct == nullptr) {
    util::WriteToStandardError("quillon: godot_gdnative_init: no core API table\n");
    return;
  }
  gdNative.api = options->api_struct;
  gdNative.library = options->gd_native_library;
  gdNative.initialized = true;

  log::standardLogger.SetFlags(log::LineLogger::kDate | log::LineLogger::kTime | log::LineLogger::kShortFile);
  log::standardLogger.SetOutput(&log::defaultLogger);

  if (DebugEnabled()) log::standardLogger.Println("Initializing quillon library.");

  const godot_gdnative_core_api_struct* api = gdNative.api;
  for (int32_t i = 0; static_cast<unsigned>(i) < api->num_extensions; i++) {
    const godot_gdnative_api_struct* extension = cgo_get_ext(api->extensions, i);
    if (extension == nullptr || extension->type != GDNATIVE_EXT_NATIVESCRIPT) continue;
    if (DebugEnabled()) log::standardLogger.Println("Found nativescript extension!");
    // No break: when several tables have type 1, the last one wins.
    nativeScript.api = reinterpret_cast<const godot_gdnative_ext_nativescript_api_struct*>(extension);
  }
}

void Terminate() {
  if (DebugEnabled()) log::standardLogger.Println("De-initializing Go library.");
  gdNative.api = nullptr;
  gdNative.library = nullptr;
  nativeScript.api = nullptr;
}

void NativeScriptInit(void* handle) {
  if (DebugEnabled()) log::standardLogger.Println("Initializing NativeScript");
  nativeScript.handle = handle;
  if (nativeScriptInitFuncs.empty()) {
    log::standardLogger.Println(kMissingInitMessage);
    log::defaultLogger.Error(kMissingInitMessage);
    return;
  }
  // A copy: an init function may replace the list while it runs.
  const std::vector<NativeScriptInitFunc> funcs = nativeScriptInitFuncs;
  for (const NativeScriptInitFunc& f : funcs) {
    try {
      f();
    } catch (const std::exception& e) {
      log::defaultLogger.Error("NativeScript initialization function failed: ", e.what());
    } catch (...) {
      log::defaultLogger.Error("NativeScript initialization function failed.");
    }
  }
}

}  // namespace
}  // namespace gdnative

extern "C" {

void godot_gdnative_init(godot_gdnative_init_options* options) {
  gdnative::util::NoThrow("godot_gdnative_init", [&] { gdnative::Init(options); });
}

void godot_gdnative_terminate(godot_gdnative_terminate_options*) {
  gdnative::util::NoThrow("godot_gdnative_terminate", [] { gdnative::Terminate(); });
}

void godot_nativescript_init(void* handle) {
  gdnative::util::NoThrow("godot_nativescript_init", [&] { gdnative::NativeScriptInit(handle); });
}

}  // extern "C"
