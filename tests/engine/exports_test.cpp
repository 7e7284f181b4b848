// What libquillon exports: the shared library's dynamic symbols are the
// engine's entry points and the library's C interface; the static library
// holds besides them the C call layer (the 772 forwarders, the allocation
// and array helpers and cgo_get_ext) and the instance callbacks, for the
// bindings that link it; nothing of the internals is exported.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include <quillon/engine/godot_api.h>
#include "tests/support/process.h"

namespace {

using testsupport::ProcessResult;
using testsupport::RunProcess;

std::set<std::string> CallLayerNames() {
  std::set<std::string> names = {"go_godot_new_signal_argument", "go_godot_new_variant",
                                 "go_void_build_array",          "go_void_add_element",
                                 "go_godot_variant_build_array", "go_godot_variant_add_element",
                                 "cgo_get_ext"};
#define QUILLON_API_FN(ret, name, ...) names.insert("go_godot_" #name);
#define QUILLON_API_FN0(ret, name) names.insert("go_godot_" #name);
#include <quillon/engine/api/tables.def>
#undef QUILLON_API_FN
#undef QUILLON_API_FN0
  return names;
}

// What libquillon.so exports, and nothing else: the entry points the engine
// looks up and the library's C interface (registration, init and terminate
// lists, debug switch, logging). The C call layer and the instance
// callbacks (go_*, cgo_*) are for bindings that link libquillon.a.
const std::set<std::string> kSharedExports = {
    "godot_gdnative_init",           "godot_gdnative_terminate",    "godot_nativescript_init",
    "godot_nativescript_terminate",  "quillon_register_class",      "quillon_register_tool_class",
    "quillon_register_method",       "quillon_register_property",   "quillon_register_signal",
    "quillon_set_nativescript_init", "quillon_set_nativescript_terminate", "quillon_set_debug",
    "quillon_add_nativescript_init", "quillon_add_nativescript_terminate",
    "quillon_core_api",              "quillon_log_println",         "quillon_log_warning",
    "quillon_log_error",             "quillon_gdnative_library",    "quillon_instance_from_id",
    "quillon_instance_user_data",    "quillon_watch_object"};

// The bridge's symbols that a binding linking libquillon.a calls or hands
// to the engine.
const std::set<std::string> kBridgeNames = {
    "cgo_gateway_create_func", "cgo_gateway_destroy_func",      "cgo_gateway_free_func",
    "cgo_gateway_method_func", "cgo_gateway_property_set_func", "cgo_gateway_property_get_func",
    "go_create_func",          "go_destroy_func",               "go_free_func",
    "go_method_func",          "go_set_property_func",          "go_get_property_func"};

// The defined dynamic symbols of a shared library, or of every member of an
// archive with the global ones only, as nm lists them.
std::set<std::string> DefinedSymbols(const std::vector<std::string>& nm_args) {
  std::vector<std::string> argv = {"/usr/bin/nm"};
  argv.insert(argv.end(), nm_args.begin(), nm_args.end());
  ProcessResult r = RunProcess(argv);
  EXPECT_EQ(r.exit_status, 0) << r.err;
  std::set<std::string> names;
  std::istringstream lines(r.out);
  std::string line;
  while (std::getline(lines, line)) {
    // "<address> <type> <name>"
    std::istringstream fields(line);
    std::string address, type, name;
    if (fields >> address >> type >> name) names.insert(name);
  }
  return names;
}

TEST(ExportsTest, SharedLibraryExportsTheEntryPointsAndTheCInterfaceOnly) {
  const std::set<std::string> exported = DefinedSymbols({"-D", "--defined-only", QUILLON_SHARED_LIBRARY});
  for (const std::string& name : kSharedExports) EXPECT_TRUE(exported.count(name)) << "not exported: " << name;
  for (const std::string& name : exported) {
    // The version node that the version script gives the library.
    if (name.starts_with("VERS_") || name == "quillon") continue;
    EXPECT_TRUE(kSharedExports.count(name)) << "exported: " << name;
  }
}

TEST(ExportsTest, StaticLibraryHoldsTheCallLayerTheCallbacksAndTheCInterface) {
  const std::set<std::string> defined = DefinedSymbols({"--defined-only", "--extern-only", QUILLON_STATIC_LIBRARY});
  ASSERT_EQ(CallLayerNames().size(), 772u + 7u);
  for (const std::string& name : CallLayerNames()) EXPECT_TRUE(defined.count(name)) << "missing: " << name;
  for (const std::string& name : kBridgeNames) EXPECT_TRUE(defined.count(name)) << "missing: " << name;
  for (const std::string& name : kSharedExports) EXPECT_TRUE(defined.count(name)) << "missing: " << name;
}

}  // namespace
